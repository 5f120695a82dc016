#include "storage/IQDatabaseMgr.h"

#include "platform/Platform.h"
#include "security/IQSecureRecord.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

const char* const catalogueFileName = "quorvan_lumen_cache.database";
const char* const connectionUserName = "quorvan_lumen_cache";
const char* const connectionPassword = "harbour_delta_quilt_!!!";

const char* const fileTable = "encrypted_file_entity";
const char* const albumTable = "encrypted_album_entity";
const char* const linkTable = "encrypted_album_file_entity";

const char* const createFileTable =
    "CREATE table encrypted_file_entity (id INTEGER PRIMARY KEY AUTOINCREMENT, fileDisplayName "
    "VARCHAR(256),fileModificationDate INTEGER, fileRating INTEGER, fileSize BIGINT, "
    "fileThumbnail VARCHAR(256),fileUTI VARCHAR(256), filePath VARCHAR(256))";
const char* const createAlbumTable =
    "CREATE table encrypted_album_entity (id INTEGER PRIMARY KEY AUTOINCREMENT, albumName "
    "VARCHAR(256),albumCreationDate INTEGER, albumPassword VARCHAR(256))";
const char* const createLinkTable = "CREATE table encrypted_album_file_entity (id INTEGER PRIMARY "
                                    "KEY AUTOINCREMENT, albumId INTEGER,fileId INTEGER)";

// Dates are stored as unsigned 32-bit seconds since 1970 (UTC); out of range is 0xFFFFFFFF.
qint64 storedSeconds(const QDateTime& date)
{
    if (!date.isValid())
        return 0xFFFFFFFF;
    const qint64 seconds = date.toMSecsSinceEpoch() / 1000;
    return seconds >= 0 && seconds < 0xFFFFFFFF ? seconds : 0xFFFFFFFF;
}

QDateTime dateFromStored(const QVariant& value)
{
    return QDateTime::fromSecsSinceEpoch(value.toUInt(), Qt::LocalTime);
}

void logFailure(const char* what, const QSqlQuery& query)
{
    qDebug() << "catalogue:" << what << "failed:" << query.lastError().text();
}

// Albums are few, so their columns are looked up by name on every row.
std::shared_ptr<IQEncryptedAlbum> albumFromRow(const QSqlQuery& query)
{
    auto album = std::make_shared<IQEncryptedAlbum>();
    album->id = query.value(QStringLiteral("id")).toInt();
    album->albumName = query.value(QStringLiteral("albumName")).toString();
    album->albumCreationDate = dateFromStored(query.value(QStringLiteral("albumCreationDate")));
    album->albumPassword = query.value(QStringLiteral("albumPassword")).toString();
    return album;
}

} // namespace

IQDatabaseMgr* IQDatabaseMgr::instance()
{
    // Never destroyed: the connection stays open until the process ends.
    static IQDatabaseMgr* const manager = new IQDatabaseMgr;
    return manager;
}

IQDatabaseMgr::IQDatabaseMgr() : database(QSqlDatabase::addDatabase(QStringLiteral("QSQLITE")))
{
    database.setUserName(QLatin1String(connectionUserName));
    database.setPassword(QLatin1String(connectionPassword));

    const QString directory = appDataDirectory();
    // The catalogue names every private photo, so only the owner may look into its directory.
    if (!makeOwnerOnlyDirectory(directory))
        qDebug() << "catalogue: cannot make the data directory" << directory;
    const QString path = directory + QLatin1Char('/') + QLatin1String(catalogueFileName);
    database.setDatabaseName(path);
    if (!database.open()) {
        qDebug() << "catalogue: cannot open" << path << database.lastError().text();
        return;
    }
    // SQLite gives its journal files the mode of the database file.
    makeOwnerOnlyFile(path);
    createTables();
}

IQDatabaseMgr::~IQDatabaseMgr()
{
    database.close();
}

void IQDatabaseMgr::createTables()
{
    const struct
    {
        const char* name;
        const char* statement;
    } tables[] = {
        {fileTable, createFileTable},
        {albumTable, createAlbumTable},
        {linkTable, createLinkTable},
    };
    // An existing table is left as it is, whatever its columns.
    for (const auto& table : tables) {
        if (database.tables(QSql::Tables).contains(QLatin1String(table.name), Qt::CaseSensitive))
            continue;
        QSqlQuery query(database);
        if (!query.prepare(QLatin1String(table.statement)) || !query.exec())
            logFailure(table.name, query);
    }
}

bool IQDatabaseMgr::beginBatch()
{
    if (database.transaction())
        return true;
    qDebug() << "catalogue: cannot begin a transaction:" << database.lastError().text();
    return false;
}

