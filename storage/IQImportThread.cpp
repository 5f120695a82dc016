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
    bool done = false;
};

} // namespace

std::function<void(IQImportThread*, int)> IQImportThread::beforeStore;

IQImportThread::IQImportThread(const QStringList& files) : files(files) {}

IQImportThread::~IQImportThread() = default;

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
                outcome.photo = IQEncryptedFile::create(source, &outcome.result);
            }
            outcome.done = true;
            QMutexLocker locker(&mutex);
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
