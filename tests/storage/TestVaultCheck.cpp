/*
 * Tests the start-up vault check: IQVaultCheck::run, which repairs, examine, which only reports,
 * recoverOrphans, sourceLength and the journal's name rules. Every test starts from an empty data
 * directory and stores photos through IQEncryptedFile::create, whose names IQVaultJournal lists
 * until a test forgets them. Each test then builds one situation by inserting rows, forgetting
 * journal names, or removing, resizing or overwriting files, runs the check, and compares the
 * returned counts with what is left on disk and in the catalogue. The catalogue is read through a
 * separate short-lived connection, so the check's own connection never sees the tests' reads.
 */
#include "support/TestMain.h"

#include "VaultFixtures.h"

#include "app/Startup.h"
#include "security/IQCipher.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQVaultCheck.h"
#include "storage/IQVaultJournal.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUuid>

#include <csignal>
#include <sys/resource.h>

// The start-up check works on the sandbox's data directory with a connection of its own; these
// tests look at the catalogue through another named connection, opened only while they look.

using namespace fixtures;

namespace {

using PhotoPointer = std::shared_ptr<IQEncryptedFile>;

// The catalogue file is the one named by IQDatabaseMgr::fileName inside the data directory that
// init empties before each test.
QString cataloguePath()
{
    return dataDirectory() + QLatin1Char('/') + IQDatabaseMgr::fileName();
}

// Runs fn with a connection to the catalogue file, closed again before returning.
template <typename Fn>
auto withCatalogue(Fn fn)
{
    // One fixed name serves every call because Closer removes the connection before the next call
    // can add it again.
    const QString name = QStringLiteral("test-look");
    // Closer is declared before db, so db is destroyed first and the handle is gone before
    // removeDatabase runs; the close and removal also happen when fn returns early.
    struct Closer
    {
        QString name;
        ~Closer()
        {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    } closer{name};
    // createTables runs before fn, so the tests' queries find the tables even when they run before
    // the check has built the catalogue.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(cataloguePath());
    db.open();
    IQDatabaseMgr::createTables(db);
    return fn(db);
}

// Adds a row the way a committed import would, with modification date and rating set to 0; returns
// whether the insert succeeded.
bool insertRow(const PhotoPointer& photo)
{
    return withCatalogue([&](QSqlDatabase& db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "INSERT INTO encrypted_file_entity(fileDisplayName,fileModificationDate, fileRating, "
            "fileThumbnail,fileSize,filePath,fileUTI) VALUES(?, ?, ?, ?, ?, ?, ?)"));
        // The values are bound in the same order as the seven columns named in the statement.
        for (const QVariant& value :
             QVariantList{photo->fileDisplayName, 0, 0, photo->fileThumbnail, photo->fileSize,
                          photo->filePath, photo->fileUTI})
            query.addBindValue(value);
        return query.exec();
    });
}

// Returns the first column of every result row as text; a statement that fails returns an empty
// list, which fails any comparison against expected rows.
QStringList column(const QString& statement)
{
    return withCatalogue([&](QSqlDatabase& db) {
        QStringList values;
        QSqlQuery query(db);
        query.exec(statement);
        while (query.next())
            values.append(query.value(0).toString());
        return values;
    });
}

// Encrypts the source into the vault; as the first test shows, the new file's name stays listed in
// the journal until forgotten.
PhotoPointer store(const QString& sourcePath)
{
    return IQEncryptedFile::create(sourcePath);
}

// The faults a row or the vault can have, each made on a fresh photo.
enum class Fault
{
    // The control case: the faulty photo gets a row and nothing is broken.
    None,
    MissingFile,
    CutFile,
    LongerFile,
    // The row names the source file in the temporary directory instead of the vault copy.
    OutsideVault,
    MissingThumbnail,
    ContentChanged,
    // A stored hash that matches the photo, the control for ContentChanged.
    SameContent,
    // A vault file with neither a row nor a journal line.
    Orphan,
    // The photo file is removed and its thumbnail stays, with no row.
    StrayThumbnail,
    // No row, but the journal still lists the name, as during an import.
    ImportInFlight,
};

// Every file of the vault with its bytes, to see that nothing changed.
QMap<QString, QByteArray> vaultSnapshot()
{
    // Only regular and hidden files directly in the two folders are read; subdirectories are left
    // out.
    QMap<QString, QByteArray> files;
    // The same folder names the tests pass to IQEncryptedFile::vaultSubdirectory.
    for (const char* folder : {"TFO", "TFT"}) {
        const QDir dir(dataDirectory() + QStringLiteral("/vault/") + QLatin1String(folder));
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            files.insert(dir.filePath(name), readFile(dir.filePath(name)));
    }
    return files;
}

