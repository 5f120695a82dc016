/*
 * Tests the photo catalogue manager against a real SQLite file: photos, albums, the links between
 * them, per-photo facts and the Trash mark, plus rollback, permissions, path checks and the
 * reading of damaged or stale lists. The helpers run SQL on the same default connection the
 * singleton manager uses, so a test can inspect tables, seed rows with fixed values, or add a
 * temporary trigger that aborts one chosen statement in the middle of a batch. initTestCase points
 * the data home at a tree that does not exist yet, the first declared test causes the singleton to
 * be made there, and init empties the four tables before every later test. makePhoto writes small
 * files into the vault subdirectories so that deletions can be checked on disk.
 */
#include "support/CatalogueLock.h"
#include "support/TestMain.h"

#include "storage/IQCatalogueConnection.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQVaultJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>

// The manager is a process singleton on the default connection: the first test sees it being
// made, and init() empties the tables so every later test starts from an empty catalogue.

namespace {

using PhotoPointer = std::shared_ptr<IQEncryptedFile>;
using AlbumPointer = std::shared_ptr<IQEncryptedAlbum>;

// Every call returns the same manager; firstUseCreatesTheCatalogue makes the first call, so later
// tests find the file and tables already there.
IQDatabaseMgr* catalogue()
{
    return IQDatabaseMgr::instance();
}

// Must agree with the database name the manager opens, which firstUseCreatesTheCatalogue compares;
// AppDataLocation follows the XDG_DATA_HOME set in initTestCase.
QString cataloguePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/quorvan_lumen_cache.database");
}

// Runs a statement on the manager's own connection, beside the manager.
bool execute(QSqlQuery& query, const QString& statement, const QVariantList& values)
{
    // Values bind positionally, in list order, to the '?' marks of the statement.
    query.prepare(statement);
    for (const QVariant& value : values)
        query.addBindValue(value);
    // The query is left on its result set, so scalar can step to the first row of the same object.
    return query.exec();
}

bool execute(const QString& statement, const QVariantList& values = {})
{
    // The default connection is the one the singleton opened, so a TEMP trigger made here fires
    // for the manager's own statements, since temporary objects belong to one connection.
    QSqlQuery query(QSqlDatabase::database());
    return execute(query, statement, values);
}

// The first column of the first row; invalid when there is none.
QVariant scalar(const QString& statement, const QVariantList& values = {})
{
    QSqlQuery query(QSqlDatabase::database());
    // A failed statement and an empty result both give an invalid QVariant; callers then convert
    // with toInt() or toString(), which turns it into 0 or an empty string.
    if (!execute(query, statement, values) || !query.next())
        return QVariant();
    return query.value(0);
}

// The owner, group and other bits of a file's permissions.
QFileDevice::Permissions modeOf(const QString& path)
{
    // Qt's permissions also carry the User bits, the current user's own access; masking to owner,
    // group and other leaves exactly the mode bits, so a 0700 directory compares equal to the
    // three owner flags.
    const QFileDevice::Permissions owner =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const QFileDevice::Permissions group =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup;
    const QFileDevice::Permissions other =
        QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    return QFileInfo(path).permissions() & (owner | group | other);
}

// Counts link rows rather than testing for one, so a pair linked twice reads as 2 and fails a
// comparison with 1.
int linkCount(int albumId, int fileId)
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM encrypted_album_file_entity WHERE "
                                 "albumId = ? AND fileId = ?"),
                  {albumId, fileId})
        .toInt();
}

// Keeps the list's order, so comparing with a QStringList checks the order the manager returned,
// not only membership.
QStringList namesOf(const IQEncryptedFileList& files)
{
    QStringList names;
    for (const auto& file : files)
        names.append(file->fileDisplayName);
    return names;
}

// Ids in list order; a photo whose insert failed still has id 0, which the tests look for.
QList<int> idsOf(const IQEncryptedFileList& files)
{
    QList<int> ids;
    for (const auto& file : files)
        ids.append(file->id);
    return ids;
}

QStringList albumNamesOf(const QList<AlbumPointer>& albums)
{
    QStringList names;
    for (const auto& album : albums)
        names.append(album->albumName);
    return names;
}

// True only when both the photo file and its thumbnail are on disk.
bool vaultFilesExist(const PhotoPointer& file)
{
    return QFile::exists(file->filePath) && QFile::exists(file->fileThumbnail);
}

// True only when both are gone; a pair with one file left fails both this and vaultFilesExist.
bool vaultFilesGone(const PhotoPointer& file)
{
    return !QFile::exists(file->filePath) && !QFile::exists(file->fileThumbnail);
}

// One value for each manager call that batchesLandWholeOrNotAtAll drives into a refused statement;
// Restore is setFilesTrashed with an invalid date.
enum class Batch
{
    Insert,
    InsertIntoAlbums,
    Rating,
    AddToAlbum,
    RemoveFromAlbum,
    DeletePhotos,
    DeleteAlbums,
    Trash,
    Restore,
};

// Makes SQLite refuse the statement that touches the row of the given id (or, for an insert,
// the photo of the given name) in the middle of a batch.
bool refuseOn(const QString& table, const char* operation, const QString& condition)
{
    // The trigger is always named refuse, so only one can exist at a time and each test drops it
    // before anything else runs. RAISE(ABORT) fails just the statement it fires on. The condition
    // may use NEW for inserts and updates and OLD for updates and deletes: refuseOn("photo_facts",
    // "INSERT", "1") refuses every facts insert, while "OLD.id = 7" on UPDATE refuses only changes
    // to row 7.
    return execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE %1 ON %2 WHEN %3 BEGIN "
                                  "SELECT RAISE(ABORT, 'refused'); END")
                       .arg(QLatin1String(operation), table, condition));
}

} // namespace

// Lets QTest columns and QFETCH carry Batch values.
Q_DECLARE_METATYPE(Batch)

class TestDatabaseMgr : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in declaration order, calling initTestCase once and init before
    // each test; firstUseCreatesTheCatalogue has to stay first because it expects the catalogue
    // file not to exist yet.
    void initTestCase();
    void init();

    // Each name ending in _data fills the rows for the test slot of the same name that follows it.
    void firstUseCreatesTheCatalogue();
    void insertedPhotosCarryTheirIds();
    void photoFieldsSurvive_data();
    void photoFieldsSurvive();
    void photoListsSortByteWise();
    void albumsRoundTrip();
    void albumNamesAreCaseSensitive();
    void addFilesToAlbumLinksEachPhotoOnce_data();
    void addFilesToAlbumLinksEachPhotoOnce();
    void albumFilesCarryThePhotoIds();
    void removeFilesFromAlbumKeepsOtherLinks();
    void deleteAlbumsKeepsThePhotos_data();
    void deleteAlbumsKeepsThePhotos();
    void favoritesRoundTrip();
    void deleteFilesRemovesRowsLinksAndFiles();
    void deleteFilesKeepsFilesOfUnknownRows();
    void deleteFilesKeepsFilesWhenRowsStay_data();
    void deleteFilesKeepsFilesWhenRowsStay();
    void failedInsertLeavesNoIds();
    void insertIntoNamedAlbums();
    void factsLiveAndDieWithTheirPhoto_data();
    void factsLiveAndDieWithTheirPhoto();
    void albumsOfFileListsOnlyItsAlbums();
    void trashKeepsRatingLinksAndFacts();
    void factsComeWithListsOfEverySize_data();
    void factsComeWithListsOfEverySize();
    void batchesLandWholeOrNotAtAll_data();
    void batchesLandWholeOrNotAtAll();
    void rowsNamingFilesOutsideTheVault_data();
    void rowsNamingFilesOutsideTheVault();
    void listCutByADamagedPageFailsWhole();
    void longListsLeaveNoScratchFile();
    void staleListsStopWithoutFailing();

private:
    // A photo object with both vault files written, not yet in the catalogue.
    PhotoPointer makePhoto(const QString& name);
    // Builds and inserts photos in one call; an empty list means the insert failed, which callers
    // catch by comparing the size.
    IQEncryptedFileList importPhotos(const QStringList& names);
    // The album's id, or 0 when it could not be made or found again.
    int makeAlbum(const QString& name);

    // The data home set in initTestCase; the first test checks that AppDataLocation lies beneath
    // it.
    QString dataHome;
    QTemporaryDir vault;
};

