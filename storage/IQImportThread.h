#pragma once

#include "storage/IQItemLists.h"
#include "storage/IQKnownHashes.h"

#include <QByteArray>
#include <QHash>

#include <QMutex>
#include <QRunnable>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <vector>

// Stores a list of source files in the vault, off the interface thread. Started once with
// QThread::start; the creator deletes it (finished -> deleteLater). It never touches the
// catalogue: the receiver inserts what importFinished delivers.
//
// The sources are stored in parallel on all cores, yet the signals keep source order: importBegin
// once, then for every source in order either importing alone (stored), or importFailed or
// importDuplicate followed by importing (not stored, so progress still advances), then
// importFinished with the stored photos in source order (id 0, not yet catalogued). A failed
// source leaves no vault files.
//
// Duplicates: a source whose bytes have the SHA-256 of a photo in the catalogue (checkAgainst;
// the Trash included), or of an earlier source of this import, is not stored: the decision falls
// on the hash of the bytes read, before anything is written. Of identical sources the first in
// source order is the one stored, however the parallel stores finish: a source waits with its
// decision until every earlier source has been hashed (or has failed).
//
// cancel() may be called from any thread. The import then stops at the first source not yet
// reported: that source and all later ones are left out (their stores are not begun, or their
// vault files are removed again once stored), importCancelled tells how many, and importFinished
// delivers exactly the photos reported through importing. Should the process die first, the
// vault journal still lists the stores no row owns, so nothing stays behind.
class IQImportThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit IQImportThread(const QStringList& files);
    ~IQImportThread() override;

    // Sources already in the catalogue at cataloguePath (read at the start of run() through a
    // read-only connection of its own) are not stored. Without it only the sources of this
    // import are compared with each other. Call it before start().
    void checkAgainst(const QString& cataloguePath, int busyTimeoutMs);

    void run() override;

    // Asks the import to stop after the source in flight; safe from any thread, at any time.
    void cancel();
    bool isCancelled() const { return cancelled.load(); }

    // Tests only: runs on a pool thread just before a source is stored (after the check for a
    // cancel), with the source's index, so a test can hold a store in flight. Set it while no
    // import runs.
    static std::function<void(IQImportThread* worker, int index)> beforeStore;

signals:
    void importBegin(int count);
    void importing(int index, QString file);
    void importFailed(QString file, QString reason);
    // The source was not stored as its content is in the library already; reason says where.
    void importDuplicate(QString file, QString reason);
    // The catalogue could not be searched for the sources (why, in reason): only the sources of
    // this import were compared. Emitted once, after importBegin.
    void duplicateCheckFailed(QString reason);
    // Emitted just before importFinished when a cancel left count sources out.
    void importCancelled(int count);
    void importFinished(QList<std::shared_ptr<IQEncryptedFile>> files);

private:
    enum class Twin
    {
        None,
        Library,
        Trash,
        Import,
    };
    // Decides whether the source at index, of these bytes' hash, is stored; on the pool thread.
    bool claim(int index, const QByteArray& sha256, Twin* twin);
    // Records that the source at index has its hash claimed or never will; under mutex.
    void markHashed(int index);

    QStringList files;
    QString cataloguePath;
    int busyTimeoutMs = 5000;
    std::atomic<bool> cancelled{false};
    // Guards the outcomes of the stores; stored is signalled when one is done or on cancel.
    QMutex mutex;
    QWaitCondition stored;
    // The photos of the catalogue, read before the first store and only read after.
    IQKnownHashes known;
    // Under mutex: the first source (lowest index) of each hash met in this import; which
    // sources have been hashed; all sources before hashedPrefix have.
    QHash<QByteArray, int> claims;
    std::vector<char> hashed;
    int hashedPrefix = 0;
};