// Changes one byte in place; returns false if the file cannot be opened or the offset cannot be
// reached, read or written.
bool flipByte(const QString& path, qint64 at)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(at))
        return false;
    char byte = 0;
    // The second seek is needed because getChar moved one byte past the offset; XOR with a nonzero
    // mask always changes the byte, e.g. 0x00 becomes 0x5a.
    return file.getChar(&byte) && file.seek(at) && file.putChar(char(byte ^ 0x5a));
}

} // namespace

// Registering Fault lets it be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(Fault)

class TestVaultCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void interruptedImportIsRemovedAndRowsKeepTheirFiles();
    void temporaryFilesGoForeignFilesStay();
    void damagedJournalIsCleared_data();
    void damagedJournalIsCleared();
    void photosWithoutRowsAreRecovered_data();
    void photosWithoutRowsAreRecovered();
    void damagedCatalogueIsPutAsideAndRecovered_data();
    void damagedCatalogueIsPutAsideAndRecovered();
    void busyCatalogueChangesNothing();
    void rowsWithMissingFilesAreCountedAndKept();
    void examineFindsEachFaultAndChangesNothing_data();
    void examineFindsEachFaultAndChangesNothing();
    void examineStopsWhenAsked();
    void recoverOrphansTakesOnlyChosenOrphans();
    void sourceLengthFromThePadding_data();
    void sourceLengthFromThePadding();
    void reportIsShownToTheUser();
    void journalRewriteOnAFullDiskKeepsTheOldJournal();
    void vaultNamesComeOnlyFromVaultFileNames_data();
    void vaultNamesComeOnlyFromVaultFileNames();

private:
    // Writes a source file into the temporary directory, which lives for the whole test case, and
    // returns its path.
    QString source(const QString& name, const QByteArray& bytes);
    // Created once with the test object, so sources written by earlier tests stay here; init only
    // empties the data directory.
    QTemporaryDir sources;
};

QString TestVaultCheck::source(const QString& name, const QByteArray& bytes)
{
    const QString path = sources.filePath(name);
    writeFile(path, bytes);
    return path;
}

void TestVaultCheck::initTestCase()
{
    // Every source file goes here, so a directory that could not be made would fail every test.
    QVERIFY(sources.isValid());
    // Recovered names come from the English catalogue, as a user sees them.
    loadTranslation();
}

// QTest runs init before each test function and before each data row.
void TestVaultCheck::init()
{
    // Every test starts with an empty data directory.
    QDir(dataDirectory()).removeRecursively();
    // The check and the stores expect the directory itself to exist.
    QVERIFY(QDir().mkpath(dataDirectory()));
}

// Both photos are listed in the journal and only kept has a row, so only lost's files go.
void TestVaultCheck::interruptedImportIsRemovedAndRowsKeepTheirFiles()
{
    const QByteArray jpeg = encode(twoToneImage(QSize(64, 48)), "jpeg");
    const PhotoPointer kept = store(source(QStringLiteral("kept.jpg"), jpeg));
    const PhotoPointer lost = store(source(QStringLiteral("lost.jpg"), jpeg));
    QVERIFY(kept && lost);
    // Both names are still listed, as after a crash before the rows were committed; one row
    // made it anyway.
    QCOMPARE(IQVaultJournal::names().size(), 2);
    QVERIFY(insertRow(kept));

    const IQVaultCheck::Report report = IQVaultCheck::run();
    QVERIFY(!report.skipped);
    // removed counts files, not photos: lost's photo and its thumbnail make 2, while kept's two
    // files stay because its row owns them.
    QCOMPARE(report.removed, 2);
    QCOMPARE(report.recovered, 0);
    QVERIFY(QFileInfo::exists(kept->filePath) && QFileInfo::exists(kept->fileThumbnail));
    QVERIFY(!QFileInfo::exists(lost->filePath) && !QFileInfo::exists(lost->fileThumbnail));
    // With both names settled the journal file itself is deleted.
    QVERIFY(!QFileInfo::exists(IQVaultJournal::path()));
    QCOMPARE(column(QStringLiteral("SELECT fileDisplayName FROM encrypted_file_entity")),
             QStringList{QStringLiteral("kept.jpg")});
}

