#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <cstdio> // renameat2
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <vector>

void settleLocalTimeZone()
{
    if (qEnvironmentVariableIsSet("TZ"))
        return;
    // The leading colon names a zone file, as glibc's own default does.
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

QString currentUserName()
{
    struct passwd entry = {};
    struct passwd* result = nullptr;
    long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(hint > 0 ? static_cast<size_t>(hint) : 16384);
    int rc = 0;
    // getpwuid_r reports a too-small buffer with ERANGE; grow it a few times before giving up.
    for (int attempt = 0; attempt < 6; ++attempt) {
        rc = getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &result);
        if (rc != ERANGE)
            break;
        buffer.resize(buffer.size() * 2);
    }
    if (rc != 0 || result == nullptr || result->pw_name == nullptr)
        return QString();
    return QString::fromLocal8Bit(result->pw_name);
}

QByteArray machineIdentifierText()
{
    static const char* const sources[] = {
        "/etc/machine-id",
        "/var/lib/dbus/machine-id",
        "/sys/class/dmi/id/product_uuid",
    };
    for (const char* source : sources) {
        QFile file(QString::fromLatin1(source));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.read(4096).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return QByteArray();
}

bool makeOwnerOnlyDirectory(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString target = QDir::cleanPath(QDir::current().absoluteFilePath(path));
    // The missing levels, outermost first. Each is closed to others as soon as it exists: the
    // levels above the data directory would otherwise show (under the umask's usual 0755) that
    // it exists and what its folders are called.
    QStringList missing;
    for (QString level = target; !QFileInfo::exists(level) && !QFileInfo(level).isSymLink();) {
        missing.prepend(level);
        const QString parent = QFileInfo(level).path();
        if (parent == level)
            break;
        level = parent;
    }
    for (const QString& level : missing) {
        const QByteArray native = QFile::encodeName(level);
        if (::mkdir(native.constData(), S_IRWXU) == 0) {
            // mkdir applies the umask, which may even take the owner's own bits.
            ::chmod(native.constData(), S_IRWXU);
        } else if (errno != EEXIST) {
            return false;
        }
    }
    if (!QFileInfo(target).isDir())
        return false;
    return QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                             QFileDevice::ExeOwner);
}

