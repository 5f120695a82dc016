#pragma once

#include <QByteArray>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class IQBackupWriter;
class IQVaultKey;
class QFile;
class QSqlDatabase;

// Writes a backup of the whole vault into one file, off the interface thread. Started once with
// QThread::start; the creator deletes it (finished -> deleteLater).
//
// The backup holds a snapshot of the catalogue (every table, the additive ones included), taken
// in one read transaction on a connection of its own, and every vault file that the snapshot's
// photos name (see IQBackupHeader for the layout). Rows that name anything but a file of the
// vault, or whose sealed values do not open, are left out of the snapshot and counted.
//
// A protected vault is backed up as it is stored: the snapshot keeps its sealed values and keyed
// hashes, the files their protected format, and the vault key travels inside the backup's
// encrypted stream (an entry of its own), so that a restore on any account can open them. No
// plain copy of anything protected is made on the way, in the staging folder or elsewhere. The file
// is written under a hidden name beside the target, synced, read back completely with the same key
// (every chunk's tag, every entry and its size) and only then renamed to the target, replacing a
// file the user chose to replace. A failure (a full disk, a vault file that cannot be read, a
// read-back that differs) or a cancel removes the hidden file and leaves the target as it was.
//
// Signals: backupBegin once the photos are counted, backingUp per photo, then either
// backupFailed (with the reason, for the user) or backupCancelled, and backupFinished last in
// every case. cancel() may be called from any thread.
class IQBackupThread : public QThread
{
    Q_OBJECT

public:
    IQBackupThread(const QString& target, const QString& password);
    ~IQBackupThread() override;

    void run() override;

    void cancel() { cancelled.store(true); }
    bool isCancelled() const { return cancelled.load(); }

    // Tests only: runs on the worker thread before the photo at index is written. Set it while
    // no backup runs.
    static std::function<void(IQBackupThread* worker, int index)> beforePhoto;

signals:
    void backupBegin(int count);
    void backingUp(int index, QString name);
    void backupFailed(QString reason);
    void backupCancelled();
    // photos: how many the backup holds (0 unless it was written); leftOut: rows left out.
    void backupFinished(int photos, int leftOut);

private:
    enum class Result
    {
        Done,
        Failed,
        Cancelled,
    };
    Result writeBackup();
    // The manifest, and the vault key of a protected vault.
    Result writeHead(IQBackupWriter& writer);
    Result takeSnapshot();
    Result writeEntries(IQBackupWriter& writer, QSqlDatabase& snapshot);
    // Streams the file at path into the backup as entry, which must hold exactly size bytes.
    Result copyFile(IQBackupWriter& writer, const QString& path, const QString& entry, qint64 size);
    Result verify(const QString& path, const IQBackupWriter& writer);
    Result failed(const QString& reason);
    Result writeFailed(const IQBackupWriter& writer);

    QString target;
    QString password;
    QString snapshotPath;
    QString partPath;
    int photoCount = 0;
    int albumCount = 0;
    int leftOut = 0;
    // The session's vault key when the vault is protected (the snapshot's values open under it,
    // and it goes into the backup); null for an unprotected vault.
    std::shared_ptr<IQVaultKey> vaultKey;
    // The photo whose files are being copied, for the reason of a failed read.
    QString currentPhoto;
    QByteArray buffer;
    std::atomic<bool> cancelled{false};
};