bool IQDatabaseMgr::commitBatch()
{
    if (database.commit())
        return true;
    // A failed COMMIT leaves the transaction open; end it so the next batch can begin.
    qDebug() << "catalogue: commit failed:" << database.lastError().text();
    database.rollback();
    return false;
}

bool IQDatabaseMgr::runForEachFile(
    const QString& statement, const IQEncryptedFileList& files,
    const std::function<QVariantList(const IQEncryptedFile&)>& values)
{
    if (!beginBatch())
        return false;
    QSqlQuery query(database);
    query.prepare(statement);
    for (const auto& file : files) {
        const QVariantList bound = values(*file);
        for (int i = 0; i < bound.size(); ++i)
            query.bindValue(i, bound.at(i));
        // A failing photo does not stop the others.
        if (!query.exec())
            logFailure("batch statement", query);
    }
    return commitBatch();
}

IQEncryptedFileList IQDatabaseMgr::filesFromQuery(QSqlQuery& query)
{
    IQEncryptedFileList files;
    if (!query.exec()) {
        logFailure("photo query", query);
        return files;
    }
    // Columns are found by name once; in a join the first "id" is the photo's.
    const QSqlRecord record = query.record();
    const int id = record.indexOf(QStringLiteral("id"));
    const int displayName = record.indexOf(QStringLiteral("fileDisplayName"));
    const int modificationDate = record.indexOf(QStringLiteral("fileModificationDate"));
    const int rating = record.indexOf(QStringLiteral("fileRating"));
    const int size = record.indexOf(QStringLiteral("fileSize"));
    const int thumbnail = record.indexOf(QStringLiteral("fileThumbnail"));
    const int uti = record.indexOf(QStringLiteral("fileUTI"));
    const int path = record.indexOf(QStringLiteral("filePath"));
    while (query.next()) {
        auto file = std::make_shared<IQEncryptedFile>();
        file->id = query.value(id).toInt();
        file->fileDisplayName = query.value(displayName).toString();
        file->fileModificationDate = dateFromStored(query.value(modificationDate));
        file->fileRating = query.value(rating).toInt();
        file->fileSize = query.value(size).toLongLong();
        file->fileThumbnail = query.value(thumbnail).toString();
        file->fileUTI = query.value(uti).toString();
        file->filePath = query.value(path).toString();
        files.append(std::move(file));
    }
    return files;
}

bool IQDatabaseMgr::insertAlbum(const QString& albumName)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("INSERT INTO encrypted_album_entity(albumName, "
                                 "albumCreationDate, albumPassword) VALUES(?, ?, ?)"));
    query.addBindValue(albumName);
    query.addBindValue(storedSeconds(QDateTime::currentDateTime()));
    query.addBindValue(QStringLiteral(""));
    if (query.exec())
        return true;
    logFailure("insertAlbum", query);
    return false;
}

bool IQDatabaseMgr::renameAlbum(const QString& oldName, const QString& newName)
{
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("UPDATE encrypted_album_entity SET albumName = ? WHERE albumName = ?"));
    query.addBindValue(newName);
    query.addBindValue(oldName);
    if (query.exec())
        return true;
    logFailure("renameAlbum", query);
    return false;
}

std::shared_ptr<IQEncryptedAlbum> IQDatabaseMgr::albumByName(const QString& albumName)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT * FROM encrypted_album_entity WHERE albumName = ?"));
    query.addBindValue(albumName);
    if (!query.exec()) {
        logFailure("albumByName", query);
        return nullptr;
    }
    return query.next() ? albumFromRow(query) : nullptr;
}

QList<std::shared_ptr<IQEncryptedAlbum>> IQDatabaseMgr::albums()
{
    QList<std::shared_ptr<IQEncryptedAlbum>> albums;
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("SELECT * FROM encrypted_album_entity ORDER BY albumCreationDate ASC"));
    if (!query.exec()) {
        logFailure("albums", query);
        return albums;
    }
    while (query.next())
        albums.append(albumFromRow(query));
    return albums;
}

IQEncryptedFileList IQDatabaseMgr::allFiles()
{
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("SELECT * FROM encrypted_file_entity ORDER BY fileDisplayName ASC"));
    return filesFromQuery(query);
}

IQEncryptedFileList IQDatabaseMgr::favoriteFiles()
{
    const bool began = database.transaction();
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT * FROM encrypted_file_entity WHERE fileRating = ? "
                                 "ORDER BY fileDisplayName ASC"));
    query.addBindValue(1);
    const IQEncryptedFileList files = filesFromQuery(query);
    query.finish();
    if (began)
        commitBatch();
    return files;
}