void TestVaultCheck::temporaryFilesGoForeignFilesStay()
{
    const QString tfo = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO"));
    const QString tft = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT"));
    // A lowercase braced UUID, the only shape IQVaultJournal::nameOf accepts, so the temporaries
    // look like the check's own.
    const QString name = QStringLiteral("{0a1b2c3d-0000-4000-8000-00000000abcd}");
    // A vault name, its folder's extension, a dot and six characters: the shape the check takes
    // for an unfinished write.
    const QStringList temporaries = {tfo + QLatin1Char('/') + name + QStringLiteral(".TFO.Ab12Cd"),
                                     tft + QLatin1Char('/') + name + QStringLiteral(".TFT.x9Y8z7")};
    // notes.txt has no vault name, so the check must leave it where it is.
    const QString foreign = tfo + QStringLiteral("/notes.txt");
    for (const QString& path : temporaries + QStringList{foreign})
        QVERIFY(writeFile(path, QByteArray(32, 'x')));

    const IQVaultCheck::Report report = IQVaultCheck::run();
    QCOMPARE(report.temporaryRemoved, 2);
    for (const QString& path : temporaries)
        QVERIFY(!QFileInfo::exists(path));
    QVERIFY(QFileInfo::exists(foreign));
}

void TestVaultCheck::damagedJournalIsCleared_data()
{
    // Each row is written as the whole journal file.
    QTest::addColumn<QByteArray>("content");
    // What a kill while a line is written leaves.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut line") << QByteArray("{0a1b2c3d-0000-4");
    QTest::newRow("garbage") << patternBytes(300);
}

// A damaged journal is not reported as a problem; it is removed so the next start begins with
// none.
void TestVaultCheck::damagedJournalIsCleared()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeFile(IQVaultJournal::path(), content));
    const IQVaultCheck::Report report = IQVaultCheck::run();
    QVERIFY(!report.skipped);
    QVERIFY(report.problems.isEmpty());
    QVERIFY(!QFileInfo::exists(IQVaultJournal::path()));
}

void TestVaultCheck::photosWithoutRowsAreRecovered_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("format");

    // Recovered photos are numbered from 0001 and take the extension and fileUTI of the detected
    // format; data that is no picture gets neither.
    QTest::newRow("jpeg") << encode(twoToneImage(QSize(200, 100)), "jpeg")
                          << QStringLiteral("Recovered 0001.jpg") << QStringLiteral("jpeg");
    QTest::newRow("png") << encode(twoToneImage(QSize(30, 17)), "png")
                         << QStringLiteral("Recovered 0001.png") << QStringLiteral("png");
    // Black pixels at the end: only the header's own length tells them from padding.
    QImage black(13, 7, QImage::Format_RGB888);
    black.fill(Qt::black);
    QTest::newRow("bmp ending in zero bytes")
        << encode(black, "bmp") << QStringLiteral("Recovered 0001.bmp") << QStringLiteral("bmp");
    QTest::newRow("not a picture")
        << patternBytes(1000) << QStringLiteral("Recovered 0001") << QString();
}

void TestVaultCheck::photosWithoutRowsAreRecovered()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QString, format);
    const PhotoPointer photo = store(source(QStringLiteral("original"), bytes));
    QVERIFY(photo);
    // Not listed: a file the catalogue lost without a crash of ours, so it is kept.
    QVERIFY(IQVaultJournal::forget(IQVaultJournal::names()));
    // Without the thumbnail the recovery must make a new one.
    QVERIFY(QFile::remove(photo->fileThumbnail));

    const IQVaultCheck::Report report = IQVaultCheck::run();
    QCOMPARE(report.recovered, 1);
    QCOMPARE(report.removed, 0);
    QCOMPARE(column(QStringLiteral("SELECT fileDisplayName FROM encrypted_file_entity")),
             QStringList{name});
    QCOMPARE(column(QStringLiteral("SELECT fileUTI FROM encrypted_file_entity")),
             QStringList{format});
    // fileSize is the source's length, not the padded length of the encrypted file.
    QCOMPARE(column(QStringLiteral("SELECT fileSize FROM encrypted_file_entity")),
             QStringList{QString::number(bytes.size())});
    QCOMPARE(column(QStringLiteral("SELECT A.albumName FROM encrypted_album_entity A JOIN "
                                   "encrypted_album_file_entity B ON A.id = B.albumId")),
             QStringList{QStringLiteral("Recovered")});
    // A new thumbnail took the lost one's place.
    QVERIFY(QFileInfo::exists(photo->fileThumbnail));

    // A second start finds everything in order and changes nothing.
    const IQVaultCheck::Report again = IQVaultCheck::run();
    QCOMPARE(again.recovered, 0);
    QCOMPARE(again.removed, 0);
}

void TestVaultCheck::damagedCatalogueIsPutAsideAndRecovered_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("first bytes overwritten") << QStringLiteral("header");
    QTest::newRow("cut in half") << QStringLiteral("cut");
    QTest::newRow("not a database at all") << QStringLiteral("garbage");
}

