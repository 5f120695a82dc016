#include "storage/IQDatabaseMgr.h"

#include "platform/Platform.h"
#include "security/IQSecureRecord.h"
#include "storage/IQCatalogueConnection.h"
#include "storage/IQCatalogueSeal.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQPipelinedWork.h"
#include "storage/IQSqliteStatement.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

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
// Deleting photos looks their links up by photo, album views and album changes by album and
// photo; without these every such statement reads the whole link table.
const char* const createLinkIndexes[] = {
    "CREATE INDEX IF NOT EXISTS encrypted_album_file_entity_fileId ON "
    "encrypted_album_file_entity (fileId)",
    "CREATE INDEX IF NOT EXISTS encrypted_album_file_entity_albumId_fileId ON "
    "encrypted_album_file_entity (albumId, fileId)",
};

// Facts of each photo, beside the catalogue's own tables: one row per photo (made at import or
// by the background read), going with the photo's row (the trigger), kept for a photo in the
// Trash with trashedAt set. dateTaken is the camera's local time as "yyyy-MM-ddTHH:mm:ss", so it
// sorts as text; trashedAt is seconds since 1970 (UTC).
const char* const factsTable = "photo_facts";
const char* const createFactsTable =
    "CREATE TABLE photo_facts (photoId INTEGER PRIMARY KEY, factsVersion INTEGER NOT NULL "
    "DEFAULT 0, dateTaken TEXT, camera TEXT, width INTEGER, height INTEGER, sha256 BLOB, "
    "trashedAt INTEGER)";
const char* const createFactsExtras[] = {
    "CREATE INDEX IF NOT EXISTS photo_facts_sha256 ON photo_facts (sha256)",
    // Only the few photos in the Trash are indexed: the Trash, its count and the removal of old
    // photos at start read those without going through every photo's facts.
    "CREATE INDEX IF NOT EXISTS photo_facts_trashedAt ON photo_facts (trashedAt) WHERE trashedAt "
    "IS NOT NULL",
    "CREATE TRIGGER IF NOT EXISTS photo_facts_follow_photo AFTER DELETE ON encrypted_file_entity "
    "BEGIN DELETE FROM photo_facts WHERE photoId = old.id; END",
};
const char* const dateTakenFormat = "yyyy-MM-ddTHH:mm:ss";
// Lists up to this long have their facts looked up photo by photo.
constexpr int maxFactsLookups = 1000;

// dateTakenFormat read by hand: QDateTime::fromString costs some 20 us a date, seconds for a large
// library. Anything but the exact layout of digits reads as no date.
QDateTime dateTakenFromStored(const QString& text)
{
    if (text.size() != 19 || text.at(4) != QLatin1Char('-') || text.at(7) != QLatin1Char('-') ||
        text.at(10) != QLatin1Char('T') || text.at(13) != QLatin1Char(':') ||
        text.at(16) != QLatin1Char(':'))
        return QDateTime();
    const auto number = [&text](int from, int length) {
        int value = 0;
        for (int i = from; i < from + length; ++i) {
            const int digit = text.at(i).unicode() - '0';
            if (digit < 0 || digit > 9)
                return -1;
            value = value * 10 + digit;
        }
        return value;
    };
    const int year = number(0, 4);
    // A year that is not four digits would read as a year before Christ, which QDate takes.
    if (year < 0)
        return QDateTime();
    const QDate date(year, number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time);
}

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

// The four values of a row kept until a helper opens them: the sealed texts (ASCII) back to back
// in one buffer, one allocation a row, and any other value as QSqlQuery would give it.
class StoredValues
{
public:
    StoredValues() = default;
    StoredValues(const IQSqliteStatement& row, const std::array<int, 4>& columns)
    {
        std::array<QLatin1String, 4> texts;
        int length = 0;
        for (size_t i = 0; i < columns.size(); ++i) {
            texts[i] = row.textBytes(columns[i]);
            sealedValue[i] = IQFieldCipher::isSealed(texts[i]);
            if (sealedValue[i])
                length += texts[i].size();
        }
        sealed.reserve(length);
        for (size_t i = 0; i < columns.size(); ++i) {
            if (sealedValue[i])
                sealed.append(texts[i].data(), texts[i].size());
            else
                plain[i] = row.value(columns[i]);
            ends[i] = sealed.size();
        }
    }

    // Value i as IQCatalogueSeal::openTextBy() and openIntegerBy() give it.
    QString text(size_t i, const IQFieldCipher::Opener* opener, const QString& column,
                 const QString& row, bool* ok = nullptr) const
    {
        if (!sealedValue[i])
            return IQCatalogueSeal::openTextBy(opener, column, plain[i], row, ok);
        QString value;
        const bool opened =
            opener && opener->text(column, sealedText(i), value, row) == IQFieldCipher::Result::Ok;
        if (ok)
            *ok = opened;
        return opened ? value : QString();
    }

    qint64 integer(size_t i, const IQFieldCipher::Opener* opener, const QString& column,
                   const QString& row, bool* ok = nullptr) const
    {
        if (!sealedValue[i])
            return IQCatalogueSeal::openIntegerBy(opener, column, plain[i], row, ok);
        qint64 value = 0;
        const bool opened = opener && opener->integer(column, sealedText(i), value, row) ==
                                          IQFieldCipher::Result::Ok;
        if (ok)
            *ok = opened;
        return opened ? value : 0;
    }

private:
    QLatin1String sealedText(size_t i) const
    {
        const int from = i == 0 ? 0 : ends[i - 1];
        return QLatin1String(sealed.constData() + from, ends[i] - from);
    }