IQEncryptedFileList IQDatabaseMgr::albumFiles(int albumId)
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral(
        "SELECT * FROM encrypted_file_entity A INNER JOIN encrypted_album_file_entity B ON A.id "
        "=  B.fileId WHERE B.albumID = ? ORDER BY A.fileDisplayName ASC"));
    query.addBindValue(albumId);
    return filesFromQuery(query);
}

bool IQDatabaseMgr::deleteAlbums(const QList<int>& albumIds)
{
    if (!beginBatch())
        return false;
    QSqlQuery album(database);
    album.prepare(QStringLiteral("DELETE FROM encrypted_album_entity WHERE id = ?"));
    QSqlQuery links(database);
    links.prepare(QStringLiteral("DELETE FROM encrypted_album_file_entity WHERE albumId = ?"));
    for (int albumId : albumIds) {
        for (QSqlQuery* query : {&album, &links}) {
            query->bindValue(0, albumId);
            if (!query->exec())
                logFailure("deleteAlbums", *query);
        }
    }
    return commitBatch();
}

bool IQDatabaseMgr::setFilesRating(const IQEncryptedFileList& files, int rating)
{
    return runForEachFile(
        QStringLiteral("UPDATE encrypted_file_entity SET fileRating = ? WHERE id = ?"), files,
        [rating](const IQEncryptedFile& file) {
            return QVariantList{rating, file.id};
        });
}

bool IQDatabaseMgr::removeFilesFromAlbum(const IQEncryptedFileList& files, int albumId)
{
    return runForEachFile(
        QStringLiteral("DELETE FROM encrypted_album_file_entity WHERE albumId = ? AND fileId = ?"),
        files, [albumId](const IQEncryptedFile& file) {
            return QVariantList{albumId, file.id};
        });
}

bool IQDatabaseMgr::addFilesToAlbum(const IQEncryptedFileList& files, int albumId)
{
    // The NOT EXISTS guard keeps one link per pair, also for a photo listed twice.
    return runForEachFile(
        QStringLiteral("INSERT INTO encrypted_album_file_entity(albumId, fileId) SELECT ?, ? "
                       "WHERE NOT EXISTS(SELECT albumId, fileId FROM encrypted_album_file_entity "
                       "WHERE albumId = ? AND fileId = ?)"),
        files, [albumId](const IQEncryptedFile& file) {
            return QVariantList{albumId, file.id, albumId, file.id};
        });
}

bool IQDatabaseMgr::deleteFiles(const IQEncryptedFileList& files)
{
    if (!beginBatch())
        return false;
    QSqlQuery row(database);
    row.prepare(QStringLiteral("DELETE FROM encrypted_file_entity WHERE id = ?"));
    QSqlQuery links(database);
    links.prepare(QStringLiteral("DELETE FROM encrypted_album_file_entity WHERE fileId = ?"));
    IQEncryptedFileList gone;
    for (const auto& file : files) {
        row.bindValue(0, file->id);
        // Only a photo whose row this call removed may lose its vault files.
        if (!row.exec())
            logFailure("deleteFiles", row);
        else if (row.numRowsAffected() > 0)
            gone.append(file);
        links.bindValue(0, file->id);
        if (!links.exec())
            logFailure("deleteFiles", links);
    }
    if (!commitBatch())
        return false;
    for (const auto& file : gone) {
        QFile::remove(file->fileThumbnail);
        QFile::remove(file->filePath);
    }
    return true;
}

bool IQDatabaseMgr::insertFiles(const IQEncryptedFileList& files)
{
    if (!beginBatch())
        return false;
    QSqlQuery query(database);
    query.prepare(QStringLiteral(
        "INSERT INTO encrypted_file_entity(fileDisplayName,fileModificationDate, fileRating, "
        "fileThumbnail,fileSize,filePath,fileUTI) VALUES(?, ?, ?, ?, ?, ?, ?)"));
    QList<int> previousIds;
    previousIds.reserve(files.size());
    for (const auto& file : files) {
        previousIds.append(file->id);
        query.bindValue(0, file->fileDisplayName);
        query.bindValue(1, storedSeconds(file->fileModificationDate));
        query.bindValue(2, file->fileRating);
        query.bindValue(3, file->fileThumbnail);
        query.bindValue(4, file->fileSize);
        query.bindValue(5, file->filePath);
        query.bindValue(6, file->fileUTI);
        // The library keeps showing these very objects, so they must carry their new ids.
        if (query.exec())
            file->id = query.lastInsertId().toInt();
        else
            logFailure("insertFiles", query);
    }
    if (commitBatch())
        return true;
    // The rows were rolled back; ids that point at nothing must not stay on the objects.
    for (int i = 0; i < files.size(); ++i)
        files.at(i)->id = previousIds.at(i);
    return false;
}