bool makeOwnerOnlyFile(const QString& path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

NewFileResult createNewFile(const QString& path, QFile& file)
{
    const QByteArray native = QFile::encodeName(path);
    int descriptor = -1;
    do {
        descriptor =
            ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return (errno == EEXIST || errno == ELOOP) ? NewFileResult::Taken : NewFileResult::Failed;
    if (!file.open(descriptor, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        ::unlink(native.constData());
        return NewFileResult::Failed;
    }
    return NewFileResult::Created;
}

bool syncToDisk(QFileDevice& file)
{
    if (!file.flush())
        return false;
    int rc = -1;
    do {
        rc = ::fsync(file.handle());
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

bool syncDirectoryToDisk(const QString& directory)
{
    const QByteArray native = QFile::encodeName(directory);
    int descriptor = -1;
    do {
        descriptor = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return false;
    int rc = -1;
    do {
        rc = ::fsync(descriptor);
    } while (rc != 0 && errno == EINTR);
    ::close(descriptor);
    return rc == 0;
}

bool replaceFile(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::rename(source.constData(), target.constData()) != 0)
        return false;
    // The rename is done; a directory that cannot be synced only loses the guarantee.
    syncDirectoryToDisk(QFileInfo(to).absolutePath());
    return true;
}

bool syncFileSystem(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    const int descriptor = ::open(native.constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::syncfs(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

MoveResult moveToNewName(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return MoveResult::Moved;
    if (errno == EEXIST)
        return MoveResult::Taken;
    // Some file systems (network ones mostly) know no RENAME_NOREPLACE; link() never replaces
    // either, and the first name then goes.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return MoveResult::Failed;
    if (::link(source.constData(), target.constData()) == 0) {
        if (::unlink(source.constData()) == 0)
            return MoveResult::Moved;
        ::unlink(target.constData()); // the link just made, nobody else's
        return MoveResult::Failed;
    }
    if (errno == EEXIST)
        return MoveResult::Taken;
    if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOSYS)
        return MoveResult::Unsupported;
    return MoveResult::Failed;
}

namespace {

int openNoFollow(const QByteArray& path, int flags)
{
    int descriptor = -1;
    do {
        // O_NONBLOCK: a FIFO or device put in the way must not hang the open.
        descriptor =
            ::open(path.constData(), flags | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Best effort: the content of a lock file is for people only and decides nothing.
void replaceContent(int descriptor, const QByteArray& content)
{
    if (ftruncate(descriptor, 0) != 0 || content.isEmpty())
        return;
    const ssize_t written =
        pwrite(descriptor, content.constData(), static_cast<size_t>(content.size()), 0);
    Q_UNUSED(written)
}

} // namespace

FileLock::Result FileLock::tryLock(const QString& path)
{
    unlock();
    const QByteArray native = QFile::encodeName(path);
    int opened = openNoFollow(native, O_RDWR | O_CREAT);
    // flock needs no write access: a file of ours left read-only still locks, and is mended below.
    if (opened < 0 && errno == EACCES)
        opened = openNoFollow(native, O_RDONLY);
    if (opened < 0)
        return Result::Failed;

    // Only a plain file of ours with no other name is written to, so the lock can never be
    // turned against another file.
    struct stat info = {};
    if (fstat(opened, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid() ||
        info.st_nlink != 1) {
        ::close(opened);
        return Result::Failed;
    }

    // flock rather than fcntl record locks: those belong to the process, so a second lock on the
    // same file in this process would succeed, and closing any descriptor of it would drop them.
    int rc = -1;
    do {
        rc = flock(opened, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(opened);
        return held ? Result::Held : Result::Failed;
    }

    descriptor = opened;
    fchmod(descriptor, S_IRUSR | S_IWUSR);
    replaceContent(descriptor, QByteArray::number(static_cast<qint64>(getpid())) + '\n');
    return Result::Acquired;
}

void FileLock::unlock()
{
    if (descriptor < 0)
        return;
    // The file stays: removing it would let a copy that opened it just before lock a file nobody
    // else can find, while the next copy creates and locks a new one. Emptied, it names no one.
    replaceContent(descriptor, QByteArray());
    ::close(descriptor); // closing the only descriptor releases the lock
    descriptor = -1;
}

bool fileIdentity(const QString& path, FileIdentity& identity)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    identity.device = static_cast<quint64>(info.st_dev);
    identity.inode = static_cast<quint64>(info.st_ino);
    return true;
}

qint64 currentThreadCpuTime()
{
    struct timespec now = {};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now) != 0)
        return -1;
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

void lowerCurrentThreadPriority()
{
#ifdef __linux__
    // Linux applies nice values per thread; QThread priorities do nothing under the default
    // scheduler. At nice 10 a busy decoder weighs a tenth of the interface thread.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#else
    QThread::currentThread()->setPriority(QThread::LowPriority);
#endif
}

bool currentThreadLowered()
{
#ifdef __linux__
    // Nice values are per thread; the main thread's id is the process id.
    errno = 0;
    const int own = getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    const int main = getpriority(PRIO_PROCESS, static_cast<id_t>(getpid()));
    return errno == 0 && own > main;
#else
    return QThread::currentThread()->priority() < QThread::NormalPriority;
#endif
}

void makeCurrentThreadIdle()
{
#ifdef __linux__
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, thread, 19);
    // ioprio_set has no wrapper in the C library: class 3 (idle) in the top bits, who 1 (one
    // thread).
    constexpr int ioprioWhoProcess = 1;
    constexpr int ioprioClassIdle = 3;
    syscall(SYS_ioprio_set, ioprioWhoProcess, int(thread), ioprioClassIdle << 13);
#else
    QThread::currentThread()->setPriority(QThread::IdlePriority);
#endif
}