    QByteArray sealed;
    std::array<int, 4> ends{};
    std::array<QVariant, 4> plain;
    std::array<bool, 4> sealedValue{};
};

// How often a list being read looks whether it is still wanted.
constexpr int stopCheckRows = 2048;

// The order of a list of photos in SQL: by name, as the catalogue has always given it; none in a
// protected vault. Its names are sealed, so sorting them would only shuffle the rows, and a sort
// makes SQLite read the whole table before the first row comes out, while the helpers that open
// the rows wait; in the table's order they open as they are read. The library sorts what it
// shows in memory either way.
QString orderByName(const char* column)
{
    if (IQVaultSession::key())
        return QString();
    return QStringLiteral(" ORDER BY %1 ASC").arg(QLatin1String(column));
}

// The values of a row sealed in a protected vault (opener null: they do not open).
// Its values are, in order, the name, modification date, size and type.
void openSealedRow(const IQFieldCipher::Opener* opener, IQEncryptedFile& file,
                   const StoredValues& values)
{
    const QString row = IQCatalogueSeal::rowOf(file.filePath);
    bool nameOk = true;
    bool sizeOk = true;
    file.fileDisplayName = values.text(0, opener, QStringLiteral("fileDisplayName"), row, &nameOk);
    const qint64 seconds = values.integer(1, opener, QStringLiteral("fileModificationDate"), row);
    file.fileModificationDate =
        QDateTime::fromSecsSinceEpoch(qBound<qint64>(0, seconds, 0xFFFFFFFF), Qt::LocalTime);
    file.fileSize = values.integer(2, opener, QStringLiteral("fileSize"), row, &sizeOk);
    file.fileUTI = values.text(3, opener, QStringLiteral("fileUTI"), row);
    // A value that does not open (changed, or sealed for another photo) leaves a photo whose
    // file cannot match: it reads as damaged rather than as another photo's.
    if (!sizeOk)
        file.fileSize = -1;
    if (!nameOk)
        file.fileDisplayName = QStringLiteral("?");
}

// SQLite's primary result codes that the user can be told about in plain words.
enum SqliteCode
{
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CannotOpen = 14,
    NotADatabase = 26,
};

int sqliteCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff;
}

// Albums are few, so their columns are looked up by name on every row.
std::shared_ptr<IQEncryptedAlbum> albumFromRow(const QSqlQuery& query)
{
    auto album = std::make_shared<IQEncryptedAlbum>();
    album->id = query.value(QStringLiteral("id")).toInt();
    album->albumName = IQDatabaseMgr::albumNameOf(query.value(QStringLiteral("albumName")));
    const QVariant created = query.value(QStringLiteral("albumCreationDate"));
    album->albumCreationDate =
        IQCatalogueSeal::isSealed(created)
            ? QDateTime::fromSecsSinceEpoch(
                  qBound<qint64>(0,
                                 IQCatalogueSeal::openInteger(QStringLiteral("albumCreationDate"),
                                                              created, QString()),
                                 0xFFFFFFFF),
                  Qt::LocalTime)
            : dateFromStored(created);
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
    const QString path = directory + QLatin1Char('/') + fileName();
    database.setDatabaseName(path);
    if (!IQCatalogueConnection::openDatabase(database)) {
        qDebug() << "catalogue: cannot open" << path << database.lastError().text();
        return;
    }
    // SQLite gives its journal files the mode of the database file.
    makeOwnerOnlyFile(path);
    createTables(database);
}

IQDatabaseMgr::IQDatabaseMgr(const QSqlDatabase& connection) : database(connection) {}

// The process's manager is never destroyed; a reader's connection is closed by its owner.
IQDatabaseMgr::~IQDatabaseMgr() = default;

QString IQDatabaseMgr::fileName()
{
    return QLatin1String(catalogueFileName);
}

bool IQDatabaseMgr::createTables(QSqlDatabase& db)
{
    const struct
    {
        const char* name;
        const char* statement;
    } tables[] = {
        {fileTable, createFileTable},
        {albumTable, createAlbumTable},
        {linkTable, createLinkTable},
        {factsTable, createFactsTable},
    };
    // An existing table is left as it is, whatever its columns.
    bool created = true;
    for (const auto& table : tables) {
        if (db.tables(QSql::Tables).contains(QLatin1String(table.name), Qt::CaseSensitive))
            continue;
        QSqlQuery query(db);
        if (!query.prepare(QLatin1String(table.statement)) || !query.exec()) {
            qDebug() << "catalogue: cannot create" << table.name << query.lastError().text();
            created = false;
        }
    }
    // Only a speed-up: a catalogue that cannot take them (read-only, or a link table of another
    // layout) is still used as it is.
    for (const char* statement : createLinkIndexes) {
        QSqlQuery query(db);
        if (!query.exec(QLatin1String(statement)))
            qDebug() << "catalogue: cannot index the album links" << query.lastError().text();
    }
    // Without the trigger a deleted photo's facts would outlive it; ids are never reused
    // (AUTOINCREMENT), so such a row is only dead weight, never another photo's facts.
    for (const char* statement : createFactsExtras) {
        QSqlQuery query(db);
        if (!query.exec(QLatin1String(statement)))
            qDebug() << "catalogue: cannot complete the facts table" << query.lastError().text();
    }
    return created;
}