PhotoPointer TestDatabaseMgr::makePhoto(const QString& name)
{
    // Stand-ins for the encrypted photo and thumbnail: the catalogue only removes them.
    const QString stem = QUuid::createUuid().toString();
    auto file = std::make_shared<IQEncryptedFile>();
    file->fileDisplayName = name;
    file->filePath = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO")) + QLatin1Char('/') +
                     stem + QStringLiteral(".TFO");
    file->fileThumbnail = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT")) +
                          QLatin1Char('/') + stem + QStringLiteral(".TFT");
    // Whole seconds, because the catalogue drops milliseconds (see photoFieldsSurvive); a round
    // trip of this value compares equal.
    file->fileModificationDate = QDateTime(QDate(2020, 5, 17), QTime(14, 30, 5));
    // Only the catalogue value; the files written below hold 32 bytes, and the catalogue compares
    // neither.
    file->fileSize = 1000;
    file->fileUTI = QStringLiteral("jpeg");
    for (const QString& path : {file->filePath, file->fileThumbnail}) {
        QFile out(path);
        // If a file cannot be opened it is not written, and later vaultFilesExist checks for that
        // photo fail.
        if (out.open(QIODevice::WriteOnly))
            out.write(QByteArray(32, 'x'));
    }
    return file;
}

IQEncryptedFileList TestDatabaseMgr::importPhotos(const QStringList& names)
{
    IQEncryptedFileList files;
    for (const QString& name : names)
        files.append(makePhoto(name));
    // insertFiles writes the new ids into these same objects, so the returned list carries them.
    if (!catalogue()->insertFiles(files))
        return IQEncryptedFileList();
    return files;
}

int TestDatabaseMgr::makeAlbum(const QString& name)
{
    // Album ids are positive (albumsRoundTrip checks this), so 0 cannot be mistaken for a real
    // album.
    if (!catalogue()->insertAlbum(name))
        return 0;
    const AlbumPointer album = catalogue()->albumByName(name);
    return album ? album->id : 0;
}

void TestDatabaseMgr::initTestCase()
{
    QVERIFY(vault.isValid());
    // Several missing levels above the data directory: the manager must make them all, and
    // closed to others although the usual umask would leave them readable by everyone.
    dataHome = QDir::homePath() + QStringLiteral("/fresh/data/home");
    // Set before anything asks for AppDataLocation, so the manager's directory and file land under
    // dataHome.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    // The tree must not exist yet, otherwise the owner-only checks would look at old directories,
    // not ones the manager made; umask 022 would give 0755 directories and 0644 files unless the
    // manager sets the modes itself.
    QVERIFY(!QDir(QDir::homePath() + QStringLiteral("/fresh")).exists());
    ::umask(022);
}

void TestDatabaseMgr::init()
{
    // Before the first test the manager does not exist yet, and must not be made here.
    if (!QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        return;
    // Rows go but the tables stay; AUTOINCREMENT keeps counting in SQLite, so ids are never reused
    // and an id 1000 past the newest has no row.
    for (const char* table : {"encrypted_album_file_entity", "encrypted_album_entity",
                              "encrypted_file_entity", "photo_facts"})
        QVERIFY(execute(QStringLiteral("DELETE FROM ") + QLatin1String(table)));
}

void TestDatabaseMgr::firstUseCreatesTheCatalogue()
{
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Confirms the XDG_DATA_HOME from initTestCase took effect before the manager exists.
    QVERIFY(directory.startsWith(dataHome));
    // Nothing exists until the first instance() call below.
    QVERIFY(!QFileInfo::exists(cataloguePath()));

    IQDatabaseMgr* manager = IQDatabaseMgr::instance();
    QVERIFY(manager);
    // A second call returns the same object, not a new manager.
    QCOMPARE(IQDatabaseMgr::instance(), manager);

    // With no name this is the default connection, the one the manager opened.
    const QSqlDatabase database = QSqlDatabase::database();
    QVERIFY(database.isOpen());
    QCOMPARE(database.driverName(), QStringLiteral("QSQLITE"));
    QCOMPARE(database.databaseName(), cataloguePath());
    QCOMPARE(database.userName(), QStringLiteral("quorvan_lumen_cache"));
    QCOMPARE(database.password(), QStringLiteral("harbour_delta_quilt_!!!"));

    // Owner-only directory and file: the catalogue lists every private photo.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The directory holding the file is 0700 despite the 022 umask.
    QCOMPARE(modeOf(directory), ownerOnly | QFileDevice::ExeOwner);
    // Walks up one level at a time through QFileInfo::path() until the home directory, which is
    // not checked; every level made on the way, fresh, fresh/data and fresh/data/home included,
    // has to be 0700.
    for (QString level = directory; level != QDir::homePath(); level = QFileInfo(level).path())
        QVERIFY2(modeOf(level) == (ownerOnly | QFileDevice::ExeOwner), qPrintable(level));
    QVERIFY(QFileInfo(cataloguePath()).isFile());
    // The file itself is 0600: read and write for the owner, nothing else.
    QCOMPARE(modeOf(cataloguePath()), ownerOnly);

    // SQLite keeps the creating statements, with only "table" put in upper case.
    const struct
    {
        // Name of the table, as found in sqlite_master.
        const char* table;
        // Column list exactly as the manager writes it, including the missing spaces after some
        // commas; any change of spacing in the creating statement fails this comparison.
        const char* columns;
    } expected[] = {
        {"encrypted_file_entity",
         "(id INTEGER PRIMARY KEY AUTOINCREMENT, fileDisplayName VARCHAR(256),fileModificationDate "
         "INTEGER, fileRating INTEGER, fileSize BIGINT, fileThumbnail VARCHAR(256),fileUTI "
         "VARCHAR(256), filePath VARCHAR(256))"},
        {"encrypted_album_entity", "(id INTEGER PRIMARY KEY AUTOINCREMENT, albumName "
                                   "VARCHAR(256),albumCreationDate INTEGER, albumPassword "
                                   "VARCHAR(256))"},
        {"encrypted_album_file_entity",
         "(id INTEGER PRIMARY KEY AUTOINCREMENT, albumId INTEGER,fileId INTEGER)"},
    };
    // Checks the three main tables word for word; photo_facts is only checked through its indexes
    // below.
    for (const auto& table : expected) {
        const QString name = QLatin1String(table.table);
        QCOMPARE(scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {name})
                     .toString(),
                 QStringLiteral("CREATE TABLE ") + name + QLatin1Char(' ') +
                     QLatin1String(table.columns));
    }
    // The album links are indexed by photo and by album and photo.
    QStringList indexes;
    QSqlQuery query(QSqlDatabase::database());
    // Ordering by index name makes the list's order fixed; the trashedAt index is partial and
    // covers only marked rows.
    QVERIFY(query.exec(QStringLiteral("SELECT tbl_name || ': ' || sql FROM sqlite_master WHERE "
                                      "type = 'index' ORDER BY name")));
    while (query.next())
        indexes.append(query.value(0).toString());
    QCOMPARE(indexes, QStringList({QStringLiteral("encrypted_album_file_entity: CREATE INDEX "
                                                  "encrypted_album_file_entity_albumId_fileId ON "
                                                  "encrypted_album_file_entity (albumId, fileId)"),
                                   QStringLiteral("encrypted_album_file_entity: CREATE INDEX "
                                                  "encrypted_album_file_entity_fileId ON "
                                                  "encrypted_album_file_entity (fileId)"),
                                   QStringLiteral("photo_facts: CREATE INDEX photo_facts_sha256 "
                                                  "ON photo_facts (sha256)"),
                                   QStringLiteral("photo_facts: CREATE INDEX photo_facts_trashedAt "
                                                  "ON photo_facts (trashedAt) WHERE trashedAt IS "
                                                  "NOT NULL")}));

    // A brand-new catalogue lists no albums, photos or favorites.
    QVERIFY(manager->albums().isEmpty());
    QVERIFY(manager->allFiles().isEmpty());
    QVERIFY(manager->favoriteFiles().isEmpty());
}

