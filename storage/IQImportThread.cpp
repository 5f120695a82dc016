#include "storage/IQImportThread.h"

#include "storage/IQEncryptedFile.h"
#include "storage/IQFolderWalk.h"
#include "storage/IQImageDecoding.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThreadPool>

#include <algorithm>
#include <deque>
#include <memory>

namespace {

// Enough of a file's beginning for every reader to recognise its signature.
constexpr qint64 headBytes = 16 * 1024;

struct Job
{
    int index = 0;
    QString path;
    QString album;
    // Found below a folder: stored only when its content is a picture's.
    bool found = false;
    // The outcome, written by the pool thread under the import's mutex.
    std::shared_ptr<IQEncryptedFile> photo;
    IQEncryptedFile::StoreResult result = IQEncryptedFile::StoreResult::Stored;
    bool notPicture = false;
    // Set with StoreResult::Duplicate: where the photo with the same bytes is.
    int twin = 0;
    bool done = false;
};

// Whether the file found at path holds a picture, by its first bytes.
IQEncryptedFile::StoreResult lookAt(const QString& path, bool& picture)
{
    picture = false;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return IQEncryptedFile::StoreResult::SourceUnreadable;
    const QByteArray head = file.read(headBytes);
    if (head.isEmpty() && file.error() != QFileDevice::NoError)
        return IQEncryptedFile::StoreResult::SourceUnreadable;
    picture = !pictureFormatOf(head).isEmpty();
    return IQEncryptedFile::StoreResult::Stored;
}

// The listed files, then the files below each folder, one at a time.
class SourceFeed
{
public:
    SourceFeed(const QStringList& files, const QStringList& folders)
        : files(files), folders(folders)
    {
    }

    // The next source; false once there is none. A folder that cannot be read goes to
    // unreadable on the way.
    template <typename Unreadable>
    bool next(QString& path, QString& album, bool& found, Unreadable unreadable)
    {
        if (nextFile < files.size()) {
            path = files.at(nextFile++);
            album.clear();
            found = false;
            return true;
        }
        for (;;) {
            if (!walk) {
                if (nextFolder >= folders.size())
                    return false;
                walk = std::make_unique<IQFolderWalk>(folders.at(nextFolder++));
            }
            IQFolderWalk::Entry entry;
            if (!walk->next(entry)) {
                walk.reset();
                continue;
            }
            if (entry.kind == IQFolderWalk::Entry::UnreadableFolder) {
                unreadable(entry.path);
                continue;
            }
            path = entry.path;
            album = entry.folderName;
            found = true;
            return true;
        }
    }

private:
    const QStringList& files;
    const QStringList& folders;
    int nextFile = 0;
    int nextFolder = 0;
    std::unique_ptr<IQFolderWalk> walk;
};

} // namespace

std::function<void(IQImportThread*, int)> IQImportThread::beforeStore;

IQImportThread::IQImportThread(const QStringList& files) : files(files) {}

IQImportThread::IQImportThread(const QStringList& files, const QStringList& folders,
                               bool albumsPerFolder)
    : files(files), folders(folders), albumsPerFolder(albumsPerFolder)
{
}

IQImportThread::~IQImportThread() = default;

void IQImportThread::checkAgainst(const QString& path, int timeoutMs)
{
    cataloguePath = path;
    busyTimeoutMs = timeoutMs;
}

void IQImportThread::markHashed(int index)
{
    if (hashed[size_t(index)])
        return;
    hashed[size_t(index)] = 1;
    while (hashedPrefix < int(hashed.size()) && hashed[size_t(hashedPrefix)])
        ++hashedPrefix;
    stored.wakeAll();
}

bool IQImportThread::claim(int index, const QByteArray& sha256, Twin* twin)
{
    // The catalogue's hashes are only read by now: no lock needed for them.
    const IQKnownHashes::Place place = known.find(sha256);
    QMutexLocker locker(&mutex);
    if (place != IQKnownHashes::Place::None) {
        *twin = place == IQKnownHashes::Place::Trash ? Twin::Trash : Twin::Library;
        markHashed(index);
        return false;
    }
    // Without a hash nothing can be compared; the source is stored.
    if (sha256.isEmpty()) {
        markHashed(index);
        return true;
    }
    auto claimed = claims.find(sha256);
    if (claimed == claims.end())
        claims.insert(sha256, index);
    else if (index < claimed.value())
        claimed.value() = index;
    markHashed(index);
    // An earlier source of the same bytes may still be reading: the first in source order wins,
    // so that a cancel, which keeps a prefix of the sources, never keeps a twin but not its
    // original. Earlier sources were begun before this one (the pool takes them in order), so
    // none of them waits for it.
    while (hashedPrefix < index && !isCancelled())
        stored.wait(&mutex);
    // Cancelled while waiting: this source lies past the cancel point and is left out anyway.
    if (isCancelled())
        return false;
    if (claims.value(sha256) != index) {
        *twin = Twin::Import;
        return false;
    }
    return true;
}

void IQImportThread::cancel()
{
    cancelled.store(true);
    // Under the mutex, so a wait that has just found nothing to do cannot miss the wake-up.
    QMutexLocker locker(&mutex);
    stored.wakeAll();
}