void TestVaultCheck::damagedCatalogueIsPutAsideAndRecovered()
{
    QFETCH(QString, damage);
    const QByteArray jpeg = encode(twoToneImage(QSize(64, 48)), "jpeg");
    QList<PhotoPointer> photos;
    // Forty rows, each with its own files.
    for (int i = 0; i < 40; ++i) {
        photos.append(store(source(QStringLiteral("p%1.jpg").arg(i), jpeg)));
        QVERIFY(photos.last());
        // Long names fill pages, so cutting the file cuts rows.
        photos.last()->fileDisplayName = QString(200, QLatin1Char('a' + i % 26));
        QVERIFY(insertRow(photos.last()));
    }
    // Forgetting every name makes all forty photos files the catalogue would lose, not imports to
    // remove.
    QVERIFY(IQVaultJournal::forget(IQVaultJournal::names()));

    QByteArray bytes = readFile(cataloguePath());
    // More than 8192 bytes, so halving the file removes row data and not only the start of the
    // file.
    QVERIFY(bytes.size() > 8192);
    if (damage == QLatin1String("header"))
        bytes.replace(0, 64, QByteArray(64, '\x5a'));
    else if (damage == QLatin1String("cut"))
        bytes.truncate(bytes.size() / 2);
    else
        bytes = patternBytes(5000);
    QVERIFY(writeFile(cataloguePath(), bytes));

    const IQVaultCheck::Report report = IQVaultCheck::run();
    // All three kinds of damage must be recognised, and the check must still go on rather than
    // skip.
    QVERIFY(report.catalogueDamaged);
    QVERIFY(!report.skipped);
    QCOMPARE(report.recovered, photos.size());
    // The damaged file is kept, byte for byte, beside the new one.
    QVERIFY(report.damagedCopy.startsWith(cataloguePath() + QStringLiteral(".damaged-")));
    QCOMPARE(readFile(report.damagedCopy), bytes);

    // The rebuilt catalogue passes SQLite's own integrity check.
    QCOMPARE(column(QStringLiteral("PRAGMA integrity_check")), QStringList{QStringLiteral("ok")});
    const QStringList names =
        column(QStringLiteral("SELECT fileDisplayName FROM encrypted_file_entity ORDER BY id"));
    QCOMPARE(names.size(), photos.size());
    // Numbering follows insertion into the new catalogue, padded to four digits: the first is 0001
    // and the fortieth 0040.
    QCOMPARE(names.first(), QStringLiteral("Recovered 0001.jpg"));
    QCOMPARE(names.last(), QStringLiteral("Recovered 0040.jpg"));
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM encrypted_album_file_entity")),
             QStringList{QString::number(photos.size())});
    // Every photo still decrypts to its source, thumbnails included.
    for (const PhotoPointer& photo : photos) {
        bool ok = false;
        // decryptFile returns the padded content; left drops the padding before comparing with the
        // source.
        QCOMPARE(IQEncryptedFile::decryptFile(photo->filePath, &ok).left(jpeg.size()), jpeg);
        QVERIFY(QFileInfo::exists(photo->fileThumbnail));
    }
}

// A locked catalogue must make the check stop without touching anything.
void TestVaultCheck::busyCatalogueChangesNothing()
{
    const PhotoPointer photo =
        store(source(QStringLiteral("p.jpg"), encode(twoToneImage(QSize(8, 8)), "jpeg")));
    QVERIFY(photo);
    // This creates the catalogue file and its tables before another connection locks it.
    withCatalogue([](QSqlDatabase&) { return true; });

    QSqlDatabase other =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
    other.setDatabaseName(cataloguePath());
    // A zero busy timeout makes the holder's own statements fail at once instead of waiting.
    other.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    QVERIFY(other.open());
    QSqlQuery hold(other);
    // An exclusive transaction with a write in it keeps the lock until the rollback, so the check
    // can neither read nor write.
    QVERIFY(hold.exec(QStringLiteral("BEGIN EXCLUSIVE")));
    QVERIFY(hold.exec(QStringLiteral("CREATE TABLE held (x)")));

    const IQVaultCheck::Report report = IQVaultCheck::run();
    // The lock and the connection are released before any QVERIFY, because a failing QVERIFY
    // returns at once and would leave both for the next test.
    hold.exec(QStringLiteral("ROLLBACK"));
    hold.finish();
    other.close();
    // The handle is dropped before removeDatabase so no copy still uses the connection.
    other = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));

    QVERIFY(report.skipped);
    QVERIFY(!report.catalogueDamaged);
    QVERIFY(!report.problems.isEmpty());
    // The photo's files and its journal line wait for a check that can see the rows.
    QVERIFY(QFileInfo::exists(photo->filePath));
    QCOMPARE(IQVaultJournal::names().size(), 1);
    // Being busy is not damage: no damaged copy of the catalogue is made.
    QCOMPARE(QDir(dataDirectory()).entryList({QStringLiteral("*.damaged-*")}, QDir::Files).size(),
             0);
}

