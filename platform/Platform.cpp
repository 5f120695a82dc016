#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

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
    if (path.isEmpty() || !QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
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
