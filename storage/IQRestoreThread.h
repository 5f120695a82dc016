#pragma once

#include <QString>
#include <QThread>
#include <QUuid>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class IQBackupReader;
class IQPipelineStage;
class IQSourceHash;
class IQVaultKey;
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
// The backup's catalogue is staged through IQStagingVfs: encrypted on the disk under a key of this
// process alone, whatever the kinds of backup and vault.
//
// Either kind of backup goes into either kind of vault. A backup of a protected vault carries its
// vault key: its catalogue values are opened under that key in memory, row by row, and each of
// its protected files is decrypted as it streams past (checked chunk by chunk, bound to its name
// in the backup), hashed, and written under its new name in this vault's format: protected under
// the session's key while the vault is protected, the constant-key format otherwise (a file of
// that format into a protected vault is turned likewise). Rows are sealed for a protected vault as
// the catalogue stores them, and hashes kept in its keyed form; the restore's own bookkeeping in
// the staging folder holds only what the catalogue of this vault would hold. Nothing plain of a
// protected vault is written anywhere. The vault kind is taken once, at the start: should the
// window lock meanwhile, the restore fails and changes nothing.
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
    // The vault key entry of a backup of a protected vault, whose check is keyCheck.
    Result readVaultKey(const QByteArray& keyCheck);
    Result stageCatalogue();
    Result attach(QSqlDatabase& db);
    Result checkCatalogue(QSqlDatabase& db);
    Result hashLibrary(QSqlDatabase& db);
    Result readPhotos(QSqlDatabase& db);
    Result readPhoto(QSqlDatabase& db, const Photo& photo);
    class PendingFile;
    class EntryDevice;
    class ContentWriter;
    // Writes the current entry's data (a vault file of the backup: of kind, named backupName
    // there, protected or not) into file (not yet committed) in this vault's format, under
    // newName. sourceSize: the photo's size (ignored for a thumbnail); sha256, when given,
    // receives the hash of its source.
    Result copyEntry(EntryDevice& entry, PendingFile& file, int kind, const QString& backupName,
                     const QString& newName, qint64 sourceSize, QByteArray* sha256);
    // The entry as it is, hashed on the stage beside its writing (constant-key into an
    // unprotected vault); staged: encrypted for the staging VFS (IQStagingVfs).
    Result copyStored(EntryDevice& entry, PendingFile& file, IQSourceHash* hash,
                      bool staged = false);
    // A hash in the form this vault's catalogue stores it (keyed when protected); empty when the
    // key was wiped.
    QByteArray storedHash(const QByteArray& sha256) const;
    Result vaultLocked();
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
    // The key of the backup's vault (a backup of a protected vault only).
    std::shared_ptr<IQVaultKey> backupKey;
    // The session's key when the restore began (the library's protected files and values open
    // under it), and the same when new files and rows are to be written protected.
    std::shared_ptr<IQVaultKey> libraryKey;
    std::shared_ptr<IQVaultKey> targetKey;
    // The vault names this restore gave, for removal should it not complete.
    QVector<QUuid> created;
    std::atomic<bool> cancelled{false};
};