void TestDatabaseMgr::insertedPhotosCarryTheirIds()
{
    IQEncryptedFileList files;
    // Inserted out of name order so that the sorted read below differs from the input.
    for (const char* name : {"c.jpg", "a.jpg", "b.jpg"})
        files.append(makePhoto(QLatin1String(name)));
    QVERIFY(catalogue()->insertFiles(files));

    const QList<int> ids = idsOf(files);
    // Three distinct ids, none of them 0, all written back into the objects.
    QCOMPARE(QSet<int>(ids.begin(), ids.end()).size(), 3);
    QVERIFY(!ids.contains(0));
    const IQEncryptedFileList stored = catalogue()->allFiles();
    QCOMPARE(namesOf(stored), QStringList({"a.jpg", "b.jpg", "c.jpg"}));
    // Read back by name, a, b, c is files[1], files[2], files[0], and the ids follow the same
    // rows.
    QCOMPARE(idsOf(stored), QList<int>({files[1]->id, files[2]->id, files[0]->id}));

    // The library acts on the very objects it imported.
    QVERIFY(catalogue()->setFilesRating({files[0]}, 1));
    QCOMPARE(namesOf(catalogue()->favoriteFiles()), QStringList({"c.jpg"}));
    const int album = makeAlbum(QStringLiteral("Fresh"));
    QVERIFY(catalogue()->addFilesToAlbum({files[1]}, album));
    QCOMPARE(idsOf(catalogue()->albumFiles(album)), QList<int>({files[1]->id}));
    QVERIFY(catalogue()->deleteFiles({files[2]}));
    QCOMPARE(namesOf(catalogue()->allFiles()), QStringList({"a.jpg", "c.jpg"}));
    // Deleting the row also removed both of the photo's vault files.
    QVERIFY(vaultFilesGone(files[2]));
}

void TestDatabaseMgr::factsLiveAndDieWithTheirPhoto_data()
{
    // Small lists look facts up by id, large ones read the whole table.
    QTest::addColumn<int>("others");
    // 0 extra rows stays below the size at which the whole facts table is read; 300 goes above it.
    QTest::newRow("few photos") << 0;
    QTest::newRow("many photos") << 300;
}

void TestDatabaseMgr::factsLiveAndDieWithTheirPhoto()
{
    QFETCH(int, others);
    IQEncryptedFileList fillers;
    // Fillers have no vault files; names z000 to z299 sort after known.jpg and old.jpg, so those
    // two are always stored[0] and stored[1].
    for (int i = 0; i < others; ++i) {
        auto filler = std::make_shared<IQEncryptedFile>();
        filler->fileDisplayName = QStringLiteral("z%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
        // Marked as read so they never show up in filesWithoutFacts, leaving old.jpg alone there.
        filler->facts.read = true;
        fillers.append(filler);
    }
    QVERIFY(catalogue()->insertFiles(fillers));

    // Facts read at import land with the row; a photo imported before facts existed has none.
    const PhotoPointer known = makePhoto(QStringLiteral("known.jpg"));
    // Facts attached before the insert are written in the same call as the photo row.
    known->facts.read = true;
    known->facts.dateTaken = QDateTime(QDate(2019, 7, 14), QTime(18, 30, 5));
    known->facts.camera = QStringLiteral("Canon EOS 80D");
    known->facts.width = 6000;
    known->facts.height = 4000;
    known->facts.sha256 = QByteArray(32, '\x5a');
    const PhotoPointer old = makePhoto(QStringLiteral("old.jpg"));
    QVERIFY(catalogue()->insertFiles({known, old}));

    IQEncryptedFileList stored = catalogue()->allFiles();
    QCOMPARE(stored.size(), others + 2);
    QCOMPARE(namesOf(stored.mid(0, 2)), QStringList({"known.jpg", "old.jpg"}));
    QVERIFY(stored[0]->facts.read);
    QCOMPARE(stored[0]->facts.dateTaken, known->facts.dateTaken);
    QCOMPARE(stored[0]->facts.camera, known->facts.camera);
    QCOMPARE(QSize(stored[0]->facts.width, stored[0]->facts.height), QSize(6000, 4000));
    QVERIFY(!stored[1]->facts.read);
    // old.jpg was inserted without read facts, so it is the only photo still waiting for them.
    QCOMPARE(idsOf(catalogue()->filesWithoutFacts(10)), QList<int>({old->id}));
    // Looks the photo up by its SHA-256 digest; the result is a list of photo ids.
    QCOMPARE(catalogue()->photosWithHash(known->facts.sha256), QList<int>({known->id}));

    // The background read stores what it found, even nothing: the photo is not read again.
    old->facts.read = true;
    QVERIFY(catalogue()->setFilesFacts({old}));
    QVERIFY(catalogue()->filesWithoutFacts(10).isEmpty());
    QVERIFY(!catalogue()->lastOperationFailed());

    // A failed import batch leaves no facts behind, and deleting a photo takes its facts along.
    const PhotoPointer refused = makePhoto(QStringLiteral("refused.jpg"));
    refused->facts = known->facts;
    refused->facts.sha256 = QByteArray(32, '\x33');
    // Condition 1 refuses every facts insert, so the photo insert before it has to be rolled back
    // too.
    QVERIFY(refuseOn(QStringLiteral("photo_facts"), "INSERT", QStringLiteral("1")));
    QVERIFY(!catalogue()->insertFiles({refused}));
    // Dropped at once so the calls that follow are not refused.
    QVERIFY(execute(QStringLiteral("DROP TRIGGER refuse")));
    QVERIFY(catalogue()->photosWithHash(refused->facts.sha256).isEmpty());
    QVERIFY(catalogue()->deleteFiles({known}));
    // With 300 fillers there are 302 facts rows before the delete (fillers, known, old) and 301
    // after, that is others plus one; refused.jpg never left any.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM photo_facts")).toInt(), others + 1);
    QVERIFY(catalogue()->photosWithHash(known->facts.sha256).isEmpty());

    // A damaged or crafted date reads as no date.
    for (const char* damaged : {"2019-13-45T10:00:00", "2019-07-14 18:30:05", "2019-07-14T18:30",
                                "20x9-07-14T18:30:05", "garbage"}) {
        QVERIFY(execute(QStringLiteral("UPDATE photo_facts SET dateTaken = ? WHERE photoId = ?"),
                        {QString::fromLatin1(damaged), old->id}));
        // After known.jpg was deleted, old.jpg sorts first, so read.first() is the photo whose
        // date was just damaged.
        const IQEncryptedFileList read = catalogue()->allFiles();
        QVERIFY(!read.isEmpty());
        QVERIFY2(!read.first()->facts.dateTaken.isValid(), damaged);
    }
}

void TestDatabaseMgr::albumsOfFileListsOnlyItsAlbums()
{
    const IQEncryptedFileList files = {makePhoto(QStringLiteral("a.jpg")),
                                       makePhoto(QStringLiteral("b.jpg"))};
    QVERIFY(catalogue()->insertFiles(files));
    const int first = makeAlbum(QStringLiteral("First"));
    const int second = makeAlbum(QStringLiteral("Second"));
    // An album with no photos must not appear for any photo.
    makeAlbum(QStringLiteral("Empty"));
    QVERIFY(catalogue()->addFilesToAlbum(files, first));
    QVERIFY(catalogue()->addFilesToAlbum({files[1]}, second));

    // files[0] is only in First, files[1] in both albums.
    QCOMPARE(albumNamesOf(catalogue()->albumsOfFile(files[0]->id)), QStringList({"First"}));
    QCOMPARE(albumNamesOf(catalogue()->albumsOfFile(files[1]->id)),
             QStringList({"First", "Second"}));
    // An id with no row gives an empty list rather than a failure.
    QVERIFY(catalogue()->albumsOfFile(files[1]->id + 100).isEmpty());
}

// The Trash is a mark in the facts table: the photo's row, rating, album links and facts stay as
// they are while it is there, and it leaves only the album counts (the views filter the lists).
void TestDatabaseMgr::trashKeepsRatingLinksAndFacts()
{
    const IQEncryptedFileList files = importPhotos({"p0.jpg", "p1.jpg", "p2.jpg"});
    QCOMPARE(files.size(), 3);
    files[0]->facts.read = true;
    files[0]->facts.camera = QStringLiteral("Canon EOS 80D");
    QVERIFY(catalogue()->setFilesFacts({files[0]}));
    QVERIFY(catalogue()->setFilesRating({files[0]}, 1));
    const int album = makeAlbum(QStringLiteral("Album"));
    QVERIFY(catalogue()->addFilesToAlbum(files, album));
    // Two marks 90 seconds apart give a fixed newest-first order.
    const QDateTime first(QDate(2024, 3, 1), QTime(10, 0, 0));
    const QDateTime second = first.addSecs(90);

    // p0 has facts, p1 none yet; a photo without a row is passed over.
    const PhotoPointer stale = makePhoto(QStringLiteral("stale.jpg"));
    stale->id = files[2]->id + 1000;
    // stale's id has no row; the call still succeeds and creates no facts row for it, as checked
    // below.
    QVERIFY(catalogue()->setFilesTrashed({files[0], stale}, first));
    QVERIFY(catalogue()->setFilesTrashed({files[1]}, second));
    const IQEncryptedFileList trashed = catalogue()->trashedFiles();
    // Newest mark first: p1 (second) comes before p0 (first).
    QCOMPARE(namesOf(trashed), QStringList({"p1.jpg", "p0.jpg"}));
    QCOMPARE(trashed[0]->trashedAt, second);
    QCOMPARE(trashed[1]->trashedAt, first);
    // With a cut-off, only photos marked strictly before it are listed: before second gives p0,
    // before first gives nothing.
    QCOMPARE(namesOf(catalogue()->trashedFiles(second)), QStringList({"p0.jpg"}));
    QVERIFY(catalogue()->trashedFiles(first).isEmpty());
    QCOMPARE(catalogue()->trashedFileCount(), 2);
    QCOMPARE(
        scalar(QStringLiteral("SELECT COUNT(*) FROM photo_facts WHERE photoId = ?"), {stale->id})
            .toInt(),
        0);
    // Three photos linked, two of them in the Trash, so the album counts 1.
    QCOMPARE(catalogue()->albumPhotoCounts().value(album), 1);
    // The lists still hold every row, marked; facts read later keep the mark.
    const IQEncryptedFileList all = catalogue()->allFiles();
    QCOMPARE(namesOf(all), QStringList({"p0.jpg", "p1.jpg", "p2.jpg"}));
    QCOMPARE(all[0]->trashedAt, first);
    QVERIFY(!all[2]->trashedAt.isValid());
    // Storing facts again for p0 does not clear its Trash mark, so the count stays 2.
    QVERIFY(catalogue()->setFilesFacts({files[0]}));
    QCOMPARE(catalogue()->trashedFileCount(), 2);
    // The row made for p1's mark says its facts were never read.
    QCOMPARE(idsOf(catalogue()->filesWithoutFacts(10)), QList<int>({files[1]->id, files[2]->id}));

    // An invalid date takes the mark away, restoring both photos.
    QVERIFY(catalogue()->setFilesTrashed({files[0], files[1]}, QDateTime()));
    QVERIFY(catalogue()->trashedFiles().isEmpty());
    QCOMPARE(catalogue()->trashedFileCount(), 0);
    // Restored photos count in the album again: 3.
    QCOMPARE(catalogue()->albumPhotoCounts().value(album), 3);
    QCOMPARE(namesOf(catalogue()->favoriteFiles()), QStringList({"p0.jpg"}));
    QCOMPARE(namesOf(catalogue()->albumFiles(album)), QStringList({"p0.jpg", "p1.jpg", "p2.jpg"}));
    // value(0) gives an empty pointer on an empty list, which the QVERIFY below catches before
    // dereferencing.
    const PhotoPointer back = catalogue()->allFiles().value(0);
    QVERIFY(back && back->facts.read && !back->trashedAt.isValid());
    QCOMPARE(back->facts.camera, QStringLiteral("Canon EOS 80D"));
    QVERIFY(!catalogue()->lastOperationFailed());
}

void TestDatabaseMgr::photoFieldsSurvive_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDateTime>("modified");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("format");

    // Non-ASCII name and a time with milliseconds, which must be dropped.
    QTest::newRow("winter, with milliseconds") << QStringLiteral("Kühe am Strand.jpg")
                                               << QDateTime(QDate(2019, 1, 7), QTime(8, 9, 10, 987))
                                               << qint64(123456) << QStringLiteral("jpeg");
    // Zero size and an empty format must read back as zero and empty.
    QTest::newRow("summer, unknown format")
        << QStringLiteral("notes.txt") << QDateTime(QDate(2022, 7, 30), QTime(23, 59, 59, 1))
        << qint64(0) << QString();
    // A date past the 32-bit second limit and 5 GiB, 5368709120 bytes, beyond any 32-bit integer.
    QTest::newRow("after 2038, over 4 GiB")
        << QStringLiteral("panorama.png") << QDateTime(QDate(2040, 2, 29), QTime(12, 0, 0))
        << qint64(5) * 1024 * 1024 * 1024 << QStringLiteral("png");
}

