#pragma once

#include "security/IQVaultKey.h"

#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class QSqlDatabase;

// Brings every photo of the vault to one kind, off the interface thread. Protect re-encrypts each
// photo and thumbnail under the session's vault key (IQProtectedFile) and seals its catalogue
// values; Unprotect turns them back into the constant-key format and plain values, then removes
// the key file. Started once with QThread::start; the creator deletes it (finished ->
// deleteLater).
//
// Before it starts, the caller opens the session (IQVaultSession::open): Protect refuses to run
// without a key, Unprotect needs one as long as anything is still protected. Unprotect sets the
// session turning back, so that whatever is written meanwhile takes the unprotected format; after
// conversionFinished(true, ...) the caller closes the session.
//
// One photo at a time, in the order of the catalogue's ids, read a page of rows at a time:
// 1. its vault files and stored values are read and checked in the format each is in (a
//    constant-key photo must have the row's size, zero padding and, when the facts hold one, the
//    row's SHA-256; a protected file must pass its authentication);
// 2. the thumbnail, then the photo, is written in the new format to PATH.converting (a new file,
//    synced), read back and compared, and renamed over the old file;
// 3. the row's values and its facts are stored in the new form in one transaction, guarded by
//    the values read in 1 (a row changed meanwhile is read again).
// What is already in the target kind is left as it is, so a run resumes a run that a kill, a full
// disk or a cancel interrupted: the state of each photo follows from its files' format and its
// row's sealing. A marker in the data directory (written and synced before the first file is
// touched, removed after the last) tells the next start which direction is unfinished
// (pending()).
//
// A damaged photo is never converted: nothing of it is touched, the others go on, and at the end
// the run fails naming it (the marker stays, so the vault is not taken for converted while a
// photo is left behind). A write that fails (a full disk) leaves the old file in place and stops
// the run with the reason; so does a catalogue that refuses the change, or a key wiped by a lock.
//
// Signals: converting before each photo (photos done so far, photos in the catalogue, the photo's
// name), then conversionFinished last in every case: completed true when the whole vault is of
// the target kind; otherwise failure says why for the user (empty after a cancel). cancel() may
// be called from any thread; the run stops between photos.
class IQVaultConversionThread : public QThread
{
    Q_OBJECT

public:
    enum class Direction
    {
        Protect,
        Unprotect,
    };
    enum class Pending
    {
        None,
        Protect,
        Unprotect,
    };

    explicit IQVaultConversionThread(Direction direction, QObject* parent = nullptr);
    ~IQVaultConversionThread() override;

    void run() override;

    void cancel() { cancelled.store(true); }
    bool isCancelled() const { return cancelled.load(); }

    // Which conversion a run left unfinished, by the marker; for the start, after the unlock and
    // before the library shows, to run it again. A protect marker without a key file is None:
    // protection had not begun (the key file is on disk before a run may start).
    static Pending pending();
    // DATA/lumencache.conversion: "protect" or "unprotect", owner-only.
    static QString markerPath();
    // Records direction in the marker (synced with its folder) before anything of the vault
    // changes: the interface does so before the key file takes its name, so that no moment leaves
    // a key file whose conversion would not be resumed. A run records it again; false (failure
    // saying why) when it could not be written.
    static bool markPending(Direction direction, QString* failure = nullptr);
    // The suffix of the new file of a step in flight: DATA/vault/TFO/{uuid}.TFO.converting. The
    // start-up check removes such files as unfinished writes; a run removes them first.
    static QString temporarySuffix();

    // Photos that were left as they were because they are damaged, by name, after the run.
    QStringList damagedPhotos() const { return damaged; }

    // Tests only: runs on the worker thread before the photo at index (0-based) is looked at.
    // Set it while no conversion runs.
    static std::function<void(IQVaultConversionThread* worker, int index)> beforePhoto;

signals:
    void converting(int done, int total, QString name);
    void conversionFinished(bool completed, QString failure);

private:
    enum class Step
    {
        Done,
        Damaged,
        Locked,
        Failed,  // failure says why
        Changed, // the row changed while the photo was converted: read it again
    };
    struct Photo;

    // The whole run; failure is set unless it completed or was cancelled.
    bool convert(QString& failure);
    bool removeTemporaries(QString& failure);
    bool walk(QSqlDatabase& db, QString& failure);
    // The photos of the catalogue matching condition (bound to bound), with their facts.
    static bool readPage(QSqlDatabase& db, const QString& condition, const QVariant& bound,
                         QVector<Photo>& page, QString& failure);
    // The photo's name for the user: its display name, else its vault name.
    QString nameOf(const Photo& photo) const;
    Step convertPhoto(QSqlDatabase& db, const Photo& photo, QString& failure);
    // After the photo's row went (deleted while it was converted): its files go too.
    Step forgetDeleted(const Photo& photo, QString& failure);
    // values and facts: the row's values opened; sha256: of the photo's content.
    Step storeRow(QSqlDatabase& db, const Photo& photo, const QVariant* values,
                  const QVariant* facts, const QByteArray& sha256, QString& failure);
    // The albums' names and dates, in one transaction once every photo is converted.
    bool convertAlbums(QSqlDatabase& db, QString& failure);
    bool finish(QString& failure);

    const Direction direction;
    std::shared_ptr<IQVaultKey> key;
    QStringList damaged;
    std::atomic<bool> cancelled{false};
};