// A row whose photo file is gone is counted but neither deleted nor cleaned up.
void TestVaultCheck::rowsWithMissingFilesAreCountedAndKept()
{
    const PhotoPointer photo =
        store(source(QStringLiteral("p.jpg"), encode(twoToneImage(QSize(8, 8)), "jpeg")));
    QVERIFY(photo);
    QVERIFY(insertRow(photo));
    QVERIFY(IQVaultJournal::forget(IQVaultJournal::names()));
    QVERIFY(QFile::remove(photo->filePath));

    const IQVaultCheck::Report report = IQVaultCheck::run();
    QCOMPARE(report.damagedRows, 1);
    QCOMPARE(report.removed, 0);
    // The row names the thumbnail: it stays with it.
    QVERIFY(QFileInfo::exists(photo->fileThumbnail));
    QCOMPARE(column(QStringLiteral("SELECT COUNT(*) FROM encrypted_file_entity")),
             QStringList{QStringLiteral("1")});
}

// rowFault is the Findings fault expected for the faulty photo; hashes is how many stored hashes
// examine must compare.
void TestVaultCheck::examineFindsEachFaultAndChangesNothing_data()
{
    using Findings = IQVaultCheck::Findings;
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<int>("rowFault"); // -1: no faulty row
    QTest::addColumn<int>("orphans");
    QTest::addColumn<int>("strays");
    QTest::addColumn<int>("hashes");
    QTest::newRow("healthy") << Fault::None << -1 << 0 << 0 << 0;
    QTest::newRow("missing file") << Fault::MissingFile << int(Findings::MissingFile) << 0 << 0
                                  << 0;
    QTest::newRow("cut file") << Fault::CutFile << int(Findings::CutFile) << 0 << 0 << 0;
    QTest::newRow("longer file") << Fault::LongerFile << int(Findings::WrongSize) << 0 << 0 << 0;
    QTest::newRow("outside the vault")
        << Fault::OutsideVault << int(Findings::OutsideVault) << 0 << 0 << 0;
    QTest::newRow("thumbnail missing")
        << Fault::MissingThumbnail << int(Findings::MissingThumbnail) << 0 << 0 << 0;
    QTest::newRow("flipped byte under a stored hash")
        << Fault::ContentChanged << int(Findings::ContentChanged) << 0 << 0 << 1;
    QTest::newRow("stored hash matches") << Fault::SameContent << -1 << 0 << 0 << 1;
    QTest::newRow("file without a row") << Fault::Orphan << -1 << 1 << 0 << 0;
    QTest::newRow("thumbnail without its photo") << Fault::StrayThumbnail << -1 << 0 << 1 << 0;
    QTest::newRow("an import in flight") << Fault::ImportInFlight << -1 << 0 << 0 << 0;
}