int IQImportThread::countSources() const
{
    int count = files.size();
    for (const QString& folder : folders) {
        IQFolderWalk walk(folder);
        IQFolderWalk::Entry entry;
        while (walk.next(entry)) {
            if (isCancelled())
                return -1;
            if (entry.kind == IQFolderWalk::Entry::File)
                ++count;
        }
    }
    return count;
}

void IQImportThread::run()
{
    const bool walking = !folders.isEmpty();
    emit importBegin(walking ? -1 : files.size());
    // Folders are walked twice: once to count what there is, so the progress can say how far
    // along the import is, then as the stores go on. The count is a guess should the folders
    // change meanwhile.
    const int count = walking ? countSources() : files.size();
    if (walking && count >= 0)
        emit importCounted(count);
    if (!cataloguePath.isEmpty() && count != 0 && !isCancelled()) {
        QString reason;
        if (!known.load(cataloguePath, busyTimeoutMs, &reason))
            emit duplicateCheckFailed(reason);
    }

    // Every source is one job on a private pool as wide as the machine; this thread walks the
    // folders, keeps a bounded window of jobs going and reports them in source order, so memory
    // does not grow with the number of sources.
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    const size_t window = size_t(std::max(8, 4 * QThread::idealThreadCount()));
    std::deque<std::shared_ptr<Job>> jobs;
    SourceFeed feed(files, folders);
    bool more = !isCancelled();
    int started = 0;

    IQEncryptedFileList photos;
    QStringList albums;
    int reported = 0;
    int skipped = 0;
    for (;;) {
        while (more && jobs.size() < window && !isCancelled()) {
            auto job = std::make_shared<Job>();
            more = feed.next(job->path, job->album, job->found, [this](const QString& folder) {
                emit importFailed(folder, tr("IDS_IMPORT_FOLDER_UNREADABLE"));
            });
            if (!more)
                break;
            job->index = started++;
            jobs.push_back(job);
            {
                // Before the job exists: its claim looks at every source begun before it.
                QMutexLocker locker(&mutex);
                hashed.push_back(0);
            }
            pool.start(QRunnable::create([this, job] {
                std::shared_ptr<IQEncryptedFile> photo;
                auto result = IQEncryptedFile::StoreResult::Stored;
                bool picture = true;
                Twin twin = Twin::None;
                if (!isCancelled()) {
                    if (beforeStore)
                        beforeStore(this, job->index);
                    if (job->found)
                        result = lookAt(job->path, picture);
                    if (picture && result == IQEncryptedFile::StoreResult::Stored) {
                        const int index = job->index;
                        photo = IQEncryptedFile::create(
                            job->path, &result, [this, index, &twin](const QByteArray& sha256) {
                                return claim(index, sha256, &twin);
                            });
                    }
                }
                QMutexLocker locker(&mutex);
                // A source that failed before its hash (or never began) holds no later one back.
                markHashed(job->index);
                job->photo = std::move(photo);
                job->result = result;
                job->notPicture = !picture;
                job->twin = int(twin);
                job->done = true;
                stored.wakeAll();
            }));
        }
        if (jobs.empty())
            break;
        const std::shared_ptr<Job> job = jobs.front();
        {
            QMutexLocker locker(&mutex);
            while (!job->done && !isCancelled())
                stored.wait(&mutex);
            // The cancel point: what was reported stays, this source and the rest do not.
            if (isCancelled())
                break;
        }
        jobs.pop_front();
        if (job->photo) {
            photos.append(job->photo);
            if (albumsPerFolder)
                albums.append(job->album);
        } else if (job->notPicture) {
            ++skipped;
        } else {
            switch (job->result) {
            case IQEncryptedFile::StoreResult::SourceTooLarge:
                emit importFailed(job->path, tr("IDS_IMPORT_TOO_LARGE"));
                break;
            case IQEncryptedFile::StoreResult::VaultUnwritable:
                emit importFailed(job->path, tr("IDS_IMPORT_VAULT_UNWRITABLE"));
                break;
            case IQEncryptedFile::StoreResult::Duplicate:
                switch (Twin(job->twin)) {
                case Twin::Trash:
                    emit importDuplicate(job->path, tr("IDS_IMPORT_DUPLICATE_IN_TRASH"));
                    break;
                case Twin::Import:
                    emit importDuplicate(job->path, tr("IDS_IMPORT_DUPLICATE_IN_IMPORT"));
                    break;
                default:
                    emit importDuplicate(job->path, tr("IDS_IMPORT_DUPLICATE_IN_LIBRARY"));
                    break;
                }
                break;
            default:
                emit importFailed(job->path, tr("IDS_IMPORT_UNREADABLE"));
                break;
            }
        }
        emit importing(job->index, job->path);
        ++reported;
    }
    // Stores not begun at a cancel never begin; those in flight finish and are removed below.
    pool.waitForDone();

    if (walking)
        emit importSkipped(skipped);
    const int leftOut = count < 0 ? -1 : std::max(count - reported, int(jobs.size()));
    if (isCancelled() && (!jobs.empty() || leftOut != 0)) {
        for (const auto& job : jobs) {
            // Removal also forgets the names in the journal; should it fail, the journal keeps
            // them and the next start removes the files.
            if (job->photo)
                IQEncryptedFile::removeVaultFiles(*job->photo);
        }
        emit importCancelled(leftOut);
    } else {
        // Leaves the progress display a moment on its last value.
        QThread::msleep(200);
    }
    if (albumsPerFolder)
        emit importAlbums(albums);
    emit importFinished(photos);
}
