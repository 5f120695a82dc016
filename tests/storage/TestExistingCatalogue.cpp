#include "support/TestMain.h"

#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTest>

// The manager opens its catalogue once per process, so this process finds a catalogue left by
// an earlier run: two of its tables exist (one in an older layout, with rows), one is missing.

namespace {

const char* const setupConnection = "earlier-run";

QString dataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString cataloguePath()
{
    return dataDirectory() + QStringLiteral("/quorvan_lumen_cache.database");
}

// name -> creating statement of every table, as SQLite keeps it.
QMap<QString, QString> schemaOf(const QSqlDatabase& database)
{
    QMap<QString, QString> schema;
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table'"));
    while (query.next())
        schema.insert(query.value(0).toString(), query.value(1).toString());
    return schema;
}

QStringList rowsOf(const QSqlDatabase& database, const QString& table)
{
    QStringList rows;
    QSqlQuery query(database);
    query.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY id"));
    while (query.next()) {
        QStringList values;
        for (int i = 0; i < query.record().count(); ++i)
            values.append(query.value(i).toString());
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

} // namespace

class TestExistingCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void existingTablesAreKeptAndMissingOnesMade();

private:
    QMap<QString, QString> schemaBefore;
    QStringList photosBefore;
    QStringList albumsBefore;
};

void TestExistingCatalogue::initTestCase()
{
    QVERIFY(QDir().mkpath(dataDirectory()));
    {
        QSqlDatabase database =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(setupConnection));
        database.setDatabaseName(cataloguePath());
        QVERIFY(database.open());
        QSqlQuery query(database);
        // An older photo table with a column the manager does not know.
        QVERIFY(query.exec(QStringLiteral(
            "CREATE table encrypted_file_entity (id INTEGER PRIMARY KEY AUTOINCREMENT, "
            "fileDisplayName VARCHAR(256),fileModificationDate INTEGER, fileRating INTEGER, "
            "fileSize BIGINT, fileThumbnail VARCHAR(256),fileUTI VARCHAR(256), filePath "
            "VARCHAR(256), legacyNote TEXT)")));
        QVERIFY(query.exec(
            QStringLiteral("CREATE table encrypted_album_entity (id INTEGER PRIMARY KEY "
                           "AUTOINCREMENT, albumName VARCHAR(256),albumCreationDate INTEGER, "
                           "albumPassword VARCHAR(256))")));
        QVERIFY(query.exec(QStringLiteral(
            "INSERT INTO encrypted_file_entity VALUES(7, 'beach.jpg', 1600000000, 1, 4321, "
            "'/vault/TFT/x.TFT', 'jpeg', '/vault/TFO/x.TFO', 'kept')")));
        QVERIFY(query.exec(QStringLiteral(
            "INSERT INTO encrypted_album_entity VALUES(3, 'Summer', 1500000000, '')")));
        schemaBefore = schemaOf(database);
        photosBefore = rowsOf(database, QStringLiteral("encrypted_file_entity"));
        albumsBefore = rowsOf(database, QStringLiteral("encrypted_album_entity"));
        database.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(setupConnection));
    // Left open by the earlier run; the manager closes them to everyone but the owner.
    // Qt's permission flags are hexadecimal nibbles: 0x7755 is mode 0755, 0x6644 is 0644.
    QVERIFY(QFile::setPermissions(dataDirectory(), QFileDevice::Permissions(0x7755)));
    QVERIFY(QFile::setPermissions(cataloguePath(), QFileDevice::Permissions(0x6644)));
    QVERIFY(!schemaBefore.contains(QStringLiteral("encrypted_album_file_entity")));
}

void TestExistingCatalogue::existingTablesAreKeptAndMissingOnesMade()
{
    IQDatabaseMgr* manager = IQDatabaseMgr::instance();
    const QSqlDatabase database = QSqlDatabase::database();
    QVERIFY(database.isOpen());

    QMap<QString, QString> schema = schemaOf(database);
    QCOMPARE(schema.take(QStringLiteral("encrypted_album_file_entity")),
             QStringLiteral("CREATE TABLE encrypted_album_file_entity (id INTEGER PRIMARY KEY "
                            "AUTOINCREMENT, albumId INTEGER,fileId INTEGER)"));
    // Our own facts table comes beside them; the older tables stay exactly as they were.
    QVERIFY(
        schema.take(QStringLiteral("photo_facts"))
            .startsWith(QStringLiteral("CREATE TABLE photo_facts (photoId INTEGER PRIMARY KEY")));
    QCOMPARE(schema, schemaBefore);
    QCOMPARE(rowsOf(database, QStringLiteral("encrypted_file_entity")), photosBefore);
    QCOMPARE(rowsOf(database, QStringLiteral("encrypted_album_entity")), albumsBefore);

    // Owner, group and other bits.
    const QFileDevice::Permissions mask(0x7077);
    QCOMPARE(QFileInfo(dataDirectory()).permissions() & mask, QFileDevice::Permissions(0x7000));
    QCOMPARE(QFileInfo(cataloguePath()).permissions() & mask, QFileDevice::Permissions(0x6000));

    // The older rows read as photos and albums, and the new link table works with them.
    const IQEncryptedFileList files = manager->favoriteFiles();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files.first()->id, 7);
    QCOMPARE(files.first()->fileDisplayName, QStringLiteral("beach.jpg"));
    QCOMPARE(files.first()->fileModificationDate.toSecsSinceEpoch(), qint64(1600000000));
    QCOMPARE(files.first()->fileSize, qint64(4321));
    QCOMPARE(files.first()->filePath, QStringLiteral("/vault/TFO/x.TFO"));
    const QList<std::shared_ptr<IQEncryptedAlbum>> albums = manager->albums();
    QCOMPARE(albums.size(), 1);
    QCOMPARE(albums.first()->id, 3);
    QVERIFY(manager->addFilesToAlbum(files, 3));
    QCOMPARE(manager->albumFiles(3).size(), 1);
}

LUMENCACHE_TEST_MAIN(TestExistingCatalogue)
#include "TestExistingCatalogue.moc"
