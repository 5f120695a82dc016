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

// Stores source files in the vault, off the interface thread: a list of files as they are, and
// every picture found below a list of folders (walked by IQFolderWalk, on this thread, as the
// stores go on). Started once with QThread::start; the creator deletes it (finished ->
// deleteLater). It never touches the catalogue: the receiver inserts what importFinished
// delivers.
//
// The sources are stored in parallel on all cores, a bounded number at a time, yet the signals
// keep source order (the listed files first, then the files found below the folders):
// importBegin once; for folders, importCounted once they have been counted; then for every
// source in order either importing alone (stored, or for a found file: not a picture, left out)
// or importFailed or importDuplicate followed by importing (not stored, so progress still
// advances); then, for folders, importSkipped, and importFinished with the stored photos in
// source order (id 0, not yet catalogued), preceded by importAlbums when asked for. A failed
// source leaves no vault files. A file found below a folder counts as a picture by its first
// bytes only (pictureFormatOf), never by its name; a folder that cannot be read is reported
// through importFailed alone, when the walk meets it.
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
    // albumsPerFolder: each photo found below the folders goes to the album named after the
    // folder it lies in (see importAlbums).
    IQImportThread(const QStringList& files, const QStringList& folders, bool albumsPerFolder);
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
    // The number of sources; -1 while folders are still to be counted.
    void importBegin(int count);
    // Folders only: the number of sources (listed files and files found), once counted.
    void importCounted(int count);
    void importing(int index, QString file);
    void importFailed(QString file, QString reason);
    // The source was not stored as its content is in the library already; reason says where.
    void importDuplicate(QString file, QString reason);
    // The catalogue could not be searched for the sources (why, in reason): only the sources of
    // this import were compared. Emitted once, after importBegin.
    void duplicateCheckFailed(QString reason);
    // Folders only, before importFinished: how many files found were left out as no pictures.
    void importSkipped(int count);
    // Emitted just before importFinished when a cancel left count sources out (-1: a cancel
    // while the folders were counted, so how many is not known).
    void importCancelled(int count);
    // With albumsPerFolder, just before importFinished: the album of each photo it delivers,
    // in the same order (empty for a listed file).
    void importAlbums(QStringList albums);
    void importFinished(QList<std::shared_ptr<IQEncryptedFile>> files);

private:
    enum class Twin
    {
        None,
        Library,
        Trash,
        Import,
    };
    // Counts the sources below the folders (and the files); -1 when cancelled meanwhile.
    int countSources() const;
    // Decides whether the source at index, of these bytes' hash, is stored; on the pool thread.
    bool claim(int index, const QByteArray& sha256, Twin* twin);
    // Records that the source at index has its hash claimed or never will; under mutex.
    void markHashed(int index);

    QStringList files;
    QStringList folders;
    bool albumsPerFolder = false;
    QString cataloguePath;
    int busyTimeoutMs = 5000;
    std::atomic<bool> cancelled{false};
    // Guards the outcomes of the stores; stored is signalled when one is done or on cancel.
    QMutex mutex;
    QWaitCondition stored;
    // The photos of the catalogue, read before the first store and only read after.
    IQKnownHashes known;
    // Under mutex: the first source (lowest index) of each hash met in this import; which
    // sources begun so far have been hashed; all sources before hashedPrefix have.
    QHash<QByteArray, int> claims;
    std::vector<char> hashed;
    int hashedPrefix = 0;
};