void TestDatabaseMgr::photoFieldsSurvive()
{
    QFETCH(QString, name);
    QFETCH(QDateTime, modified);
    QFETCH(qint64, size);
    QFETCH(QString, format);

    PhotoPointer file = makePhoto(name);
    file->fileModificationDate = modified;
    file->fileSize = size;
    file->fileUTI = format;
    QVERIFY(catalogue()->insertFiles({file}));

    const IQEncryptedFileList stored = catalogue()->allFiles();
    QCOMPARE(stored.size(), 1);
    const PhotoPointer back = stored.first();
    // Reading builds new objects, not the ones that were inserted.
    QVERIFY(back != file);
    QCOMPARE(back->id, file->id);
    QCOMPARE(back->fileDisplayName, name);
    // Milliseconds are cut off: 08:09:10.987 reads back as 08:09:10.000.
    QCOMPARE(back->fileModificationDate, modified.addMSecs(-modified.time().msec()));
    // Dates are read back in local time.
    QCOMPARE(back->fileModificationDate.timeSpec(), Qt::LocalTime);
    // A new photo starts unrated.
    QCOMPARE(back->fileRating, 0);
    QCOMPARE(back->fileSize, size);
    QCOMPARE(back->fileUTI, format);
    QCOMPARE(back->filePath, file->filePath);
    QCOMPARE(back->fileThumbnail, file->fileThumbnail);
    // Every read makes new objects with a run-time identity of their own.
    QVERIFY(!back->uuid.isEmpty());
    QVERIFY(catalogue()->allFiles().first()->uuid != back->uuid);
}

void TestDatabaseMgr::photoListsSortByteWise()
{
    // Mixed case, an underscore and an accented letter, given in no particular order.
    const QStringList names = {"b.jpg", "É.jpg", "a.jpg", "Z.jpg", "_x.jpg", "B.jpg", "A.jpg"};
    const IQEncryptedFileList files = importPhotos(names);
    QCOMPARE(files.size(), names.size());
    const int album = makeAlbum(QStringLiteral("All"));
    QVERIFY(catalogue()->addFilesToAlbum(files, album));
    QVERIFY(catalogue()->setFilesRating(files, 1));

    // UTF-8 byte order: upper case, then '_', then lower case, then accented letters.
    const QStringList expected = {"A.jpg", "B.jpg", "Z.jpg", "_x.jpg", "a.jpg", "b.jpg", "É.jpg"};
    // allFiles, favoriteFiles and albumFiles all sort the same way: by bytes A 0x41, Z 0x5A, _
    // 0x5F, a 0x61, and É as 0xC3 0x89 in UTF-8.
    QCOMPARE(namesOf(catalogue()->allFiles()), expected);
    QCOMPARE(namesOf(catalogue()->favoriteFiles()), expected);
    QCOMPARE(namesOf(catalogue()->albumFiles(album)), expected);
}

void TestDatabaseMgr::albumsRoundTrip()
{
    // Brackets the insert so the creation date, stored in whole seconds, must fall between the two
    // readings.
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    QVERIFY(catalogue()->insertAlbum(QStringLiteral("Holidays")));
    const qint64 after = QDateTime::currentSecsSinceEpoch();

    const AlbumPointer album = catalogue()->albumByName(QStringLiteral("Holidays"));
    QVERIFY(album);
    QVERIFY(album->id > 0);
    QCOMPARE(album->albumName, QStringLiteral("Holidays"));
    QVERIFY(album->albumPassword.isEmpty());
    QCOMPARE(album->albumCreationDate.time().msec(), 0);
    QVERIFY(album->albumCreationDate.toSecsSinceEpoch() >= before);
    QVERIFY(album->albumCreationDate.toSecsSinceEpoch() <= after);
    // Name lookup is exact; a prefix does not match.
    QVERIFY(!catalogue()->albumByName(QStringLiteral("Holiday")));

    // Oldest first, whatever order the rows were written in.
    const struct
    {
        const char* name;
        qint64 created;
    } older[] = {{"middle", 1500000000}, {"newest", 2000000000}, {"oldest", 1000000000}};
    // Rows written directly with fixed creation times in seconds, out of order.
    for (const auto& row : older) {
        QVERIFY(execute(QStringLiteral("INSERT INTO encrypted_album_entity(albumName, "
                                       "albumCreationDate, albumPassword) VALUES(?, ?, '')"),
                        {QLatin1String(row.name), row.created}));
    }
    const QList<AlbumPointer> albums = catalogue()->albums();
    // Sorted by creation time: 1000000000, 1500000000, then Holidays at the current time, then
    // 2000000000, which is still ahead.
    QCOMPARE(albumNamesOf(albums), QStringList({"oldest", "middle", "Holidays", "newest"}));
    QCOMPARE(albums.first()->albumCreationDate,
             QDateTime::fromSecsSinceEpoch(1000000000, Qt::LocalTime));
    // The album made through the manager sits third and keeps its id.
    QCOMPARE(albums.at(2)->id, album->id);
}