void TestVaultCheck::examineFindsEachFaultAndChangesNothing()
{
    QFETCH(Fault, fault);
    QFETCH(int, rowFault);
    QFETCH(int, orphans);
    QFETCH(int, strays);
    QFETCH(int, hashes);
    // A sound photo beside the faulty one, so a check that reports everything is caught.
    const QByteArray jpeg = encode(twoToneImage(QSize(64, 48)), "jpeg");
    const PhotoPointer sound = store(source(QStringLiteral("sound.jpg"), jpeg));
    QVERIFY(sound && insertRow(sound));
    const PhotoPointer photo = store(source(QStringLiteral("photo.jpg"), jpeg));
    QVERIFY(photo);
    // Orphans, stray thumbnails and imports in flight are about files with no row; every other
    // fault needs the faulty photo to have one.
    const bool withRow =
        fault != Fault::Orphan && fault != Fault::StrayThumbnail && fault != Fault::ImportInFlight;
    if (fault == Fault::OutsideVault)
        photo->filePath = sources.filePath(QStringLiteral("photo.jpg"));
    if (withRow)
        QVERIFY(insertRow(photo));
    // Only the import in flight keeps its journal line; forgetting it would turn it into an
    // orphan.
    if (fault != Fault::ImportInFlight)
        QVERIFY(IQVaultJournal::forget(IQVaultJournal::names()));
    switch (fault) {
    case Fault::MissingFile:
    case Fault::StrayThumbnail:
        // For StrayThumbnail this leaves only the thumbnail of a photo that has no row.
        QVERIFY(QFile::remove(photo->filePath));
        break;
    case Fault::CutFile:
        // A file 16 bytes shorter must be reported as cut, one 16 bytes longer as the wrong size:
        // two different findings.
        QVERIFY(QFile::resize(photo->filePath, QFileInfo(photo->filePath).size() - 16));
        break;
    case Fault::LongerFile:
        QVERIFY(QFile::resize(photo->filePath, QFileInfo(photo->filePath).size() + 16));
        break;
    case Fault::MissingThumbnail:
        QVERIFY(QFile::remove(photo->fileThumbnail));
        break;
    case Fault::ContentChanged:
    case Fault::SameContent: {
        // The hash is of the source bytes, not the encrypted file, so examine must decrypt and
        // trim the padding to match.
        const QByteArray sha256 = QCryptographicHash::hash(jpeg, QCryptographicHash::Sha256);
        QVERIFY(withCatalogue([&](QSqlDatabase& db) {
            QSqlQuery query(db);
            query.prepare(QStringLiteral("INSERT INTO photo_facts(photoId, factsVersion, sha256) "
                                         "SELECT id, 1, ? FROM encrypted_file_entity WHERE "
                                         "filePath = ?"));
            query.addBindValue(sha256);
            query.addBindValue(photo->filePath);
            // Exactly one facts row must be attached, to the faulty photo only.
            return query.exec() && query.numRowsAffected() == 1;
        }));
        if (fault == Fault::ContentChanged)
            QVERIFY(flipByte(photo->filePath, 40));
        break;
    }
    default:
        break;
    }
    // Files, journal and rows are taken before examine so anything it changes shows up below.
    const QMap<QString, QByteArray> before = vaultSnapshot();
    const QStringList journal = IQVaultJournal::names();
    const QStringList rows =
        column(QStringLiteral("SELECT filePath FROM encrypted_file_entity ORDER BY id"));

    const IQVaultCheck::Findings findings = IQVaultCheck::examine();
    QVERIFY(!findings.skipped && !findings.catalogueDamaged && !findings.cancelled);
    QVERIFY(findings.problems.isEmpty());
    // Two rows with a faulty row, one for the three faults without one.
    QCOMPARE(findings.rowsChecked, rows.size());
    if (rowFault < 0) {
        QVERIFY(findings.rows.isEmpty());
    } else {
        QCOMPARE(findings.rows.size(), 1);
        QCOMPARE(int(findings.rows.first().fault), rowFault);
        QCOMPARE(findings.rows.first().displayName, QStringLiteral("photo.jpg"));
    }
    QCOMPARE(findings.orphans.size(), orphans);
    if (orphans > 0)
        QCOMPARE(findings.orphans.first(), IQVaultJournal::nameOf(photo->filePath));
    QCOMPARE(findings.strayThumbnails, strays);
    QCOMPARE(findings.hashesToCheck, hashes);
    QCOMPARE(findings.hashesChecked, hashes);
    // healthy depends only on row faults, orphans and strays; a matching stored hash leaves it
    // true.
    QCOMPARE(findings.healthy(), rowFault < 0 && orphans == 0 && strays == 0);
    // Nothing was changed: not a file, not a row, not the journal.
    QCOMPARE(vaultSnapshot(), before);
    QCOMPARE(IQVaultJournal::names(), journal);
    QCOMPARE(column(QStringLiteral("SELECT filePath FROM encrypted_file_entity ORDER BY id")),
             rows);
}

void TestVaultCheck::examineStopsWhenAsked()
{
    const QByteArray jpeg = encode(twoToneImage(QSize(16, 16)), "jpeg");
    for (int i = 0; i < 3; ++i) {
        const PhotoPointer photo = store(source(QStringLiteral("p%1.jpg").arg(i), jpeg));
        QVERIFY(photo && insertRow(photo));
    }
    // Every row gets zeroblob(32) as its stored hash, which no photo matches.
    QVERIFY(withCatalogue([&](QSqlDatabase& db) {
        return QSqlQuery(db).exec(
            QStringLiteral("INSERT INTO photo_facts(photoId, factsVersion, sha256) SELECT id, 1, "
                           "zeroblob(32) FROM encrypted_file_entity"));
    }));
    QList<int> calls;
    const IQVaultCheck::Findings findings =
        IQVaultCheck::examine([&calls](int done, int count, const QString&) {
            calls << done << count;
            return done < 2;
        });
    // Called before each photo: 0 of 3 and 1 of 3 return true, 2 of 3 returns false, so two hashes
    // are checked and the third photo never is.
    QCOMPARE(calls, (QList<int>{0, 3, 1, 3, 2, 3}));
    QVERIFY(findings.cancelled);
    QCOMPARE(findings.hashesChecked, 2);
    // Both photos read are reported: their stored hash is none of theirs.
    QCOMPARE(findings.rows.size(), 2);
}