QString IQDatabaseMgr::insertFileStatement()
{
    return QStringLiteral(
        "INSERT INTO encrypted_file_entity(fileDisplayName,fileModificationDate, fileRating, "
        "fileThumbnail,fileSize,filePath,fileUTI) VALUES(?, ?, ?, ?, ?, ?, ?)");
}

void IQDatabaseMgr::bindFile(QSqlQuery& query, const IQEncryptedFile& file)
{
    const std::shared_ptr<IQVaultKey> key =
        IQVaultSession::writesProtected() ? IQVaultSession::key() : nullptr;
    bindFile(query, file, key.get());
}

void IQDatabaseMgr::bindFile(QSqlQuery& query, const IQEncryptedFile& file,
                             const IQVaultKey* sealKey)
{
    // Sealed in a protected vault, under the photo's own name: paths and ratings stay plain (the
    // names are random; favorites are found by SQL).
    const QString row = IQCatalogueSeal::rowOf(file.filePath);
    query.bindValue(0, IQCatalogueSeal::textWith(sealKey, QStringLiteral("fileDisplayName"),
                                                 file.fileDisplayName, row));
    query.bindValue(1, IQCatalogueSeal::integerWith(sealKey, QStringLiteral("fileModificationDate"),
                                                    storedSeconds(file.fileModificationDate), row));
    query.bindValue(2, file.fileRating);
    query.bindValue(3, file.fileThumbnail);
    query.bindValue(
        4, IQCatalogueSeal::integerWith(sealKey, QStringLiteral("fileSize"), file.fileSize, row));
    query.bindValue(5, file.filePath);
    query.bindValue(
        6, IQCatalogueSeal::textWith(sealKey, QStringLiteral("fileUTI"), file.fileUTI, row));
}

QString IQDatabaseMgr::upsertFactsStatement()
{
    // Keeps trashedAt: facts read later never take a photo out of the Trash.
    return QStringLiteral(
        "INSERT INTO photo_facts(photoId, factsVersion, dateTaken, camera, width, height, sha256) "
        "VALUES(?, ?, ?, ?, ?, ?, ?) ON CONFLICT(photoId) DO UPDATE SET factsVersion = "
        "excluded.factsVersion, dateTaken = excluded.dateTaken, camera = excluded.camera, width = "
        "excluded.width, height = excluded.height, sha256 = excluded.sha256");
}

void IQDatabaseMgr::bindFacts(QSqlQuery& query, int photoId, const QString& row,
                              const IQPhotoFacts& facts)
{
    const std::shared_ptr<IQVaultKey> key =
        IQVaultSession::writesProtected() ? IQVaultSession::key() : nullptr;
    bindFacts(query, photoId, row, facts, key.get());
}

void IQDatabaseMgr::bindFacts(QSqlQuery& query, int photoId, const QString& row,
                              const IQPhotoFacts& facts, const IQVaultKey* sealKey)
{
    query.bindValue(0, photoId);
    query.bindValue(1, facts.read ? IQPhotoFacts::currentVersion : 0);
    // Unknown facts stay null in either vault kind: a protected catalogue shows which photos
    // have a date or a camera, not what they are.
    query.bindValue(2, facts.dateTaken.isValid()
                           ? IQCatalogueSeal::textWith(
                                 sealKey, QStringLiteral("dateTaken"),
                                 facts.dateTaken.toString(QLatin1String(dateTakenFormat)), row)
                           : QVariant(QVariant::String));
    query.bindValue(
        3, facts.camera.isEmpty()
               ? QVariant(QVariant::String)
               : IQCatalogueSeal::textWith(sealKey, QStringLiteral("camera"), facts.camera, row));
    query.bindValue(
        4, IQCatalogueSeal::integerWith(sealKey, QStringLiteral("width"), facts.width, row));
    query.bindValue(
        5, IQCatalogueSeal::integerWith(sealKey, QStringLiteral("height"), facts.height, row));
    const QByteArray hash =
        sealKey ? IQVaultSession::keyedHash(facts.sha256, *sealKey) : facts.sha256;
    query.bindValue(6, hash.isEmpty() ? QVariant(QVariant::ByteArray) : hash);
}

QString IQDatabaseMgr::insertAlbumStatement()
{
    return QStringLiteral("INSERT INTO encrypted_album_entity(albumName, albumCreationDate, "
                          "albumPassword) VALUES(?, ?, ?)");
}

QString IQDatabaseMgr::albumByNameStatement()
{
    return QStringLiteral("SELECT * FROM encrypted_album_entity WHERE albumName = ?");
}

void IQDatabaseMgr::bindAlbum(QSqlQuery& insert, const QString& name, const QDateTime& created)
{
    const std::shared_ptr<IQVaultKey> key =
        IQVaultSession::writesProtected() ? IQVaultSession::key() : nullptr;
    bindAlbum(insert, name, created, key.get());
}

void IQDatabaseMgr::bindAlbum(QSqlQuery& insert, const QString& name, const QDateTime& created,
                              const IQVaultKey* sealKey)
{
    // Sealed in a protected vault like the photos' names; an album belongs to no photo, so no
    // row name binds it.
    insert.bindValue(
        0, IQCatalogueSeal::textWith(sealKey, QStringLiteral("albumName"), name, QString()));
    insert.bindValue(1, IQCatalogueSeal::integerWith(sealKey, QStringLiteral("albumCreationDate"),
                                                     storedSeconds(created), QString()));
    insert.bindValue(2, QStringLiteral(""));
}