void TestDatabaseMgr::albumNamesAreCaseSensitive()
{
    // Names differing only in case make two separate albums with different ids.
    const int trips = makeAlbum(QStringLiteral("Trips"));
    const int lowerTrips = makeAlbum(QStringLiteral("trips"));
    QVERIFY(trips > 0 && lowerTrips > 0 && trips != lowerTrips);
    QVERIFY(!catalogue()->albumByName(QStringLiteral("TRIPS")));

    // Renaming keeps the id and touches only the album whose name matches exactly.
    QVERIFY(catalogue()->renameAlbum(QStringLiteral("Trips"), QStringLiteral("Travel")));
    const AlbumPointer travel = catalogue()->albumByName(QStringLiteral("Travel"));
    QVERIFY(travel);
    QCOMPARE(travel->id, trips);
    QVERIFY(!catalogue()->albumByName(QStringLiteral("Trips")));
    const AlbumPointer untouched = catalogue()->albumByName(QStringLiteral("trips"));
    QVERIFY(untouched);
    QCOMPARE(untouched->id, lowerTrips);
    QCOMPARE(albumNamesOf(catalogue()->albums()).size(), 2);
}

void TestDatabaseMgr::addFilesToAlbumLinksEachPhotoOnce_data()
{
    QTest::addColumn<QList<int>>("firstCall");
    QTest::addColumn<QList<int>>("secondCall");

    // Duplicates inside one call, the same list twice, and overlapping calls; the empty second
    // list must also succeed.
    QTest::newRow("same photo twice in one call") << QList<int>{0, 0, 1, 0} << QList<int>{};
    QTest::newRow("the same list twice") << QList<int>{0, 1} << QList<int>{0, 1};
    QTest::newRow("overlapping calls") << QList<int>{1} << QList<int>{1, 0, 1};
}

void TestDatabaseMgr::addFilesToAlbumLinksEachPhotoOnce()
{
    QFETCH(QList<int>, firstCall);
    QFETCH(QList<int>, secondCall);

    const IQEncryptedFileList files = importPhotos({"one.jpg", "two.jpg"});
    QCOMPARE(files.size(), 2);
    const int album = makeAlbum(QStringLiteral("Best"));
    // Two calls on the same album; each must succeed, even when its list is empty.
    for (const QList<int>& call : {firstCall, secondCall}) {
        IQEncryptedFileList chosen;
        for (int index : call)
            chosen.append(files.at(index));
        QVERIFY(catalogue()->addFilesToAlbum(chosen, album));
    }

    // Exactly one link per photo, whatever the repeats.
    QCOMPARE(linkCount(album, files[0]->id), 1);
    QCOMPARE(linkCount(album, files[1]->id), 1);
    QCOMPARE(namesOf(catalogue()->albumFiles(album)), QStringList({"one.jpg", "two.jpg"}));
}

void TestDatabaseMgr::albumFilesCarryThePhotoIds()
{
    const IQEncryptedFileList files = importPhotos({"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg"});
    QCOMPARE(files.size(), 4);
    const int other = makeAlbum(QStringLiteral("Other"));
    const int album = makeAlbum(QStringLiteral("Chosen"));
    // Links made in this order get ids that differ from the ids of the photos they point at.
    QVERIFY(catalogue()->addFilesToAlbum({files[3], files[2], files[1]}, other));
    QVERIFY(catalogue()->addFilesToAlbum({files[3], files[0]}, album));

    const IQEncryptedFileList inAlbum = catalogue()->albumFiles(album);
    // Sorted by photo name, not by the order the links were made.
    QCOMPARE(namesOf(inAlbum), QStringList({"p0.jpg", "p3.jpg"}));
    QCOMPARE(idsOf(inAlbum), QList<int>({files[0]->id, files[3]->id}));
    for (const auto& file : inAlbum) {
        const int linkId = scalar(QStringLiteral("SELECT id FROM encrypted_album_file_entity "
                                                 "WHERE albumId = ? AND fileId = ?"),
                                  {album, file->id})
                               .toInt();
        // Each photo's id differs from its link's id, so the listed ids can only be photo ids.
        QVERIFY(linkId != file->id);
    }
    // The listed rows carry the photo's own vault path.
    QCOMPARE(inAlbum.last()->filePath, files[3]->filePath);
}

void TestDatabaseMgr::removeFilesFromAlbumKeepsOtherLinks()
{
    const IQEncryptedFileList files = importPhotos({"p0.jpg", "p1.jpg", "p2.jpg"});
    QCOMPARE(files.size(), 3);
    const int first = makeAlbum(QStringLiteral("First"));
    const int second = makeAlbum(QStringLiteral("Second"));
    QVERIFY(catalogue()->addFilesToAlbum(files, first));
    QVERIFY(catalogue()->addFilesToAlbum(files, second));

    // Only the links of First go; Second and the photo rows stay.
    QVERIFY(catalogue()->removeFilesFromAlbum({files[0], files[1]}, first));
    QCOMPARE(namesOf(catalogue()->albumFiles(first)), QStringList({"p2.jpg"}));
    QCOMPARE(namesOf(catalogue()->albumFiles(second)), QStringList({"p0.jpg", "p1.jpg", "p2.jpg"}));
    QCOMPARE(catalogue()->allFiles().size(), 3);
    for (const auto& file : files)
        QVERIFY(vaultFilesExist(file));
}

void TestDatabaseMgr::deleteAlbumsKeepsThePhotos_data()
{
    QTest::addColumn<QList<int>>("deleted");
    QTest::addColumn<QStringList>("remaining");

    // Indices into A, B and C; "all" lists them in reverse order to show the order does not
    // matter.
    QTest::newRow("one") << QList<int>{1} << QStringList({"A", "C"});
    QTest::newRow("several") << QList<int>{0, 2} << QStringList({"B"});
    QTest::newRow("all") << QList<int>{2, 1, 0} << QStringList();
}

void TestDatabaseMgr::deleteAlbumsKeepsThePhotos()
{
    QFETCH(QList<int>, deleted);
    QFETCH(QStringList, remaining);

    const IQEncryptedFileList files = importPhotos({"p0.jpg", "p1.jpg"});
    QCOMPARE(files.size(), 2);
    QList<int> albums;
    for (const char* name : {"A", "B", "C"}) {
        // Distinct creation dates keep the album order defined.
        albums.append(makeAlbum(QLatin1String(name)));
        // Albums made in the same second would tie; this sets A, B and C to 1600000001, 1600000002
        // and 1600000003.
        QVERIFY(execute(QStringLiteral("UPDATE encrypted_album_entity SET albumCreationDate = ? "
                                       "WHERE id = ?"),
                        {1600000000 + albums.size(), albums.last()}));
        QVERIFY(catalogue()->addFilesToAlbum(files, albums.last()));
    }

    QList<int> ids;
    for (int index : deleted)
        ids.append(albums.at(index));
    QVERIFY(catalogue()->deleteAlbums(ids));

    QCOMPARE(albumNamesOf(catalogue()->albums()), remaining);
    // A deleted album lists no photos and leaves no link rows behind.
    for (int id : ids) {
        QVERIFY(catalogue()->albumFiles(id).isEmpty());
        QCOMPARE(linkCount(id, files[0]->id) + linkCount(id, files[1]->id), 0);
    }
    // Albums that stay keep both of their photos.
    for (const QString& name : remaining) {
        const AlbumPointer album = catalogue()->albumByName(name);
        QVERIFY(album);
        QCOMPARE(namesOf(catalogue()->albumFiles(album->id)), QStringList({"p0.jpg", "p1.jpg"}));
    }
    QCOMPARE(namesOf(catalogue()->allFiles()), QStringList({"p0.jpg", "p1.jpg"}));
    for (const auto& file : files)
        QVERIFY(vaultFilesExist(file));
}