// chosen and other are orphans, inFlight is still in the journal, and owned has a row with its
// journal line forgotten.
void TestVaultCheck::recoverOrphansTakesOnlyChosenOrphans()
{
    const QByteArray jpeg = encode(twoToneImage(QSize(16, 16)), "jpeg");
    const PhotoPointer chosen = store(source(QStringLiteral("a.jpg"), jpeg));
    const PhotoPointer other = store(source(QStringLiteral("b.jpg"), jpeg));
    QVERIFY(chosen && other);
    QVERIFY(IQVaultJournal::forget(IQVaultJournal::names()));
    const PhotoPointer inFlight = store(source(QStringLiteral("c.jpg"), jpeg));
    const PhotoPointer owned = store(source(QStringLiteral("d.jpg"), jpeg));
    QVERIFY(inFlight && owned && insertRow(owned));
    QVERIFY(IQVaultJournal::forget({IQVaultJournal::nameOf(owned->filePath)}));

    // Of the three names asked for, only chosen is taken: inFlight is skipped for its journal line
    // and owned for its row.
    const IQVaultCheck::Report report = IQVaultCheck::recoverOrphans(
        {IQVaultJournal::nameOf(chosen->filePath), IQVaultJournal::nameOf(inFlight->filePath),
         IQVaultJournal::nameOf(owned->filePath)});
    QVERIFY(report.problems.isEmpty());
    QCOMPARE(report.recovered, 1);
    QCOMPARE(column(QStringLiteral("SELECT filePath FROM encrypted_file_entity ORDER BY id")),
             (QStringList{owned->filePath, chosen->filePath}));
    QCOMPARE(column(QStringLiteral("SELECT A.albumName FROM encrypted_album_entity A JOIN "
                                   "encrypted_album_file_entity B ON A.id = B.albumId")),
             QStringList{QStringLiteral("Recovered")});
    // The other orphan stays one; the import in flight keeps its files and its journal line.
    QCOMPARE(IQVaultCheck::examine().orphans, QStringList{IQVaultJournal::nameOf(other->filePath)});
    QVERIFY(QFileInfo::exists(inFlight->filePath));
    QCOMPARE(IQVaultJournal::names(), QStringList{IQVaultJournal::nameOf(inFlight->filePath)});
}

// sourceLength must tell a source's own trailing zero bytes from the padding.
void TestVaultCheck::sourceLengthFromThePadding_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<qint64>("expected");
    // A last byte that is not zero marks where the padding starts.
    QTest::newRow("ends in a non-zero byte") << patternBytes(1000) + "x" << qint64(1001);
    QTest::newRow("whole blocks") << QByteArray(64, 'y') << qint64(64);
    QTest::newRow("empty") << QByteArray() << qint64(0);
    // The last eight bytes of the bitmap are set to zero, so only the length in its header tells
    // them from padding.
    QByteArray bmp = encode(QImage(5, 3, QImage::Format_RGB888), "bmp");
    bmp.replace(bmp.size() - 8, 8, QByteArray(8, '\0'));
    QTest::newRow("bmp with zero pixels at the end") << bmp << qint64(bmp.size());
    // RIFF's size field excludes the first 8 bytes: 0x12 gives 18 plus 8, the 26 bytes of riff,
    // ten of them zeros at the end.
    QByteArray riff =
        QByteArray("RIFF") + QByteArray("\x12\0\0\0", 4) + "WEBPVP8 " + QByteArray(10, '\0');
    QTest::newRow("riff with zero bytes at the end") << riff << qint64(riff.size());
}

void TestVaultCheck::sourceLengthFromThePadding()
{
    QFETCH(QByteArray, source);
    QFETCH(qint64, expected);
    QByteArray padded = source;
    // Zero bytes up to aesPaddedLength stand in for the padding a stored file carries.
    padded.append(QByteArray(int(aesPaddedLength(source.size()) - source.size()), '\0'));
    const QByteArray lastBlock = padded.right(16);
    // Only the first 4096 bytes, the last 16 and the total size are passed, so the length must
    // come from a header in the start or from the tail.
    QCOMPARE(IQVaultCheck::sourceLength(padded.left(4096), lastBlock, padded.size()), expected);
}