QString IQDatabaseMgr::albumNameOf(const QVariant& stored)
{
    return IQCatalogueSeal::openText(QStringLiteral("albumName"), stored, QString());
}

int IQDatabaseMgr::findAlbum(QSqlDatabase& db, const QString& name, QSqlError* error)
{
    return findAlbum(db, name, error, IQVaultSession::key().get());
}

int IQDatabaseMgr::findAlbum(QSqlDatabase& db, const QString& name, QSqlError* error,
                             const IQVaultKey* key)
{
    // A sealed name differs at every seal, so no SQL can find it: the albums, which are few, are
    // opened and compared here, the oldest first.
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(
            QStringLiteral("SELECT id, albumName FROM encrypted_album_entity ORDER BY id"))) {
        if (error)
            *error = query.lastError();
        return -1;
    }
    while (query.next()) {
        if (IQCatalogueSeal::openTextWith(key, QStringLiteral("albumName"), query.value(1),
                                          QString()) == name)
            return query.value(0).toInt();
    }
    if (query.lastError().isValid()) {
        if (error)
            *error = query.lastError();
        return -1;
    }
    return 0;
}

bool IQDatabaseMgr::isDamage(const QSqlError& error)
{
    const int code = sqliteCode(error);
    return code == Corrupt || code == NotADatabase;
}

QString IQDatabaseMgr::errorText(const QSqlError& error)
{
    switch (sqliteCode(error)) {
    case Busy:
    case Locked:
        return QCoreApplication::translate("IQDatabaseMgr", "IDS_CATALOGUE_BUSY");
    case ReadOnly:
        return QCoreApplication::translate("IQDatabaseMgr", "IDS_CATALOGUE_READ_ONLY");
    case IoError:
    case Full:
        return QCoreApplication::translate("IQDatabaseMgr", "IDS_CATALOGUE_DISK");
    case Corrupt:
    case NotADatabase:
        return QCoreApplication::translate("IQDatabaseMgr", "IDS_CATALOGUE_DAMAGED");
    default:
        return QCoreApplication::translate("IQDatabaseMgr", "IDS_CATALOGUE_ERROR")
            .arg(error.text());
    }
}

QString IQDatabaseMgr::lastErrorText() const
{
    return failed ? errorText(error) : QString();
}

void IQDatabaseMgr::begin()
{
    failed = false;
    error = QSqlError();
}

void IQDatabaseMgr::fail(const char* what, const QSqlError& reason)
{
    qDebug() << "catalogue:" << what << "failed:" << reason.text();
    failed = true;
    error = reason;
}

bool IQDatabaseMgr::beginBatch()
{
    begin();
    if (!database.isOpen()) {
        fail("open", database.lastError());
        return false;
    }
    if (database.transaction())
        return true;
    fail("begin", database.lastError());
    return false;
}

bool IQDatabaseMgr::commitBatch()
{
    if (database.commit())
        return true;
    // A failed COMMIT leaves the transaction open; end it so the next batch can begin.
    fail("commit", database.lastError());
    database.rollback();
    return false;
}

bool IQDatabaseMgr::failBatch(const char* what, const QSqlQuery& query)
{
    fail(what, query.lastError());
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
    if (!query.prepare(statement))
        return failBatch("prepare", query);
    for (const auto& file : files) {
        const QVariantList bound = values(*file);
        for (int i = 0; i < bound.size(); ++i)
            query.bindValue(i, bound.at(i));
        if (!query.exec())
            return failBatch("batch statement", query);
    }
    return commitBatch();
}

IQEncryptedFileList IQDatabaseMgr::filesFromQuery(const QString& statement,
                                                  const QVariantList& values)
{
    begin();
    IQEncryptedFileList files;
    // Straight on SQLite, rows taken once each, in order; a failed prepare (a busy catalogue
    // whose layout a fresh connection could not read yet) is reported as itself.
    IQSqliteStatement query(database, statement);
    if (!query.isValid() || !query.bind(values)) {
        fail("photo query", query.error());
        return files;
    }
    // Columns are found by name once; in a join the first "id" is the photo's.
    const int id = query.column("id");
    const int displayName = query.column("fileDisplayName");
    const int modificationDate = query.column("fileModificationDate");
    const int rating = query.column("fileRating");
    const int size = query.column("fileSize");
    const int thumbnail = query.column("fileThumbnail");
    const int uti = query.column("fileUTI");
    const int path = query.column("filePath");
    // Sealed rows are opened on other threads while the query goes on reading.
    struct SealedRow
    {
        IQEncryptedFile* file;
        StoredValues values;
    };
    IQPipelinedWork<SealedRow> sealed([](std::vector<SealedRow>& rows) {
        IQCatalogueSeal::withSessionOpener([&rows](const IQFieldCipher::Opener* opener) {
            for (const SealedRow& row : rows)
                openSealedRow(opener, *row.file, row.values);
        });
    });
    IQSqliteStatement::Step step;
    int rows = 0;
    while ((step = query.step()) == IQSqliteStatement::Step::Row) {
        if (++rows % stopCheckRows == 0 && listStopped()) {
            sealed.finish();
            files.clear();
            return files;
        }
        auto file = std::make_shared<IQEncryptedFile>();
        file->id = query.value(id).toInt();
        file->fileRating = query.value(rating).toInt();
        file->fileThumbnail = query.value(thumbnail).toString();
        file->filePath = query.value(path).toString();
        if (!IQFieldCipher::isSealed(query.textBytes(displayName))) {
            file->fileDisplayName = query.value(displayName).toString();
            file->fileModificationDate = dateFromStored(query.value(modificationDate));
            file->fileSize = query.value(size).toLongLong();
            file->fileUTI = query.value(uti).toString();
        } else {
            sealed.add(
                {file.get(), StoredValues(query, {displayName, modificationDate, size, uti})});
        }
        files.append(std::move(file));
    }
    // A step that failed half-way (a damaged page) ends the rows early: not a shorter list.
    if (step == IQSqliteStatement::Step::Failed) {
        sealed.finish();
        fail("photo query", query.error());
        files.clear();
        return files;
    }
    // The rows' sealed values go on opening while their facts are read.
    const bool factsRead = attachFacts(files);
    sealed.finish();
    if (!factsRead)
        files.clear();
    return files;
}