void TestDatabaseMgr::favoritesRoundTrip()
{
    const IQEncryptedFileList files = importPhotos({"p0.jpg", "p1.jpg", "p2.jpg", "p3.jpg"});
    QCOMPARE(files.size(), 4);
    QVERIFY(catalogue()->favoriteFiles().isEmpty());

    // Rating 1 marks a favorite; the order of the given list has no effect on the sorted result.
    QVERIFY(catalogue()->setFilesRating({files[3], files[1]}, 1));
    const IQEncryptedFileList favorites = catalogue()->favoriteFiles();
    QCOMPARE(namesOf(favorites), QStringList({"p1.jpg", "p3.jpg"}));
    QCOMPARE(favorites.first()->fileRating, 1);
    QList<int> ratings;
    for (const auto& file : catalogue()->allFiles())
        ratings.append(file->fileRating);
    // By name, p0 to p3: only p1 and p3 are rated.
    QCOMPARE(ratings, QList<int>({0, 1, 0, 1}));

    // Setting the rating back to 0 removes the favorites but keeps every row.
    QVERIFY(catalogue()->setFilesRating({files[3], files[1]}, 0));
    QVERIFY(catalogue()->favoriteFiles().isEmpty());
    QCOMPARE(catalogue()->allFiles().size(), 4);
}

void TestDatabaseMgr::deleteFilesRemovesRowsLinksAndFiles()
{
    const IQEncryptedFileList files = importPhotos({"p0.jpg", "p1.jpg", "p2.jpg"});
    QCOMPARE(files.size(), 3);
    const int first = makeAlbum(QStringLiteral("First"));
    const int second = makeAlbum(QStringLiteral("Second"));
    QVERIFY(catalogue()->addFilesToAlbum({files[0], files[1]}, first));
    QVERIFY(catalogue()->addFilesToAlbum({files[0], files[2]}, second));
    QVERIFY(catalogue()->setFilesRating({files[0]}, 1));

    // files[0] is in both albums and rated, files[1] in First only.
    QVERIFY(catalogue()->deleteFiles({files[0], files[1]}));

    QCOMPARE(namesOf(catalogue()->allFiles()), QStringList({"p2.jpg"}));
    QVERIFY(catalogue()->favoriteFiles().isEmpty());
    QVERIFY(catalogue()->albumFiles(first).isEmpty());
    QCOMPARE(namesOf(catalogue()->albumFiles(second)), QStringList({"p2.jpg"}));
    // No link row is left for either deleted photo, in any album.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM encrypted_album_file_entity WHERE "
                                   "fileId IN (?, ?)"),
                    {files[0]->id, files[1]->id})
                 .toInt(),
             0);
    // The deleted photos' vault files are gone; p2's stay.
    QVERIFY(vaultFilesGone(files[0]));
    QVERIFY(vaultFilesGone(files[1]));
    QVERIFY(vaultFilesExist(files[2]));
    // Listed while the deletion was in flight, and no longer once it is done.
    QVERIFY(IQVaultJournal::names().isEmpty());
}

void TestDatabaseMgr::deleteFilesKeepsFilesOfUnknownRows()
{
    const IQEncryptedFileList stored = importPhotos({"kept.jpg"});
    QCOMPARE(stored.size(), 1);
    // A photo that never reached the catalogue, and one whose row is already gone.
    const PhotoPointer neverStored = makePhoto(QStringLiteral("new.jpg"));
    const PhotoPointer stale = makePhoto(QStringLiteral("stale.jpg"));
    // AUTOINCREMENT never reuses ids, so this id has no row.
    stale->id = stored.first()->id + 1000;

    // The call succeeds, but vault files go only with rows that were actually deleted.
    QVERIFY(catalogue()->deleteFiles({neverStored, stale}));
    QVERIFY(vaultFilesExist(neverStored));
    QVERIFY(vaultFilesExist(stale));
    QCOMPARE(namesOf(catalogue()->allFiles()), QStringList({"kept.jpg"}));
    QVERIFY(vaultFilesExist(stored.first()));
}

void TestDatabaseMgr::deleteFilesKeepsFilesWhenRowsStay_data()
{
    QTest::addColumn<CatalogueLock::Kind>("lock");

    // Either way the batch is rolled back whole and reported as failed.
    QTest::newRow("statements fail") << CatalogueLock::Writing;
    QTest::newRow("commit fails") << CatalogueLock::Reading;
}

void TestDatabaseMgr::deleteFilesKeepsFilesWhenRowsStay()
{
    QFETCH(CatalogueLock::Kind, lock);

    const IQEncryptedFileList files = importPhotos({"p0.jpg", "p1.jpg"});
    QCOMPARE(files.size(), 2);
    const int album = makeAlbum(QStringLiteral("Album"));
    QVERIFY(catalogue()->addFilesToAlbum(files, album));
    {
        // blocker lives only within these braces; the retry after them runs without it.
        CatalogueLock blocker(lock);
        QVERIFY(blocker.held);
        QVERIFY(!catalogue()->deleteFiles(files));
        QVERIFY(catalogue()->lastOperationFailed());
        // The failure is both flagged and described.
        QVERIFY(!catalogue()->lastErrorText().isEmpty());
    }
    // Rows, links and vault files are all as before the failed call.
    QCOMPARE(namesOf(catalogue()->allFiles()), QStringList({"p0.jpg", "p1.jpg"}));
    QCOMPARE(namesOf(catalogue()->albumFiles(album)), QStringList({"p0.jpg", "p1.jpg"}));
    for (const auto& file : files)
        QVERIFY(vaultFilesExist(file));

    // No transaction was left open: the same deletion now goes through.
    QVERIFY(catalogue()->deleteFiles(files));
    QVERIFY(catalogue()->allFiles().isEmpty());
    for (const auto& file : files)
        QVERIFY(vaultFilesGone(file));
}

void TestDatabaseMgr::failedInsertLeavesNoIds()
{
    IQEncryptedFileList files = {makePhoto(QStringLiteral("p0.jpg")),
                                 makePhoto(QStringLiteral("p1.jpg"))};
    {
        CatalogueLock blocker(CatalogueLock::Reading);
        QVERIFY(blocker.held);
        // The commit fails, so the whole insert is rolled back.
        QVERIFY(!catalogue()->insertFiles(files));
    }
    // Ids stay 0, so no object claims a row that was never written.
    QCOMPARE(idsOf(files), QList<int>({0, 0}));
    QVERIFY(catalogue()->allFiles().isEmpty());

    // The same objects can be inserted again.
    QVERIFY(catalogue()->insertFiles(files));
    // The ids written back match the stored rows, listed by name as p0, p1.
    QCOMPARE(idsOf(catalogue()->allFiles()), idsOf(files));
    QVERIFY(!idsOf(files).contains(0));
}

void TestDatabaseMgr::insertIntoNamedAlbums()
{
    const int trips = makeAlbum(QStringLiteral("Trips"));
    const IQEncryptedFileList files = {
        makePhoto(QStringLiteral("a.jpg")), makePhoto(QStringLiteral("b.jpg")),
        makePhoto(QStringLiteral("c.jpg")), makePhoto(QStringLiteral("d.jpg"))};
    // An album of the name is reused, a missing one is made once, an empty name means none;
    // names are matched exactly.
    QVERIFY(catalogue()->insertFiles(files, {QStringLiteral("Trips"), QStringLiteral("trips"),
                                             QString(), QStringLiteral("trips")}));
    // Only one lower-case trips album was made although the name came twice.
    QCOMPARE(albumNamesOf(catalogue()->albums()), QStringList({"Trips", "trips"}));
    QCOMPARE(namesOf(catalogue()->albumFiles(trips)), QStringList({"a.jpg"}));
    QCOMPARE(namesOf(catalogue()->albumFiles(catalogue()->albumByName("trips")->id)),
             QStringList({"b.jpg", "d.jpg"}));
    QCOMPARE(namesOf(catalogue()->allFiles()), QStringList({"a.jpg", "b.jpg", "c.jpg", "d.jpg"}));
}

void TestDatabaseMgr::factsComeWithListsOfEverySize_data()
{
    QTest::addColumn<int>("count");
    // Ten photos stay below the size at which facts are looked up one by one.
    QTest::newRow("a few") << 10;
    // Beyond the lists whose facts are looked up photo by photo.
    QTest::newRow("many") << 1500;
}

