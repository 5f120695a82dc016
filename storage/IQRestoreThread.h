#pragma once

#include <QString>
#include <QThread>
#include <QUuid>
#include <QVector>

#include <atomic>
#include <functional>

class IQBackupReader;
class IQPipelineStage;
class IQSourceHash;
class QFile;
class QSqlDatabase;
class QSqlQuery;

// Merges a backup (IQBackupThread) into the current vault, off the interface thread. Started
// once with QThread::start; the creator deletes it (finished -> deleteLater).
//
// The backup is read once, start to end. Its catalogue is copied into the staging folder and
// checked; then every photo of the library without a stored hash gets one (SHA-256 of its
// source bytes), so that duplicates are found whatever the library's age. Each photo of the
// backup is hashed while it is written to a fresh vault name (listed in the vault journal
// first); one whose hash the library or an earlier photo of the backup already has is dropped
// again. Only once the whole file has held (every chunk's tag, the last chunk, every entry in
// its place) is the catalogue changed, in one transaction: the new photos with their names,
// dates, rating, size, type and facts; the backup's albums merged by name (a new album only when
// none of that name exists) with their photos, those already in the library included; the
// backup's favorites made favorites. Nothing of the library is overwritten or removed.
//
// A wrong password, a damaged or cut file, a full disk, a catalogue that refuses the change or a
// cancel leave the library as it was: the new vault files are removed (or, after a kill, by the
// start-up check, since the journal names them and no row does). Names in the backup are never
// used as paths.
//
// Signals: restoreStage when a stage begins (with the number of photos it goes through),
// restoring per photo of that stage, then either restoreFailed (the reason, for the user) or
// restoreCancelled, and restoreFinished last in every case. cancel() may be called from any
// thread until the catalogue is being changed.
class IQRestoreThread : public QThread
{
    Q_OBJECT

public:
    enum Stage
    {
        // The backup's password and catalogue; no count.
        Opening = 0,
        // Hashing the library's photos that have no hash yet.
        CheckingLibrary = 1,
        // The backup's photos.
        Restoring = 2,
    };

    IQRestoreThread(const QString& source, const QString& password);
    ~IQRestoreThread() override;

    void run() override;

    void cancel() { cancelled.store(true); }
    bool isCancelled() const { return cancelled.load(); }

    // Tests only: runs on the worker thread before the backup's photo at index is read. Set it
    // while no restore runs.
    static std::function<void(IQRestoreThread* worker, int index)> beforePhoto;

signals:
    void restoreStage(int stage, int count);
    void restoring(int index, QString name);
    void restoreFailed(QString reason);
    void restoreCancelled();
    // restored: photos new to the library; alreadyThere: photos of the backup it had already.
    // Both 0 unless the restore was completed.
    void restoreFinished(int restored, int alreadyThere);

private:
    enum class Result
    {
        Done,
        Failed,
        Cancelled,
    };
    struct Photo;

    Result restore(QFile& file);
    Result readManifest();
    Result stageCatalogue();
    Result attach(QSqlDatabase& db);
    Result checkCatalogue(QSqlDatabase& db);
    Result hashLibrary(QSqlDatabase& db);
    Result readPhotos(QSqlDatabase& db);
    Result readPhoto(QSqlDatabase& db, const Photo& photo);
    class PendingFile;
    // Writes the current entry's data into file (not yet committed); hash, when given, sees
    // every byte.
    Result writeEntry(PendingFile& file, IQSourceHash* hash);
    Result merge(QSqlDatabase& db);
    Result mergePhotos(QSqlDatabase& db);
    Result mergeAlbums(QSqlDatabase& db);
    // Removes the vault files this restore made, and their names from the journal.
    void removeCreated();

    Result failed(const QString& reason);
    Result readerFailed();
    Result damaged();
    Result catalogueFailed(const QSqlDatabase& db);
    Result catalogueFailed(const QSqlQuery& query);

    QString source;
    QString password;
    IQBackupReader* reader = nullptr;
    // Hashes a photo's blocks beside their writing.
    IQPipelineStage* hashing = nullptr;
    QString stagedCatalogue;
    QString workFile;
    int photoCount = 0;
    bool hasFacts = false;
    int restored = 0;
    int alreadyThere = 0;
    // The vault names this restore gave, for removal should it not complete.
    QVector<QUuid> created;
    std::atomic<bool> cancelled{false};
};