bool IQDatabaseMgr::attachFacts(const IQEncryptedFileList& files)
{
    if (files.isEmpty())
        return true;
    QHash<int, IQEncryptedFile*> byId;
    byId.reserve(files.size());
    for (const auto& file : files)
        byId.insert(file->id, file.get());
    // A few photos (a batch of the background reading, a small album) are looked up one by one;
    // more are found in one pass over the whole table, cheaper once a view holds more than a
    // small part of the library, the table being narrow.
    const bool byPhoto = files.size() <= maxFactsLookups;
    QString statement = QStringLiteral("SELECT photoId, factsVersion, dateTaken, camera, width, "
                                       "height, trashedAt FROM photo_facts");
    if (byPhoto)
        statement += QStringLiteral(" WHERE photoId = ?");
    IQSqliteStatement query(database, statement);
    if (!query.isValid()) {
        // A catalogue that could not take the table (read-only) simply has no facts yet.
        if (!database.tables(QSql::Tables).contains(QLatin1String(factsTable)))
            return true;
        fail("facts query", query.error());
        return false;
    }
    // Cameras repeat across thousands of photos: share one string per camera.
    QHash<QString, QString> cameras;
    // The values of a facts row.
    struct FactValues
    {
        IQEncryptedFile* file;
        QVariant dateTaken;
        QVariant camera;
        QVariant width;
        QVariant height;
    };
    const auto apply = [&cameras](const FactValues& values) {
        IQPhotoFacts& facts = values.file->facts;
        if (values.dateTaken.userType() == QMetaType::QDateTime) {
            facts.dateTaken = values.dateTaken.toDateTime();
        } else {
            const QString dateTaken = values.dateTaken.toString();
            if (!dateTaken.isEmpty())
                facts.dateTaken = dateTakenFromStored(dateTaken);
        }
        const QString camera = values.camera.toString();
        if (!camera.isEmpty()) {
            auto shared = cameras.find(camera);
            if (shared == cameras.end())
                shared = cameras.insert(camera, camera);
            facts.camera = *shared;
        }
        facts.width = int(qBound<qint64>(0, values.width.toLongLong(), 1 << 20));
        facts.height = int(qBound<qint64>(0, values.height.toLongLong(), 1 << 20));
    };
    // Sealed facts are opened on other threads while the query goes on reading, and taken (and
    // their values as stored freed) on this one.
    struct SealedFacts
    {
        IQEncryptedFile* file;
        // The date taken, camera, width and height.
        StoredValues stored;
        FactValues opened;
    };
    IQPipelinedWork<SealedFacts> sealed(
        [](std::vector<SealedFacts>& rows) {
            IQCatalogueSeal::withSessionOpener([&rows](const IQFieldCipher::Opener* opener) {
                for (SealedFacts& row : rows) {
                    const QString name = IQCatalogueSeal::rowOf(row.file->filePath);
                    // Read here too, off the reading thread.
                    const QString dateTaken =
                        row.stored.text(0, opener, QStringLiteral("dateTaken"), name);
                    row.opened = {row.file,
                                  dateTaken.isEmpty() ? QVariant()
                                                      : QVariant(dateTakenFromStored(dateTaken)),
                                  row.stored.text(1, opener, QStringLiteral("camera"), name),
                                  row.stored.integer(2, opener, QStringLiteral("width"), name),
                                  row.stored.integer(3, opener, QStringLiteral("height"), name)};
                }
            });
        },
        // Taken here as each run is opened, in the order read.
        [&apply](SealedFacts& row) { apply(row.opened); });
    const auto take = [&byId, &apply, &sealed](const IQSqliteStatement& row) {
        IQEncryptedFile* file = byId.value(row.value(0).toInt());
        if (!file)
            return;
        file->facts.read = row.value(1).toInt() > 0;
        if (!row.isNull(6))
            file->trashedAt = QDateTime::fromSecsSinceEpoch(row.value(6).toLongLong());
        if (IQFieldCipher::isSealed(row.textBytes(2)) ||
            IQFieldCipher::isSealed(row.textBytes(3)) || IQFieldCipher::isSealed(row.textBytes(4)))
            sealed.add({file, StoredValues(row, {2, 3, 4, 5}), {}});
        else
            apply({file, row.value(2), row.value(3), row.value(4), row.value(5)});
    };
    if (byPhoto) {
        for (const auto& file : files) {
            query.reset();
            if (!query.bind({file->id})) {
                fail("facts query", query.error());
                return false;
            }
            const IQSqliteStatement::Step step = query.step();
            if (step == IQSqliteStatement::Step::Failed) {
                fail("facts query", query.error());
                return false;
            }
            if (step == IQSqliteStatement::Step::Row)
                take(query);
        }
        sealed.finish();
        return true;
    }
    IQSqliteStatement::Step step;
    int rows = 0;
    while ((step = query.step()) == IQSqliteStatement::Step::Row) {
        if (++rows % stopCheckRows == 0 && listStopped())
            return false;
        take(query);
    }
    if (step == IQSqliteStatement::Step::Failed) {
        fail("facts query", query.error());
        return false;
    }
    sealed.finish();
    return true;
}

