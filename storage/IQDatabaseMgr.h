#pragma once

#include "storage/IQItemLists.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <memory>

class IQEncryptedAlbum;
class IQEncryptedFile;
class IQPhotoFacts;
class IQVaultKey;
class QSqlQuery;

// The vault catalogue: one SQLite file in the application data directory that lists the photos
// (with the paths of their two encrypted files), the albums and which photos each album holds.
//
// Contract:
// - One manager per process, made by the first instance() call, which opens (or creates) the
//   file on the default connection; the connection stays open until the process ends.
// - Use it from the interface thread only; it takes no lock.
// - Every photo list handed in must hold non-null objects. Queries return new objects, one per
//   row; objects are never shared with the catalogue.
// - Batch operations run in one transaction and land whole or not at all: the first statement
//   that fails, or a failed commit, rolls the whole batch back and the call returns false.
// - After every call lastOperationFailed() tells whether it failed (a query that failed returns
//   an empty list, which is not an empty catalogue) and lastErrorText() says why, for the user.
// - insertFiles() gives each object the id of its new row; when the batch fails every object
//   gets back the id it had before the call (0 for freshly imported photos). Once the rows are
//   committed the photos' vault files leave the journal: a row owns them now.
// - deleteFiles() removes a photo's vault files only after the commit, and only for photos whose
//   row the call really deleted; a photo whose row stays keeps its files. Files are touched only
//   inside the vault (IQEncryptedFile::isVaultFile); a row that names anything else counts as
//   damaged, its row goes and the file it names stays.
class IQDatabaseMgr : public QObject
{
public:
    static IQDatabaseMgr* instance();

    // A manager of its own on connection, for reading on another thread (see
    // IQCatalogueReader): it makes no table and the caller uses and destroys it on the thread
    // that opened the connection.
    explicit IQDatabaseMgr(const QSqlDatabase& connection);
    ~IQDatabaseMgr() override;

    bool insertAlbum(const QString& albumName);
    // Renames the albums named exactly oldName (case-sensitive).
    bool renameAlbum(const QString& oldName, const QString& newName);
    // The first album named exactly albumName; empty when there is none.
    std::shared_ptr<IQEncryptedAlbum> albumByName(const QString& albumName);
    // Oldest first.
    QList<std::shared_ptr<IQEncryptedAlbum>> albums();
    // The albums holding the photo, oldest first.
    QList<std::shared_ptr<IQEncryptedAlbum>> albumsOfFile(int fileId);

    // Photo lists are ordered by display name, byte-wise (upper case before lower case); in a
    // protected vault, whose names are sealed, in the table's order instead. They list photos
    // in the Trash too (with trashedAt set): the views leave those out themselves.
    IQEncryptedFileList allFiles();
    IQEncryptedFileList favoriteFiles();
    IQEncryptedFileList albumFiles(int albumId);
    // How many photos outside the Trash each album holds, by album id (albums without such
    // photos are not listed).
    QHash<int, int> albumPhotoCounts();

    // Removes the albums and their links; the photos stay.
    bool deleteAlbums(const QList<int>& albumIds);
    // rating: 1 marks favorites, 0 unmarks them.
    bool setFilesRating(const IQEncryptedFileList& files, int rating);
    bool removeFilesFromAlbum(const IQEncryptedFileList& files, int albumId);
    // Links each photo to the album at most once, however often it is passed.
    bool addFilesToAlbum(const IQEncryptedFileList& files, int albumId);
    // Removes the photos' rows, their album links and their vault files.
    bool deleteFiles(const IQEncryptedFileList& files);
    // Moves the photos to the Trash as trashed at when (stored to the second), or takes them out
    // of it when when is invalid. Nothing else of a photo changes: its rating, albums and facts
    // stay as they are. Ids without a row are passed over.
    bool setFilesTrashed(const IQEncryptedFileList& files, const QDateTime& when);
    // The photos in the Trash, most recently trashed first; when before is valid, only those
    // trashed earlier than that.
    IQEncryptedFileList trashedFiles(const QDateTime& before = QDateTime());
    // How many photos are in the Trash; -1 when that cannot be read.
    int trashedFileCount();
    // Also stores the facts of photos whose facts were read (IQPhotoFacts::read), in the same
    // transaction. albumNames, when given, names the album of each photo by position (empty:
    // none): each photo is put in the first album of that name, made when there is none, all in
    // the same transaction.
    bool insertFiles(const IQEncryptedFileList& files,
                     const QStringList& albumNames = QStringList());

