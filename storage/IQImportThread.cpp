#include "storage/IQImportThread.h"

#include "storage/IQEncryptedFile.h"

#include <QMutexLocker>
#include <QThreadPool>

#include <vector>

namespace {

struct Outcome
{
    std::shared_ptr<IQEncryptedFile> photo;
    IQEncryptedFile::StoreResult result = IQEncryptedFile::StoreResult::Stored;
    // Set with StoreResult::Duplicate: where the photo with the same bytes is.
    int twin = 0;
    bool done = false;
};

} // namespace

std::function<void(IQImportThread*, int)> IQImportThread::beforeStore;

IQImportThread::IQImportThread(const QStringList& files) : files(files) {}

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
    // original. Earlier sources were begun before this one, so none of them waits for it.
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

void IQImportThread::run()
{
    const int count = files.size();
    emit importBegin(count);
    hashed.assign(size_t(count), 0);
    if (!cataloguePath.isEmpty()) {
        QString reason;
        if (!known.load(cataloguePath, busyTimeoutMs, &reason))
            emit duplicateCheckFailed(reason);
    }

    // Every source is one job on a private pool as wide as the machine; this thread only waits
    // for the jobs in source order and reports them, so the signals keep that order.
    std::vector<Outcome> outcomes(static_cast<size_t>(count));
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    for (int i = 0; i < count; ++i) {
        const QString source = files.at(i);
        pool.start(QRunnable::create([this, source, i, &outcomes] {
            Outcome outcome;
            if (!isCancelled()) {
                if (beforeStore)
                    beforeStore(this, i);
                Twin twin = Twin::None;
                outcome.photo = IQEncryptedFile::create(
                    source, &outcome.result,
                    [this, i, &twin](const QByteArray& sha256) { return claim(i, sha256, &twin); });
                outcome.twin = int(twin);
            }
            outcome.done = true;
            QMutexLocker locker(&mutex);
            // A source that failed before its hash (or never began) holds no later one back.
            markHashed(i);
            outcomes[size_t(i)] = std::move(outcome);
            stored.wakeAll();
        }));
    }

    IQEncryptedFileList photos;
    int reported = 0;
    for (; reported < count; ++reported) {
        const int i = reported;
        Outcome outcome;
        {
            QMutexLocker locker(&mutex);
            while (!outcomes[size_t(i)].done && !isCancelled())
                stored.wait(&mutex);
            // The cancel point: what was reported stays, this source and the rest do not.
            if (isCancelled())
                break;
            outcome = std::move(outcomes[size_t(i)]);
        }
        if (outcome.photo) {
            photos.append(outcome.photo);
        } else {
            switch (outcome.result) {
            case IQEncryptedFile::StoreResult::SourceTooLarge:
                emit importFailed(files.at(i), tr("IDS_IMPORT_TOO_LARGE"));
                break;
            case IQEncryptedFile::StoreResult::VaultUnwritable:
                emit importFailed(files.at(i), tr("IDS_IMPORT_VAULT_UNWRITABLE"));
                break;
            case IQEncryptedFile::StoreResult::Duplicate:
                switch (Twin(outcome.twin)) {
                case Twin::Trash:
                    emit importDuplicate(files.at(i), tr("IDS_IMPORT_DUPLICATE_IN_TRASH"));
                    break;
                case Twin::Import:
                    emit importDuplicate(files.at(i), tr("IDS_IMPORT_DUPLICATE_IN_IMPORT"));
                    break;
                default:
                    emit importDuplicate(files.at(i), tr("IDS_IMPORT_DUPLICATE_IN_LIBRARY"));
                    break;
                }
                break;
            default:
                emit importFailed(files.at(i), tr("IDS_IMPORT_UNREADABLE"));
                break;
            }
        }
        emit importing(i, files.at(i));
    }
    // Stores not begun at a cancel never begin; those in flight finish and are removed below.
    pool.waitForDone();

    if (reported < count) {
        for (int i = reported; i < count; ++i) {
            // Removal also forgets the names in the journal; should it fail, the journal keeps
            // them and the next start removes the files.
            if (const auto& photo = outcomes[size_t(i)].photo)
                IQEncryptedFile::removeVaultFiles(*photo);
        }
        emit importCancelled(count - reported);
    } else {
        // Leaves the progress display a moment on its last value.
        QThread::msleep(200);
    }
    emit importFinished(photos);
}