bool IQDatabaseMgr::listStopped() const
{
    return stopLists && stopLists->load(std::memory_order_relaxed);
}

bool IQDatabaseMgr::insertAlbum(const QString& albumName)
{
    begin();
    QSqlQuery query(database);
    query.prepare(insertAlbumStatement());
    bindAlbum(query, albumName, QDateTime::currentDateTime());
    if (query.exec())
        return true;
    fail("insertAlbum", query.lastError());
    return false;
}

bool IQDatabaseMgr::renameAlbum(const QString& oldName, const QString& newName)
{
    begin();
    QSqlError error;
    const int id = findAlbum(database, oldName, &error);
    if (id < 0) {
        fail("renameAlbum", error);
        return false;
    }
    // An album that is not there any more: nothing to rename, as the UPDATE by name did.
    if (id == 0)
        return true;
    QSqlQuery query(database);
    query.prepare(QStringLiteral("UPDATE encrypted_album_entity SET albumName = ? WHERE id = ?"));
    query.addBindValue(IQCatalogueSeal::text(QStringLiteral("albumName"), newName, QString()));
    query.addBindValue(id);
    if (query.exec())
        return true;
    fail("renameAlbum", query.lastError());
    return false;
}

std::shared_ptr<IQEncryptedAlbum> IQDatabaseMgr::albumByName(const QString& albumName)
{
    begin();
    QSqlError error;
    const int id = findAlbum(database, albumName, &error);
    if (id < 0)
        fail("albumByName", error);
    if (id <= 0)
        return nullptr;
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT * FROM encrypted_album_entity WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec()) {
        fail("albumByName", query.lastError());
        return nullptr;
    }
    if (query.next())
        return albumFromRow(query);
    if (query.lastError().isValid())
        fail("albumByName", query.lastError());
    return nullptr;
}

QList<std::shared_ptr<IQEncryptedAlbum>> IQDatabaseMgr::albumsFromQuery(QSqlQuery& query)
{
    begin();
    QList<std::shared_ptr<IQEncryptedAlbum>> albums;
    if (!query.exec()) {
        fail("albums", query.lastError());
        return albums;
    }
    while (query.next())
        albums.append(albumFromRow(query));
    if (query.lastError().isValid()) {
        fail("albums", query.lastError());
        albums.clear();
    }
    // In the order they were made: a sealed date does not sort in SQL.
    std::stable_sort(albums.begin(), albums.end(), [](const auto& a, const auto& b) {
        return a->albumCreationDate != b->albumCreationDate
                   ? a->albumCreationDate < b->albumCreationDate
                   : a->id < b->id;
    });
    return albums;
}

QList<std::shared_ptr<IQEncryptedAlbum>> IQDatabaseMgr::albums()
{
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("SELECT * FROM encrypted_album_entity ORDER BY albumCreationDate ASC"));
    return albumsFromQuery(query);
}

QList<std::shared_ptr<IQEncryptedAlbum>> IQDatabaseMgr::albumsOfFile(int fileId)
{
    // Uses the links' index by photo: one photo's albums without reading any album's photos.
    QSqlQuery query(database);
    query.prepare(QStringLiteral(
        "SELECT * FROM encrypted_album_entity WHERE id IN (SELECT albumId FROM "
        "encrypted_album_file_entity WHERE fileId = ?) ORDER BY albumCreationDate ASC"));
    query.addBindValue(fileId);
    return albumsFromQuery(query);
}

QHash<int, int> IQDatabaseMgr::albumPhotoCounts()
{
    begin();
    QHash<int, int> counts;
    QSqlQuery query(database);
    // Only links whose photo still exists count, as albumFiles lists them, and only photos
    // outside the Trash, as the album views show them.
    const QString linked =
        QStringLiteral("SELECT B.albumId, COUNT(*) FROM encrypted_album_file_entity B INNER JOIN "
                       "encrypted_file_entity A ON A.id = B.fileId ");
    const QString notTrashed =
        QStringLiteral("LEFT JOIN photo_facts F ON F.photoId = A.id WHERE F.trashedAt IS NULL ");
    const QString grouped = QStringLiteral("GROUP BY B.albumId");
    bool executed = query.exec(linked + notTrashed + grouped);
    // Without a facts table nothing is in the Trash.
    if (!executed && factsTableMissing())
        executed = query.exec(linked + grouped);
    if (!executed) {
        fail("albumPhotoCounts", query.lastError());
        return counts;
    }
    while (query.next())
        counts.insert(query.value(0).toInt(), query.value(1).toInt());
    if (query.lastError().isValid()) {
        fail("albumPhotoCounts", query.lastError());
        counts.clear();
    }
    return counts;
}

