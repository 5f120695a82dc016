#include "storage/IQImportThread.h"

#include "storage/IQEncryptedFile.h"

#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <vector>

namespace {

struct Outcome
{
    std::shared_ptr<IQEncryptedFile> photo;
    IQEncryptedFile::StoreResult result = IQEncryptedFile::StoreResult::Stored;
    bool done = false;
};

} // namespace

IQImportThread::IQImportThread(const QStringList& files) : files(files) {}

IQImportThread::~IQImportThread() = default;

void IQImportThread::run()
{
    const int count = files.size();
    emit importBegin(count);

    // Every source is one job on a private pool as wide as the machine; this thread only waits
    // for the jobs in source order and reports them, so the signals keep that order.
    std::vector<Outcome> outcomes(static_cast<size_t>(count));
    QMutex mutex;
    QWaitCondition stored;
    QThreadPool pool;
    pool.setMaxThreadCount(QThread::idealThreadCount());
    for (int i = 0; i < count; ++i) {
        const QString source = files.at(i);
        pool.start(QRunnable::create([source, i, &outcomes, &mutex, &stored] {
            Outcome outcome;
            outcome.photo = IQEncryptedFile::create(source, &outcome.result);
            outcome.done = true;
            QMutexLocker locker(&mutex);
            outcomes[size_t(i)] = std::move(outcome);
            stored.wakeAll();
        }));
    }

    IQEncryptedFileList photos;
    for (int i = 0; i < count; ++i) {
        Outcome outcome;
        {
            QMutexLocker locker(&mutex);
            while (!outcomes[size_t(i)].done)
                stored.wait(&mutex);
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
    pool.waitForDone();

    // Leaves the progress display a moment on its last value.
    QThread::msleep(200);
    emit importFinished(photos);
}