// The report must reach the user through a modal message box.
void TestVaultCheck::reportIsShownToTheUser()
{
    IQVaultCheck::Report report;
    report.catalogueDamaged = true;
    report.damagedCopy = QStringLiteral("/data/quorvan_lumen_cache.database.damaged-1");
    report.recovered = 7;
    QString shown;
    // The timer fires once the box's modal loop runs; it reads the text and accepts the box,
    // otherwise shown stays empty and the checks fail.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        box->accept();
    });
    // The report names the damaged copy, a count of 7 and the Recovered album, all expected in the
    // text.
    showVaultCheckReport(nullptr, report);
    QVERIFY(shown.contains(QFileInfo(report.damagedCopy).fileName()));
    QVERIFY(shown.contains(QStringLiteral("7")));
    QVERIFY(shown.contains(QStringLiteral("Recovered")));
}

// nameOf returns a name only for a whole file name of the exact vault shape and an empty string
// for anything else.
void TestVaultCheck::vaultNamesComeOnlyFromVaultFileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    const QString name = QStringLiteral("{0b9e4a1c-5f7d-4e2a-9c3b-7d1e2f3a4b5c}");
    // A braced lowercase UUID followed by exactly .TFO or .TFT, after any directory.
    QTest::newRow("a photo") << QStringLiteral("/v/TFO/") + name + QStringLiteral(".TFO") << name;
    QTest::newRow("a thumbnail") << QStringLiteral("/v/TFT/") + name + QStringLiteral(".TFT")
                                 << name;
    QTest::newRow("a file name alone") << name + QStringLiteral(".TFO") << name;
    QTest::newRow("a longer file name")
        << QStringLiteral("/v/TFO/x") + name + QStringLiteral(".TFO") << QString();
    QTest::newRow("another extension")
        << QStringLiteral("/v/TFO/") + name + QStringLiteral(".tfo") << QString();
    QTest::newRow("a longer extension")
        << QStringLiteral("/v/TFO/") + name + QStringLiteral(".TFOO") << QString();
    QTest::newRow("capital hex digits")
        << QStringLiteral("/v/TFO/") + name.toUpper() + QStringLiteral(".TFO") << QString();
    QString notHex = name;
    // Index 5 lies inside the first group of eight hex digits.
    notHex[5] = QLatin1Char('g');
    QTest::newRow("a letter past f")
        << QStringLiteral("/v/TFO/") + notHex + QStringLiteral(".TFO") << QString();
    // The first hyphen one place later.
    QString hyphenMoved = name;
    // Index 0 is the brace and 1 to 8 the first group, so the hyphen at 9 moves to 10 and a hex
    // digit takes its place.
    hyphenMoved[9] = hyphenMoved.at(10);
    hyphenMoved[10] = QLatin1Char('-');
    QTest::newRow("a hyphen out of place")
        << QStringLiteral("/v/TFO/") + hyphenMoved + QStringLiteral(".TFO") << QString();
    // The name is a directory here, with no file name after the slash.
    QTest::newRow("a directory of that name")
        << QStringLiteral("/v/") + name + QStringLiteral(".TFO/") << QString();
    // The extension alone has no UUID before it.
    QTest::newRow("too short") << QStringLiteral(".TFO") << QString();
}

void TestVaultCheck::vaultNamesComeOnlyFromVaultFileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(IQVaultJournal::nameOf(path), name);
}

// Defines main for this test class.
LUMENCACHE_TEST_MAIN(TestVaultCheck)
// A journal rewritten on a full disk must stay as it was: a cut one would forget the names of
// files no row owns, and the next start would bring them back as recovered photos.
void TestVaultCheck::journalRewriteOnAFullDiskKeepsTheOldJournal()
{
    // Starts from an empty journal.
    QVERIFY(IQVaultJournal::reset());
    // Three fresh names of 38 characters each, braces included.
    const QStringList names{QUuid::createUuid().toString(), QUuid::createUuid().toString(),
                            QUuid::createUuid().toString()};
    QVERIFY(IQVaultJournal::add(names));
    const QByteArray before = readFile(IQVaultJournal::path());

    // New files may hold 20 bytes: the rewrite (two names) fails only when it is flushed.
    rlimit saved = {};
    // The current limit is saved so it can be put back exactly.
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes a write past the limit return an error instead of ending the process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    // Two names of 38 characters need far more than 20 bytes.
    limited.rlim_cur = 20;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The rewrite that would drop the first name runs under the limit.
    const bool forgotten = IQVaultJournal::forget({names.first()});
    // Limit and handler are restored before any check, so a failing QVERIFY cannot leave the
    // process limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    // forget must report that the rewrite failed.
    QVERIFY(!forgotten);
    QCOMPARE(readFile(IQVaultJournal::path()), before);
    // The journal still lists all three names, in their order.
    QCOMPARE(IQVaultJournal::names(), names);
    // Leaves an empty journal behind for later tests.
    QVERIFY(IQVaultJournal::reset());
}

#include "TestVaultCheck.moc"