    // Stores the facts the photos carry (read or not), keeping whether each is in the Trash.
    // Photos whose rows are gone are passed over.
    bool setFilesFacts(const IQEncryptedFileList& files);
    // Up to limit photos, oldest first, whose facts were never read by this version.
    IQEncryptedFileList filesWithoutFacts(int limit);
    // The same among the photos with an id above afterId: a reader going through the library
    // batch by batch passes the last id it had, so no batch reads past the photos done before.
    IQEncryptedFileList filesWithoutFacts(int limit, int afterId);
    // The ids of the photos whose stored bytes have this SHA-256.
    QList<int> photosWithHash(const QByteArray& sha256);

    // A list being read stops early, empty and not failed, once stop holds true: a read whose
    // result nobody will take any more (the view it was for has been left). Null: never.
    void stopListsWhen(const std::atomic<bool>* stop) { stopLists = stop; }

    bool lastOperationFailed() const { return failed; }
    // Why the last call failed, in words for the user (empty when it succeeded).
    QString lastErrorText() const;
    // Photos of the last deleteFiles() whose rows went but whose vault files could not be
    // removed or were not inside the vault.
    IQEncryptedFileList lastDamagedFiles() const { return damagedFiles; }

    // Creates the tables that db lacks (the catalogue's three and the photo facts), the album
    // links' indexes and what keeps the facts with their photos; false when a table could not be
    // made (a missing index only costs speed).
    static bool createTables(QSqlDatabase& db);
    // The catalogue's own statements and how a photo's fields are bound to the first, for code
    // that works on a connection of its own (the start-up check).
    static QString insertFileStatement();
    static void bindFile(QSqlQuery& query, const IQEncryptedFile& file);
    // The same sealed under sealKey (null: plain) instead of the session's key, for a job that
    // must keep the vault kind it began with (a restore).
    static void bindFile(QSqlQuery& query, const IQEncryptedFile& file, const IQVaultKey* sealKey);
    // Stores a photo's facts, bound by bindFacts; keeps its Trash state.
    static QString upsertFactsStatement();
    // row: the photo's vault name, which sealed values are bound to.
    static void bindFacts(QSqlQuery& query, int photoId, const QString& row,
                          const IQPhotoFacts& facts);
    static void bindFacts(QSqlQuery& query, int photoId, const QString& row,
                          const IQPhotoFacts& facts, const IQVaultKey* sealKey);
    static QString insertAlbumStatement();
    static QString albumByNameStatement();
    // Binds an album's values to insertAlbumStatement(), sealed in a protected vault.
    static void bindAlbum(QSqlQuery& insert, const QString& name, const QDateTime& created);
    // The same sealed under sealKey (null: plain), for a job that fixed the vault's kind.
    static void bindAlbum(QSqlQuery& insert, const QString& name, const QDateTime& created,
                          const IQVaultKey* sealKey);
    // An album name as stored, opened when sealed.
    static QString albumNameOf(const QVariant& stored);
    // The id of the first album named name on db; 0 when there is none, -1 when the catalogue
    // could not be read (error, when given, says why).
    static int findAlbum(QSqlDatabase& db, const QString& name, QSqlError* error = nullptr);
    // The same with names opened under key (null: only plain names match).
    static int findAlbum(QSqlDatabase& db, const QString& name, QSqlError* error,
                         const IQVaultKey* key);
    static QString fileName();
    // Whether a failure of SQLite means the file is not a healthy database (rather than busy,
    // read-only or out of space).
    static bool isDamage(const QSqlError& error);
    static QString errorText(const QSqlError& error);

private:
    IQDatabaseMgr();
    IQDatabaseMgr(const IQDatabaseMgr&) = delete;
    IQDatabaseMgr& operator=(const IQDatabaseMgr&) = delete;

    bool beginBatch();
    bool commitBatch();
    // Records a failed statement, ends the batch it belongs to and returns false.
    bool failBatch(const char* what, const QSqlQuery& query);
    void begin();
    void fail(const char* what, const QSqlError& error);
    // One transaction running statement once per photo with the values it gives, by position.
    bool runForEachFile(const QString& statement, const IQEncryptedFileList& files,
                        const std::function<QVariantList(const IQEncryptedFile&)>& values);
    // Rows of the query with their facts; empty (and failed) when either read fails.
    IQEncryptedFileList filesFromQuery(const QString& statement,
                                       const QVariantList& values = QVariantList());
    QList<std::shared_ptr<IQEncryptedAlbum>> albumsFromQuery(QSqlQuery& query);
    bool attachFacts(const IQEncryptedFileList& files);
    // Inside a batch: the id of the first album named name, made when there is none; known
    // keeps the albums already found. 0 when a statement failed (the batch is then over).
    int albumInBatch(const QString& name, QHash<QString, int>& known);
    // Whether the catalogue surely has no facts table (one that could not take it, read-only):
    // false when it has one or when that cannot be read.
    bool factsTableMissing();

    bool listStopped() const;

    QSqlDatabase database;
    const std::atomic<bool>* stopLists = nullptr;
    bool failed = false;
    QSqlError error;
    IQEncryptedFileList damagedFiles;
};