IQEncryptedFileList IQDatabaseMgr::allFiles()
{
    return filesFromQuery(QStringLiteral("SELECT * FROM encrypted_file_entity") +
                          orderByName("fileDisplayName"));
}

IQEncryptedFileList IQDatabaseMgr::favoriteFiles()
{
    const bool began = database.transaction();
    const IQEncryptedFileList files =
        filesFromQuery(QStringLiteral("SELECT * FROM encrypted_file_entity WHERE fileRating = ?") +
                           orderByName("fileDisplayName"),
                       {1});
    // The read is done whatever the commit says; a failed commit of a read changes nothing.
    if (began && !database.commit())
        database.rollback();
    return files;
}

IQEncryptedFileList IQDatabaseMgr::albumFiles(int albumId)
{
    return filesFromQuery(QStringLiteral("SELECT * FROM encrypted_file_entity A INNER JOIN "
                                         "encrypted_album_file_entity B ON A.id =  B.fileId WHERE "
                                         "B.albumID = ?") +
                              orderByName("A.fileDisplayName"),
                          {albumId});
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
                return failBatch("deleteAlbums", *query);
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
    damagedFiles.clear();
    if (!beginBatch())
        return false;
    QSqlQuery row(database);
    row.prepare(QStringLiteral("DELETE FROM encrypted_file_entity WHERE id = ?"));
    QSqlQuery links(database);
    links.prepare(QStringLiteral("DELETE FROM encrypted_album_file_entity WHERE fileId = ?"));
    IQEncryptedFileList gone;
    for (const auto& file : files) {
        row.bindValue(0, file->id);
        if (!row.exec())
            return failBatch("deleteFiles", row);
        // Only a photo whose row this call removed may lose its vault files.
        if (row.numRowsAffected() > 0)
            gone.append(file);
        links.bindValue(0, file->id);
        if (!links.exec())
            return failBatch("deleteFiles", links);
    }
    // Listed before the rows go: should the program die between the commit and the removals,
    // the next start removes what no row owns any more.
    QStringList names;
    for (const auto& file : qAsConst(gone)) {
        const QString name = IQVaultJournal::nameOf(file->filePath);
        if (!name.isEmpty())
            names.append(name);
    }
    if (!IQVaultJournal::add(names)) {
        database.rollback();
        failed = true;
        error = QSqlError(QStringLiteral("journal"), QString(), QSqlError::UnknownError,
                          QString::number(IoError));
        return false;
    }
    if (!commitBatch()) {
        IQVaultJournal::forget(names);
        return false;
    }
    // The journal is rewritten once for the batch, not once per photo: emptying a large Trash
    // would otherwise rewrite (and sync) it a thousand times. Should the program die before,
    // the next start finds the names listed without files and settles them.
    QStringList removed;
    for (const auto& file : qAsConst(gone)) {
        if (!IQEncryptedFile::removeVaultFiles(*file, &removed))
            damagedFiles.append(file);
    }
    IQVaultJournal::forget(removed);
    return true;
}

bool IQDatabaseMgr::setFilesTrashed(const IQEncryptedFileList& files, const QDateTime& when)
{
    if (!when.isValid()) {
        // A photo that has no facts row is not in the Trash: nothing to make for it.
        return runForEachFile(
            QStringLiteral("UPDATE photo_facts SET trashedAt = NULL WHERE photoId = ?"), files,
            [](const IQEncryptedFile& file) { return QVariantList{file.id}; });
    }
    // The facts row is made when the photo has none yet (its facts unread, factsVersion 0), only
    // for a photo whose row exists, and otherwise keeps every column but trashedAt.
    const qint64 seconds = when.toSecsSinceEpoch();
    return runForEachFile(
        QStringLiteral("INSERT INTO photo_facts(photoId, trashedAt) SELECT id, ? FROM "
                       "encrypted_file_entity WHERE id = ? ON CONFLICT(photoId) DO UPDATE SET "
                       "trashedAt = excluded.trashedAt"),
        files, [seconds](const IQEncryptedFile& file) {
            return QVariantList{seconds, file.id};
        });
}

IQEncryptedFileList IQDatabaseMgr::trashedFiles(const QDateTime& before)
{
    const IQEncryptedFileList files = filesFromQuery(
        QStringLiteral("SELECT A.* FROM encrypted_file_entity A INNER JOIN photo_facts F ON "
                       "F.photoId = A.id WHERE F.trashedAt IS NOT NULL AND F.trashedAt < ? ORDER "
                       "BY F.trashedAt DESC, A.id DESC"),
        {before.isValid() ? before.toSecsSinceEpoch() : std::numeric_limits<qint64>::max()});
    if (failed && factsTableMissing())
        begin();
    return files;
}

int IQDatabaseMgr::trashedFileCount()
{
    begin();
    QSqlQuery query(database);
    if (query.exec(QStringLiteral(
            "SELECT COUNT(*) FROM photo_facts F INNER JOIN encrypted_file_entity A ON A.id = "
            "F.photoId WHERE F.trashedAt IS NOT NULL")) &&
        query.next())
        return query.value(0).toInt();
    const QSqlError reason = query.lastError();
    if (factsTableMissing())
        return 0;
    fail("trashedFileCount", reason);
    return -1;
}

bool IQDatabaseMgr::factsTableMissing()
{
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(QLatin1String(factsTable));
    return query.exec() && query.next() && query.value(0).toInt() == 0;
}