void TestDatabaseMgr::factsComeWithListsOfEverySize()
{
    QFETCH(int, count);
    // Every other photo has its facts; the rows name no files, which the catalogue never reads.
    IQEncryptedFileList photos;
    // IMG_00000 style names sort in list order, so stored[i] is photos[i]; even indices have
    // facts, with cameras Camera 0 to Camera 6.
    for (int i = 0; i < count; ++i) {
        auto photo = std::make_shared<IQEncryptedFile>();
        photo->fileDisplayName = QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        photo->facts.read = i % 2 == 0;
        if (photo->facts.read)
            photo->facts.camera = QStringLiteral("Camera %1").arg(i % 7);
        photos << photo;
    }
    // Rows without vault files; the catalogue never opens them here.
    QVERIFY(catalogue()->insertFiles(photos));
    const IQEncryptedFileList stored = catalogue()->allFiles();
    QCOMPARE(stored.size(), count);
    for (int i = 0; i < count; ++i) {
        QCOMPARE(stored[i]->facts.read, i % 2 == 0);
        QCOMPARE(stored[i]->facts.camera, photos[i]->facts.camera);
    }

    // Without facts, batch by batch: each batch after the last photo of the one before.
    const IQEncryptedFileList first = catalogue()->filesWithoutFacts(3);
    QCOMPARE(idsOf(first), (QList<int>{photos[1]->id, photos[3]->id, photos[5]->id}));
    // The second argument is the last id already seen; after index 5 comes index 7.
    QCOMPARE(idsOf(catalogue()->filesWithoutFacts(1, first.last()->id)), QList<int>{photos[7]->id});
    // Past the last photo nothing is left.
    QVERIFY(catalogue()->filesWithoutFacts(10, photos.last()->id).isEmpty());
    // Half the photos have no facts: 5 of 10, or 750 of 1500.
    QCOMPARE(catalogue()->filesWithoutFacts(count).size(), count / 2);
}

void TestDatabaseMgr::batchesLandWholeOrNotAtAll_data()
{
    QTest::addColumn<Batch>("batch");
    QTest::newRow("insertFiles") << Batch::Insert;
    QTest::newRow("insertFiles into albums") << Batch::InsertIntoAlbums;
    QTest::newRow("setFilesRating") << Batch::Rating;
    QTest::newRow("addFilesToAlbum") << Batch::AddToAlbum;
    QTest::newRow("removeFilesFromAlbum") << Batch::RemoveFromAlbum;
    QTest::newRow("deleteFiles") << Batch::DeletePhotos;
    QTest::newRow("deleteAlbums") << Batch::DeleteAlbums;
    QTest::newRow("setFilesTrashed") << Batch::Trash;
    QTest::newRow("setFilesTrashed, restore") << Batch::Restore;
}

// The first element's statement succeeds, the second's is refused: nothing of the batch may
// stay, and the call must say it failed.
void TestDatabaseMgr::batchesLandWholeOrNotAtAll()
{
    QFETCH(Batch, batch);
    // Two photos, both linked to First; Second stays empty, so any link that lands there shows.
    const IQEncryptedFileList files = importPhotos({"p0.jpg", "p1.jpg"});
    QCOMPARE(files.size(), 2);
    const int first = makeAlbum(QStringLiteral("First"));
    const int second = makeAlbum(QStringLiteral("Second"));
    QVERIFY(catalogue()->addFilesToAlbum(files, first));
    const QString photos = QStringLiteral("encrypted_file_entity");
    const QString links = QStringLiteral("encrypted_album_file_entity");
    // OLD names the existing row, so this condition serves for both UPDATE and DELETE of the
    // second photo.
    const QString secondPhoto = QStringLiteral("OLD.id = %1").arg(files[1]->id);
    const QString facts = QStringLiteral("photo_facts");
    const QDateTime trashedAt(QDate(2024, 3, 1), QTime(10, 0, 0));
    // For Restore both photos must already be in the Trash, so that taking the mark away has
    // something to undo.
    if (batch == Batch::Restore)
        QVERIFY(catalogue()->setFilesTrashed(files, trashedAt));
    // Empty for every batch but Restore, where it holds both photos.
    const QStringList trashedBefore = namesOf(catalogue()->trashedFiles());

    bool result = true;
    IQEncryptedFileList fresh;
    switch (batch) {
    case Batch::Insert:
        // The first new photo's insert succeeds and the second's is refused, so the first has to
        // vanish too.
        fresh = {makePhoto(QStringLiteral("n0.jpg")), makePhoto(QStringLiteral("n1.jpg"))};
        QVERIFY(refuseOn(photos, "INSERT", QStringLiteral("NEW.fileDisplayName = 'n1.jpg'")));
        result = catalogue()->insertFiles(fresh);
        // A failed insert leaves no ids behind in the objects.
        QCOMPARE(idsOf(fresh), QList<int>({0, 0}));
        break;
    case Batch::InsertIntoAlbums:
        // The second photo's link is refused after a new album was made for the first.
        fresh = {makePhoto(QStringLiteral("n0.jpg")), makePhoto(QStringLiteral("n1.jpg"))};
        // n0 goes to a new album called Brand new, n1 to Second; the check on albums below shows
        // Brand new was rolled back too.
        QVERIFY(refuseOn(links, "INSERT", QStringLiteral("NEW.albumId = %1").arg(second)));
        result = catalogue()->insertFiles(fresh,
                                          {QStringLiteral("Brand new"), QStringLiteral("Second")});
        QCOMPARE(idsOf(fresh), QList<int>({0, 0}));
        break;
    case Batch::Rating:
        // The rating of the first photo changes, the second is refused.
        QVERIFY(refuseOn(photos, "UPDATE", secondPhoto));
        result = catalogue()->setFilesRating(files, 1);
        break;
    case Batch::AddToAlbum:
        // Links to Second: the first photo's goes in, the second's is refused.
        QVERIFY(refuseOn(links, "INSERT", QStringLiteral("NEW.fileId = %1").arg(files[1]->id)));
        result = catalogue()->addFilesToAlbum(files, second);
        break;
    case Batch::RemoveFromAlbum:
        // The first photo's link to First is removed, the second's removal is refused.
        QVERIFY(refuseOn(links, "DELETE", QStringLiteral("OLD.fileId = %1").arg(files[1]->id)));
        result = catalogue()->removeFilesFromAlbum(files, first);
        break;
    case Batch::DeletePhotos:
        // The second photo's row cannot be deleted, so the first row and its files must stay.
        QVERIFY(refuseOn(photos, "DELETE", secondPhoto));
        result = catalogue()->deleteFiles(files);
        break;
    case Batch::DeleteAlbums:
        QVERIFY(refuseOn(QStringLiteral("encrypted_album_entity"), "DELETE",
                         QStringLiteral("OLD.id = %1").arg(second)));
        // First goes, Second is refused, so First and its links must come back.
        result = catalogue()->deleteAlbums({first, second});
        break;
    case Batch::Trash:
        // Both photos have no facts row yet, so marking them inserts facts rows; the second's
        // insert is refused.
        QVERIFY(refuseOn(facts, "INSERT", QStringLiteral("NEW.photoId = %1").arg(files[1]->id)));
        result = catalogue()->setFilesTrashed(files, trashedAt);
        break;
    case Batch::Restore:
        // After the marks above, restoring updates facts rows; the second's update is refused.
        QVERIFY(refuseOn(facts, "UPDATE", QStringLiteral("OLD.photoId = %1").arg(files[1]->id)));
        result = catalogue()->setFilesTrashed(files, QDateTime());
        break;
    }
    // Dropped before any check so the call below that starts clean is not refused too; temp names
    // the schema of the trigger.
    QVERIFY(execute(QStringLiteral("DROP TRIGGER temp.refuse")));

    // The call reports failure, and nothing of any batch is left.
    QVERIFY(!result);
    QVERIFY(catalogue()->lastOperationFailed());
    QCOMPARE(namesOf(catalogue()->allFiles()), QStringList({"p0.jpg", "p1.jpg"}));
    QVERIFY(catalogue()->favoriteFiles().isEmpty());
    QCOMPARE(namesOf(catalogue()->albumFiles(first)), QStringList({"p0.jpg", "p1.jpg"}));
    QVERIFY(catalogue()->albumFiles(second).isEmpty());
    QCOMPARE(albumNamesOf(catalogue()->albums()), QStringList({"First", "Second"}));
    QCOMPARE(namesOf(catalogue()->trashedFiles()), trashedBefore);
    for (const auto& file : files)
        QVERIFY(vaultFilesExist(file));
    // The next call starts clean: no transaction was left open and the failure is forgotten.
    QVERIFY(catalogue()->setFilesRating(files, 1));
    QVERIFY(!catalogue()->lastOperationFailed());
    QVERIFY(catalogue()->lastErrorText().isEmpty());
}

void TestDatabaseMgr::rowsNamingFilesOutsideTheVault_data()
{
    QTest::addColumn<QString>("kind");
    // Four ways for a stored path to name files outside the vault directories.
    QTest::newRow("absolute path elsewhere") << QStringLiteral("absolute");
    QTest::newRow("dot-dot out of the vault") << QStringLiteral("dotdot");
    QTest::newRow("relative to the working directory") << QStringLiteral("relative");
    QTest::newRow("link in the vault") << QStringLiteral("link");
}