int IQDatabaseMgr::albumInBatch(const QString& name, QHash<QString, int>& known)
{
    const auto found = known.constFind(name);
    if (found != known.cend())
        return *found;
    QSqlError error;
    int id = findAlbum(database, name, &error);
    if (id < 0) {
        fail("album lookup", error);
        database.rollback();
        return 0;
    }
    if (id == 0) {
        QSqlQuery insert(database);
        insert.prepare(insertAlbumStatement());
        bindAlbum(insert, name, QDateTime::currentDateTime());
        if (!insert.exec()) {
            failBatch("album insert", insert);
            return 0;
        }
        id = insert.lastInsertId().toInt();
    }
    known.insert(name, id);
    return id;
}

bool IQDatabaseMgr::insertFiles(const IQEncryptedFileList& files, const QStringList& albumNames)
{
    if (!beginBatch())
        return false;
    QSqlQuery query(database);
    query.prepare(insertFileStatement());
    QSqlQuery factsQuery(database);
    factsQuery.prepare(upsertFactsStatement());
    QSqlQuery link(database);
    link.prepare(
        QStringLiteral("INSERT INTO encrypted_album_file_entity(albumId, fileId) VALUES(?, ?)"));
    QHash<QString, int> albumIds;
    QList<int> previousIds;
    previousIds.reserve(files.size());
    bool inserted = true;
    for (const auto& file : files) {
        previousIds.append(file->id);
        bindFile(query, *file);
        if (!query.exec()) {
            inserted = failBatch("insertFiles", query);
            break;
        }
        // The library keeps showing these very objects, so they must carry their new ids.
        file->id = query.lastInsertId().toInt();
        if (file->facts.read) {
            bindFacts(factsQuery, file->id, IQCatalogueSeal::rowOf(file->filePath), file->facts);
            if (!factsQuery.exec()) {
                inserted = failBatch("insertFiles facts", factsQuery);
                break;
            }
        }
        const QString albumName = albumNames.value(previousIds.size() - 1);
        if (!albumName.isEmpty()) {
            const int albumId = albumInBatch(albumName, albumIds);
            if (albumId == 0) {
                inserted = false;
                break;
            }
            link.bindValue(0, albumId);
            link.bindValue(1, file->id);
            if (!link.exec()) {
                inserted = failBatch("insertFiles album link", link);
                break;
            }
        }
    }
    if (inserted && commitBatch()) {
        QStringList names;
        for (const auto& file : files)
            names.append(IQVaultJournal::nameOf(file->filePath));
        // Should this fail, the start-up check finds rows owning the names and keeps the files.
        IQVaultJournal::forget(names);
        return true;
    }
    // The rows were rolled back; ids that point at nothing must not stay on the objects.
    for (int i = 0; i < previousIds.size(); ++i)
        files.at(i)->id = previousIds.at(i);
    return false;
}

bool IQDatabaseMgr::setFilesFacts(const IQEncryptedFileList& files)
{
    if (!beginBatch())
        return false;
    QSqlQuery query(database);
    if (!query.prepare(upsertFactsStatement()))
        return failBatch("setFilesFacts", query);
    // Facts read in the background may come back after their photo was deleted: a row for it
    // would outlive it (the trigger has run) and name a photo that is gone.
    QSqlQuery exists(database);
    if (!exists.prepare(QStringLiteral("SELECT 1 FROM encrypted_file_entity WHERE id = ?")))
        return failBatch("setFilesFacts", exists);
    for (const auto& file : files) {
        exists.bindValue(0, file->id);
        if (!exists.exec())
            return failBatch("setFilesFacts", exists);
        const bool photoExists = exists.next();
        if (exists.lastError().isValid())
            return failBatch("setFilesFacts", exists);
        exists.finish();
        if (!photoExists)
            continue;
        bindFacts(query, file->id, IQCatalogueSeal::rowOf(file->filePath), file->facts);
        if (!query.exec())
            return failBatch("setFilesFacts", query);
    }
    return commitBatch();
}

IQEncryptedFileList IQDatabaseMgr::filesWithoutFacts(int limit)
{
    return filesWithoutFacts(limit, 0);
}

IQEncryptedFileList IQDatabaseMgr::filesWithoutFacts(int limit, int afterId)
{
    return filesFromQuery(
        QStringLiteral("SELECT * FROM encrypted_file_entity A WHERE A.id > ? AND NOT "
                       "EXISTS(SELECT photoId FROM photo_facts F WHERE F.photoId = A.id AND "
                       "F.factsVersion >= ?) ORDER BY A.id ASC LIMIT ?"),
        {afterId, IQPhotoFacts::currentVersion, limit});
}

QList<int> IQDatabaseMgr::photosWithHash(const QByteArray& sha256)
{
    begin();
    QList<int> ids;
    if (sha256.isEmpty())
        return ids;
    QSqlQuery query(database);
    // Both forms: a protected vault keys its hashes, rows not sealed yet keep the plain one.
    query.prepare(QStringLiteral("SELECT photoId FROM photo_facts WHERE sha256 IN (?, ?)"));
    query.addBindValue(sha256);
    query.addBindValue(IQVaultSession::catalogueHash(sha256));
    if (!query.exec()) {
        fail("photosWithHash", query.lastError());
        return ids;
    }
    while (query.next())
        ids.append(query.value(0).toInt());
    if (query.lastError().isValid()) {
        fail("photosWithHash", query.lastError());
        ids.clear();
    }
    return ids;
}