// A row is untrusted input: whatever it names outside the vault is neither read nor removed.
void TestDatabaseMgr::rowsNamingFilesOutsideTheVault()
{
    QFETCH(QString, kind);
    // Outside the vault; its two files must still be there after the delete.
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString name = QUuid::createUuid().toString();
    const QString victim = elsewhere.filePath(name + QStringLiteral(".TFO"));
    const QString victimThumbnail = elsewhere.filePath(name + QStringLiteral(".TFT"));
    for (const QString& path : {victim, victimThumbnail}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(1024, 'v'));
    }

    PhotoPointer photo = makePhoto(QStringLiteral("crafted.jpg"));
    const QString tfo = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO"));
    const QString tft = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT"));
    // The files makePhoto wrote are removed since the paths are replaced below.
    QFile::remove(photo->filePath);
    QFile::remove(photo->fileThumbnail);
    if (kind == QLatin1String("absolute")) {
        photo->filePath = victim;
        photo->fileThumbnail = victimThumbnail;
    } else if (kind == QLatin1String("dotdot")) {
        // Starts inside the vault directory, climbs three levels, then walks down to the file in
        // elsewhere.
        photo->filePath = tfo + QStringLiteral("/../../../") +
                          QDir(tfo + QStringLiteral("/../../..")).relativeFilePath(victim);
        photo->fileThumbnail =
            tft + QStringLiteral("/../../../") +
            QDir(tft + QStringLiteral("/../../..")).relativeFilePath(victimThumbnail);
    } else if (kind == QLatin1String("relative")) {
        // A bare file name then resolves to the file in elsewhere; the working directory is set
        // back to home at the end.
        QDir::setCurrent(elsewhere.path());
        photo->filePath = QFileInfo(victim).fileName();
        photo->fileThumbnail = QFileInfo(victimThumbnail).fileName();
    } else {
        // Paths inside the vault, but symbolic links to the files outside it.
        photo->filePath = tfo + QLatin1Char('/') + name + QStringLiteral(".TFO");
        photo->fileThumbnail = tft + QLatin1Char('/') + name + QStringLiteral(".TFT");
        QVERIFY(QFile::link(victim, photo->filePath));
        QVERIFY(QFile::link(victimThumbnail, photo->fileThumbnail));
    }
    // The catalogue accepts the row as it is; the checks apply when it is read and deleted.
    QVERIFY(catalogue()->insertFiles({photo}));
    const PhotoPointer row = catalogue()->allFiles().value(0);
    QVERIFY(row);

    // Neither thumbnail nor image is read through any of these paths.
    QVERIFY(row->thumbnail(120, 120).isNull());
    QVERIFY(row->image().isNull());
    // The row goes, the outside files stay, and the row is reported as one damaged file.
    QVERIFY(catalogue()->deleteFiles({row}));
    QVERIFY(catalogue()->allFiles().isEmpty());
    QCOMPARE(catalogue()->lastDamagedFiles().size(), 1);
    QVERIFY(QFileInfo(victim).isFile());
    QVERIFY(QFileInfo(victimThumbnail).isFile());
    QDir::setCurrent(QDir::homePath());
    // Removes the links of the link case; for the other cases no such file exists.
    QFile::remove(tfo + QLatin1Char('/') + name + QStringLiteral(".TFO"));
    QFile::remove(tft + QLatin1Char('/') + name + QStringLiteral(".TFT"));
}

// A list read straight through SQLite that meets a damaged page half-way fails as a whole, with
// the damage named: never a shorter list passed off as the library.
void TestDatabaseMgr::listCutByADamagedPageFailsWhole()
{
    IQEncryptedFileList files;
    for (int i = 0; i < 300; ++i) {
        // About 205 characters per name, so 300 rows fill many pages.
        auto photo = makePhoto(QStringLiteral("%1 ").arg(i) + QString(200, QLatin1Char('n')));
        files.append(photo);
    }
    QVERIFY(catalogue()->insertFiles(files));
    // A copy of its own in the sandbox, damaged in the middle of the photos' pages.
    QTemporaryDir copies;
    QVERIFY(copies.isValid());
    const QString copy = copies.filePath(QStringLiteral("damaged.database"));
    // VACUUM INTO writes a separate copy, so the damage never reaches the catalogue the other
    // tests use.
    QSqlQuery vacuum(QSqlDatabase::database());
    QVERIFY2(vacuum.exec(QStringLiteral("VACUUM INTO '%1'").arg(copy)),
             qPrintable(vacuum.lastError().text()));
    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Assumes 4096-byte pages; more than ten of them puts the middle page among the photo rows.
    const qint64 pages = file.size() / 4096;
    QVERIFY(pages > 10);
    QVERIFY(file.seek(pages / 2 * 4096));
    // One whole page overwritten with 0xFF bytes.
    QVERIFY(file.write(QByteArray(4096, '\xff')) == 4096);
    file.close();

    IQCatalogueConnection connection(copy);
    QVERIFY(connection.open());
    // A second manager built on the copy's connection, apart from the singleton.
    IQDatabaseMgr damaged(connection.database());
    QVERIFY(damaged.allFiles().isEmpty());
    QVERIFY(damaged.lastOperationFailed());
    // Compared with the text the manager gives for a statement error with native code "11".
    QCOMPARE(damaged.lastErrorText(),
             IQDatabaseMgr::errorText(
                 QSqlError(QString(), QString(), QSqlError::StatementError, QStringLiteral("11"))));
}

void TestDatabaseMgr::longListsLeaveNoScratchFile()
{
    // SQLite sorts a list too long for its memory through a scratch file, which the sandbox
    // sends to a folder of its own: watched, since SQLite unlinks it as soon as it is made.
    const QByteArray scratch = qgetenv("SQLITE_TMPDIR");
    QVERIFY(QFileInfo(QFile::decodeName(scratch)).isDir());
    // Non-blocking, so the read at the end answers at once.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    // Closes the descriptor on every way out, including a failed QVERIFY.
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    // IN_CREATE queues an event for any file made in the directory, even one unlinked at once.
    QVERIFY(inotify_add_watch(watch, scratch.constData(), IN_CREATE) >= 0);

    // Some megabytes of rows, as a library of several thousand photos has.
    IQEncryptedFileList files;
    // 3000 rows of over 1000 characters each, a few megabytes of names to sort.
    for (int i = 0; i < 3000; ++i)
        files.append(makePhoto(QStringLiteral("%1 ").arg(i) + QString(1000, QLatin1Char('n'))));
    QVERIFY(catalogue()->insertFiles(files));
    QCOMPARE(catalogue()->allFiles().size(), files.size());
    // And as the library frame reads it, on a reading connection of its own.
    IQCatalogueConnection connection(IQCatalogueConnection::cataloguePath(),
                                     IQCatalogueConnection::readOnlyOptions(1000));
    QVERIFY(connection.open());
    QCOMPARE(IQDatabaseMgr(connection.database()).allFiles().size(), files.size());

    // Room for one event with the longest name.
    char event[sizeof(inotify_event) + NAME_MAX + 1];
    const ssize_t got = ::read(watch, event, sizeof event);
    // Passes only when the read fails with EAGAIN, meaning no event was queued; otherwise the
    // message names the file that was made.
    QVERIFY2(got < 0 && errno == EAGAIN,
             got > 0 ? reinterpret_cast<inotify_event*>(event)->name : "no answer");
}

void TestDatabaseMgr::staleListsStopWithoutFailing()
{
    IQEncryptedFileList files;
    // 2100 photos, read through a separate read-only connection.
    for (int i = 0; i < 2100; ++i)
        files.append(makePhoto(QStringLiteral("%1.jpg").arg(i)));
    QVERIFY(catalogue()->insertFiles(files));
    IQCatalogueConnection connection(IQCatalogueConnection::cataloguePath(),
                                     IQCatalogueConnection::readOnlyOptions(1000));
    QVERIFY(connection.open());
    IQDatabaseMgr reader(connection.database());
    std::atomic<bool> stale{false};
    // The reader checks this flag while it builds a list.
    reader.stopListsWhen(&stale);
    // While the flag is false the list is complete.
    QCOMPARE(reader.allFiles().size(), files.size());
    // A view left while its list was read: the read ends early, and it is no failure that the
    // user would be told of.
    stale = true;
    QVERIFY(reader.allFiles().isEmpty());
    // A read cut short by the flag sets no failure and no error text.
    QVERIFY(!reader.lastOperationFailed());
    QVERIFY(reader.lastErrorText().isEmpty());
}

LUMENCACHE_TEST_MAIN(TestDatabaseMgr)
#include "TestDatabaseMgr.moc"
