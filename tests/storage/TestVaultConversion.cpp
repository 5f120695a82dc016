/*
 * Tests the conversion of a photo vault from the constant-key file format to the protected,
 * key-file format and back, through the catalogue tables, the files on disk and the vault check.
 * Each test starts from an empty vault and usually builds a small library with makeLibrary. It
 * opens a session with createKey or unlock, runs IQVaultConversionThread through convert, and
 * compares table dumps, file bytes, file formats and readability against the source files. Faults
 * are injected through the static beforePhoto hook, a file-size limit, damage written into a
 * photo's bytes, and a helper process that is killed mid-run. cleanup clears the hook and closes
 * the session, so one test's key or hook never reaches the next.
 */
#include "support/TestMain.h"

#include "support/EnglishKeys.h"

#include "security/FileSizeLimit.h"

#include "VaultFixtures.h"
#include "security/IQCipher.h"
#include "security/IQVaultKeyFile.h"
#include "storage/IQCatalogueSeal.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQPhotoFacts.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQVaultCheck.h"
#include "storage/IQVaultConversionThread.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

using namespace fixtures;
using Direction = IQVaultConversionThread::Direction;
using Pending = IQVaultConversionThread::Pending;

// Turning a vault protected and back: a small library of every kind of photo goes through both
// directions byte for byte; damaged photos are named and left alone; a full disk and a cancel
// leave every photo readable and a later run completes; a helper process converting is killed
// at random moments and the next run resumes with nothing lost. LUMENCACHE_CONVERSION_KILLS sets
// the number of kills per direction, LUMENCACHE_CONVERSION_SEED repeats a run.

namespace {

// Used by every key file create and unlock here, and passed to the kill helper so that the helper
// opens the same key file the test later unlocks.
const QString password = QStringLiteral("conversion test password");
// Columns of encrypted_file_entity that countSealing inspects; the count of 4 passed beside this
// array in countSealing must match its length.
const char* const sealedFileColumns[] = {"fileDisplayName", "fileModificationDate", "fileSize",
                                         "fileUTI"};
// The photo_facts columns that countSealing inspects, again passed with an explicit count of 4.
const char* const sealedFactColumns[] = {"dateTaken", "camera", "width", "height"};

// Every row of the tables a conversion changes, each value with its type, in id order.
QStringList tableDump()
{
    // One line per row, prefixed by its table, so that QStringList equality compares all four
    // tables at once, including their row counts.
    QStringList lines;
    for (const char* table : {"encrypted_file_entity", "photo_facts", "encrypted_album_entity",
                              "encrypted_album_file_entity"}) {
        QSqlQuery query(QSqlDatabase::database());
        // ORDER BY 1 sorts on the first column, so two dumps compare equal whatever order the rows
        // were written in.
        query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)));
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i) {
                const QVariant value = query.value(i);
                // The type name goes in front of each value, so a column that comes back with the
                // same text but a different stored type still makes the dumps differ.
                values << QStringLiteral("%1:%2").arg(QLatin1String(value.typeName()),
                                                      value.isNull() ? QStringLiteral("NULL")
                                                                     : value.toString());
            }
            lines << QLatin1String(table) + QLatin1Char(' ') + values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

QMap<QString, QByteArray> vaultBytes()
{
    // Keyed by file name, so QMap equality checks both the set of vault files and every file's
    // bytes.
    QMap<QString, QByteArray> bytes;
    for (const QString& file : vaultFiles())
        bytes.insert(file, readFile(dataDirectory() + QStringLiteral("/vault/") + file));
    return bytes;
}

// Runs a conversion on its thread to its end; failure receives its text.
bool convert(Direction direction, QString* failure = nullptr, QStringList* damaged = nullptr)
{
    // The job lives on this stack frame; the spy is attached before start so that a quick finish
    // cannot emit the signal before anyone listens.
    IQVaultConversionThread job(direction);
    QSignalSpy finished(&job, &IQVaultConversionThread::conversionFinished);
    job.start();
    // A timeout of 60 s or a second emission counts as failure; failure and damaged are then left
    // untouched.
    if (!finished.wait(60000) || finished.size() != 1)
        return false;
    // Waits for the thread itself to end before damagedPhotos is read and before the job is
    // destroyed at the end of the scope.
    job.wait();
    if (failure)
        *failure = finished.at(0).at(1).toString();
    if (damaged)
        *damaged = job.damagedPhotos();
    return finished.at(0).at(0).toBool();
}

// Opens the session with the key file's key, as the unlock does; false when there is none.
bool unlock()
{
    // Reads the key file at its default path with the shared password; any result other than Ok
    // leaves the session closed.
    const auto unlocked = IQVaultKeyFile::unlock(IQVaultKeyFile::defaultPath(), password);
    if (unlocked.result != IQVaultKeyFile::Result::Ok)
        return false;
    IQVaultSession::open(unlocked.vaultKey);
    return true;
}

// A new key file and the session opened with its key, as turning protection on does.
bool createKey()
{
    // Minimum KDF parameters keep key derivation short, which matters in the kill test, where keys
    // are created and unlocked many times.
    const auto created = IQVaultKeyFile::create(IQVaultKeyFile::defaultPath(), password,
                                                IQVaultKeyFile::KdfParameters::minimum());
    if (created.result != IQVaultKeyFile::Result::Ok)
        return false;
    IQVaultSession::open(created.vaultKey);
    return true;
}

// Which stored values of the photo rows and facts are sealed, and which are not (nulls left
// out).
void countSealing(int& sealed, int& plain)
{
    // Both counters are reset here, so callers may pass variables that already hold values.
    sealed = 0;
    plain = 0;
    // Builds one SELECT over the listed columns of a table and counts each non-null value as
    // sealed or plain.
    const auto count = [&](const char* table, const char* const* columns, int columnCount) {
        QSqlQuery query(QSqlDatabase::database());
        QStringList names;
        for (int i = 0; i < columnCount; ++i)
            names << QLatin1String(columns[i]);
        query.exec(QStringLiteral("SELECT %1 FROM %2")
                       .arg(names.join(QLatin1Char(',')), QLatin1String(table)));
        while (query.next()) {
            for (int i = 0; i < columnCount; ++i) {
                // Nulls are skipped, so photos without camera facts or dates do not count as plain
                // after protection.
                if (query.isNull(i))
                    continue;
                // The conditional picks which counter to increment; with five photos, the four
                // file columns alone give 20 values.
                ++(IQCatalogueSeal::isSealed(query.value(i)) ? sealed : plain);
            }
        }
    };
    count("encrypted_file_entity", sealedFileColumns, 4);
    count("photo_facts", sealedFactColumns, 4);
    // Album name and creation date are counted too, so the Holidays album must be sealed for plain
    // to reach 0.
    const char* const albumColumns[] = {"albumName", "albumCreationDate"};
    count("encrypted_album_entity", albumColumns, 2);
}

// Counts vault files of one format, adding each comparison's bool as 0 or 1. The tests expect two
// files per photo, its content and its thumbnail, hence the frequent 2 * count.
int filesInFormat(IQProtectedFile::Format format)
{
    int found = 0;
    for (const QString& file : vaultFiles())
        found +=
            IQProtectedFile::formatOf(dataDirectory() + QStringLiteral("/vault/") + file) == format;
    return found;
}

// English texts of the conversion's keys, so that failures show the names they carry.
class ConversionKeyTexts : public EnglishKeys
{
public:
    // Context, key and English text for each message the conversion can produce. Once installed as
    // a translator in initTestCase, tr of a key yields these texts, so failure messages name the
    // photos they carry.
    ConversionKeyTexts()
        : EnglishKeys({
              {"IQVaultConversionThread", "IDS_CONVERSION_LOCKED",
               "The vault was locked during the conversion. Unlock it with your password and start "
               "again: it goes on where it stopped, and nothing was lost."},
              {"IQVaultConversionThread", "IDS_CONVERSION_CATALOGUE_FAILED",
               "The conversion stopped. %1 Nothing was lost; start again later and it goes on "
               "where it stopped."},
              {"IQVaultConversionThread", "IDS_CONVERSION_WRITE_FAILED",
               "%1 could not be rewritten (%2). It is kept as it was. Free some disk space and "
               "start again: the conversion goes on where it stopped."},
              {"IQVaultConversionThread", "IDS_CONVERSION_READ_BACK_DIFFERS",
               "the new copy did not read back as it was written"},
              {"IQVaultConversionThread", "IDS_CONVERSION_DAMAGED",
               "%1 damaged photo(s) were left exactly as they are, so the conversion is not "
               "finished: %2. Export what can still be read or delete them, then start the "
               "conversion again."},
              {"IQVaultConversionThread", "IDS_CONVERSION_MORE_PHOTOS", "and %1 more"},
              {"IQVaultConversionThread", "IDS_CONVERSION_MARKER_FAILED",
               "The conversion could not be recorded in %1 (%2). Nothing was changed."},
              {"IQVaultConversionThread", "IDS_CONVERSION_REMOVE_FAILED",
               "%1 could not be removed (%2)."},
              {"IQVaultConversionThread", "IDS_CONVERSION_ROW_CHANGED",
               "%1 kept changing while it was converted. Start again: the conversion goes on where "
               "it stopped."},
          })
    {
    }
};

} // namespace

// Qt Test fixture: the private slots run in declaration order, each test function between init and
// cleanup. A _data slot feeds rows to the test of the same name.
class TestVaultConversion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void roundTripProtectsEverythingAndComesBackByteIdentical();
    void damagedPhotoIsReportedNotConverted_data();
    void damagedPhotoIsReportedNotConverted();
    void fullDiskLeavesEveryPhotoReadableAndALaterRunCompletes();
    void cancelledRunResumesAndTheCheckAgrees();
    void photoDeletedMeanwhileIsNeitherDamagedNorBack();
    void lockedMeanwhileStopsAndALaterRunCompletes();
    void killedAtRandomMomentsResumesWithNothingLost();

private:
    // Imports every source into an empty vault (constant-key format) and gives the photos an
    // album, a favorite, one in the Trash and camera facts.
    void makeLibrary(const QStringList& names);
    // Every photo reads back as its source (content, thumbnail) through the catalogue with the
    // session as it is; the number of photos that do.
    int readableAsSources();
    // Closes the session and deletes the catalogue rows, the vault files, the key file, the
    // conversion marker and the journal, leaving an empty vault.
    void removeVault();

    // Kept as a member so it outlives its installation as the application translator.
    ConversionKeyTexts keyTexts;
    // Holds every source file for the whole run; readableAsSources compares vault content against
    // these bytes by display name.
    QTemporaryDir sources;
    // Five sources: two JPEGs, a PNG, a text file and an empty file.
    QStringList libraryNames;
    // Eight larger JPEGs plus notes.txt and plan.png, ten photos in all, used only by the kill
    // test.
    QStringList killNames;
};

void TestVaultConversion::initTestCase()
{
    // The source directory, the crypto support and an empty album list are preconditions for every
    // test.
    QVERIFY(sources.isValid());
    QVERIFY(IQVaultKey::cryptoAvailable());
    QVERIFY(IQDatabaseMgr::instance()->albums().isEmpty());
    QCoreApplication::installTranslator(&keyTexts);
    // Pictures of a few hundred kilobytes (noise keeps JPEG from shrinking them), a PNG and a
    // file that is no picture: every kind of thumbnail and several chunks per protected file.
    QRandomGenerator random(11);
    // Fixed seed 11, so the sources are the same on every run. Each pixel keeps full alpha, random
    // bits masked to 0x3f per channel, and x in the low byte ORed into blue; random 0x123456 at x
    // = 5 gives 0xff123417.
    const auto noisy = [&random](int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = 0xff000000u | (random.generate() & 0x3f3f3fu) | quint32(x & 0xff);
        }
        return picture;
    };
    QVERIFY(writeFile(sources.filePath(QStringLiteral("beach.jpg")),
                      encode(noisy(320, 240), "jpeg", 90)));
    QVERIFY(writeFile(sources.filePath(QStringLiteral("plan.png")),
                      encode(twoToneImage(QSize(300, 200)), "png")));
    // 70001 bytes that are not a picture, so the conversion handles a photo whose thumbnail is not
    // decoded from an image.
    QVERIFY(writeFile(sources.filePath(QStringLiteral("notes.txt")), patternBytes(70001)));
    // A zero-byte file, the edge case of content with no chunks.
    QVERIFY(writeFile(sources.filePath(QStringLiteral("empty.bin")), QByteArray()));
    // At 900 x 700 and quality 92 this is the only source above 200 kB, which the full-disk test
    // checks before relying on it.
    QVERIFY(writeFile(sources.filePath(QStringLiteral("street.jpg")),
                      encode(noisy(900, 700), "jpeg", 92)));
    libraryNames = QStringList{QStringLiteral("beach.jpg"), QStringLiteral("plan.png"),
                               QStringLiteral("notes.txt"), QStringLiteral("empty.bin"),
                               QStringLiteral("street.jpg")};
    // Widths 800 to 1080 in steps of 40 give eight distinct large files, so each conversion run
    // lasts long enough to be killed part way.
    for (int i = 0; i < 8; ++i) {
        const QString name = QStringLiteral("kill-%1.jpg").arg(i);
        QVERIFY(writeFile(sources.filePath(name), encode(noisy(800 + 40 * i, 600), "jpeg", 90)));
        killNames << name;
    }
    // The PNG and the text file are added so that interruptions also hit the non-JPEG cases.
    killNames << QStringLiteral("notes.txt") << QStringLiteral("plan.png");
}

void TestVaultConversion::init()
{
    removeVault();
}

void TestVaultConversion::cleanup()
{
    // Reset first, so a hook left by a failed test cannot fire inside the next one.
    IQVaultConversionThread::beforePhoto = nullptr;
    IQVaultSession::close();
}

void TestVaultConversion::removeVault()
{
    // The session is closed before files go, so no key outlives the vault it opened.
    IQVaultSession::close();
    QSqlQuery query(QSqlDatabase::database());
    // A failing QVERIFY here returns only from removeVault; it still marks the test as failed.
    for (const char* table : {"encrypted_file_entity", "photo_facts", "encrypted_album_entity",
                              "encrypted_album_file_entity"})
        QVERIFY(query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    for (const QString& file : vaultFiles())
        QVERIFY(QFile::remove(dataDirectory() + QStringLiteral("/vault/") + file));
    // Removed without checking, since each of these files may not exist.
    for (const QString& path : {IQVaultKeyFile::defaultPath(),
                                IQVaultConversionThread::markerPath(), IQVaultJournal::path()})
        QFile::remove(path);
}

void TestVaultConversion::makeLibrary(const QStringList& names)
{
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    IQEncryptedFileList photos;
    for (const QString& name : names) {
        // Each import writes constant-key files, because no session is open at this point.
        auto photo = IQEncryptedFile::create(sources.filePath(name));
        QVERIFY2(photo, qPrintable(name));
        photos.append(photo);
    }
    // Only the first photo gets camera and date facts, so the other photos keep null facts, which
    // countSealing skips.
    photos.first()->facts.camera = QStringLiteral("Canon EOS 5D");
    photos.first()->facts.dateTaken = QDateTime(QDate(2021, 7, 14), QTime(9, 30, 5));
    QVERIFY(catalogue->insertFiles(photos));
    QVERIFY(catalogue->insertAlbum(QStringLiteral("Holidays")));
    const auto album = catalogue->albumByName(QStringLiteral("Holidays"));
    QVERIFY(album);
    // With libraryNames, beach.jpg and plan.png go into Holidays (mid(0, 2)), plan.png gets rating
    // 1 (mid(1, 1)) and notes.txt goes to the Trash (mid(2, 1)).
    QVERIFY(catalogue->addFilesToAlbum(photos.mid(0, 2), album->id));
    QVERIFY(catalogue->setFilesRating(photos.mid(1, 1), 1));
    QVERIFY(catalogue->setFilesTrashed(photos.mid(2, 1), QDateTime::currentDateTime()));
}

int TestVaultConversion::readableAsSources()
{
    int readable = 0;
    for (const auto& photo : IQDatabaseMgr::instance()->allFiles()) {
        // The source is found by display name, so a second photo imported from the same file is
        // compared with that same source.
        const QByteArray source = readFile(sources.filePath(photo->fileDisplayName));
        const std::unique_ptr<QIODevice> content =
            IQEncryptedFile::openContent(photo->filePath, photo->fileSize);
        // A photo counts only if its content opens, equals the source byte for byte with the
        // recorded size, and yields a non-null thumbnail.
        if (content && content->readAll() == source && photo->fileSize == source.size() &&
            !photo->thumbnail(120, 120).isNull())
            ++readable;
        else
            qInfo("not readable as its source: %s", qPrintable(photo->fileDisplayName));
    }
    return readable;
}

void TestVaultConversion::roundTripProtectsEverythingAndComesBackByteIdentical()
{
    makeLibrary(libraryNames);
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // Snapshots of tables, file bytes, photo objects and thumbnails, taken before conversion and
    // compared after both directions.
    const QStringList tablesBefore = tableDump();
    const QMap<QString, QByteArray> filesBefore = vaultBytes();
    const IQEncryptedFileList photosBefore = catalogue->allFiles();
    QCOMPARE(photosBefore.size(), libraryNames.size());
    QList<QImage> thumbnailsBefore;
    for (const auto& photo : photosBefore)
        thumbnailsBefore << photo->thumbnail(120, 120);
    // Every photo starts with two constant-key files.
    QCOMPARE(filesInFormat(IQProtectedFile::Format::ConstantKey), 2 * libraryNames.size());

    // Protect needs an open session, so the key file is created and its key opened first.
    QVERIFY(createKey());
    QString failure;
    QVERIFY2(convert(Direction::Protect, &failure), qPrintable(failure));
    QCOMPARE(IQVaultConversionThread::pending(), Pending::None);
    QCOMPARE(filesInFormat(IQProtectedFile::Format::Protected), 2 * libraryNames.size());
    int sealed = 0;
    int plain = 0;
    countSealing(sealed, plain);
    // No non-null stored value of the inspected columns is left unsealed.
    QCOMPARE(plain, 0);
    // Four values per photo, and the facts' width and height at least.
    QVERIFY(sealed >= 6 * libraryNames.size());
    // Protection rewrites files in place by name: no extra or missing vault files.
    QVERIFY(vaultFiles().size() == filesBefore.size());

    // Everything reads back as it was, through the catalogue and the vault files.
    QHash<QString, std::shared_ptr<IQEncryptedFile>> photos;
    for (const auto& photo : catalogue->allFiles())
        photos.insert(photo->fileDisplayName, photo);
    QCOMPARE(photos.size(), photosBefore.size());
    for (int i = 0; i < photosBefore.size(); ++i) {
        const IQEncryptedFile& was = *photosBefore.at(i);
        QVERIFY2(photos.contains(was.fileDisplayName), qPrintable(was.fileDisplayName));
        IQEncryptedFile& is = *photos.value(was.fileDisplayName);
        QCOMPARE(is.fileDisplayName, was.fileDisplayName);
        QCOMPARE(is.fileSize, was.fileSize);
        QCOMPARE(is.fileUTI, was.fileUTI);
        QCOMPARE(is.fileModificationDate, was.fileModificationDate);
        QCOMPARE(is.fileRating, was.fileRating);
        QCOMPARE(is.trashedAt, was.trashedAt);
        QCOMPARE(is.facts.dateTaken, was.facts.dateTaken);
        QCOMPARE(is.facts.camera, was.facts.camera);
        QCOMPARE(is.facts.width, was.facts.width);
        QCOMPARE(is.facts.height, was.facts.height);
        const QByteArray sha256 =
            IQPhotoFacts::sha256Of(readFile(sources.filePath(was.fileDisplayName)));
        // The hash of the source file must find exactly this photo's id, which shows the hash
        // lookup still works on protected data.
        QCOMPARE(catalogue->photosWithHash(sha256), QList<int>{is.id});
        QVERIFY(!thumbnailsBefore.at(i).isNull());
        QCOMPARE(is.thumbnail(120, 120), thumbnailsBefore.at(i));
    }
    QCOMPARE(readableAsSources(), libraryNames.size());
    QCOMPARE(catalogue->favoriteFiles().size(), 1);
    QCOMPARE(
        catalogue->albumPhotoCounts().value(catalogue->albumByName(QStringLiteral("Holidays"))->id),
        2);
    const IQVaultCheck::Findings findings = IQVaultCheck::examine();
    QVERIFY2(findings.healthy(), qPrintable(findings.problems.join(QLatin1Char('\n'))));
    // The check verifies one hash per photo.
    QCOMPARE(findings.hashesChecked, libraryNames.size());

    // Nothing of it opens with the constant key, nor without the session.
    IQVaultSession::close();
    for (auto it = filesBefore.cbegin(); it != filesBefore.cend(); ++it) {
        const QString path = dataDirectory() + QStringLiteral("/vault/") + it.key();
        // The first 32 bytes of each old plain content must not appear in what the constant key
        // now decrypts; files shorter than that, such as empty.bin, skip this part.
        const QByteArray plainBefore = opensslDecrypt(it.value());
        const QByteArray now = opensslDecrypt(readFile(path));
        if (plainBefore.size() >= 32)
            QVERIFY2(!now.contains(plainBefore.mid(0, 32)), qPrintable(it.key()));
        bool ok = true;
        // With the session closed, decryption of the protected file must fail.
        IQEncryptedFile::decryptFile(path, &ok);
        QVERIFY(!ok);
    }

    // And back: the vault is again byte for byte what it was.
    QVERIFY(unlock());
    QVERIFY2(convert(Direction::Unprotect, &failure), qPrintable(failure));
    IQVaultSession::close();
    // The session is closed before the byte comparison, so the unprotected vault is read with the
    // constant key alone.
    QCOMPARE(IQVaultConversionThread::pending(), Pending::None);
    // A finished unprotect removes the key file.
    QVERIFY(!QFileInfo::exists(IQVaultKeyFile::defaultPath()));
    QCOMPARE(vaultBytes(), filesBefore);
    QCOMPARE(tableDump(), tablesBefore);
    QCOMPARE(readableAsSources(), libraryNames.size());
}

void TestVaultConversion::damagedPhotoIsReportedNotConverted_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("damage");
    // cut drops the last 16 bytes, flip XORs the middle byte with 0x20, thumbnail deletes the
    // thumbnail file; the direction is stored as an int for the column type.
    QTest::newRow("constant-key photo cut short") << int(Direction::Protect) << "cut";
    QTest::newRow("constant-key photo changed") << int(Direction::Protect) << "flip";
    QTest::newRow("constant-key thumbnail missing") << int(Direction::Protect) << "thumbnail";
    QTest::newRow("protected photo changed") << int(Direction::Unprotect) << "flip";
}

void TestVaultConversion::damagedPhotoIsReportedNotConverted()
{
    QFETCH(int, direction);
    QFETCH(QString, damage);
    makeLibrary(libraryNames);
    QVERIFY(createKey());
    QString failure;
    // For the Unprotect row the vault is protected first, so the damage hits a protected file.
    if (direction == int(Direction::Unprotect))
        QVERIFY2(convert(Direction::Protect, &failure), qPrintable(failure));

    std::shared_ptr<IQEncryptedFile> victim;
    for (const auto& photo : IQDatabaseMgr::instance()->allFiles()) {
        if (photo->fileDisplayName == QLatin1String("beach.jpg"))
            victim = photo;
    }
    QVERIFY(victim);
    QByteArray bytes = readFile(victim->filePath);
    if (damage == QLatin1String("cut"))
        bytes.chop(16);
    else if (damage == QLatin1String("flip"))
        bytes[bytes.size() / 2] = char(bytes.at(bytes.size() / 2) ^ 0x20);
    // The damaged bytes are written as a new file instead of being changed in place; for thumbnail
    // damage the content bytes stay as they were.
    QFile::remove(victim->filePath);
    if (damage == QLatin1String("thumbnail"))
        QVERIFY(QFile::remove(victim->fileThumbnail));
    QVERIFY(writeFile(victim->filePath, bytes));
    // Snapshot of the thumbnail, to show afterwards that the conversion left it untouched.
    const QByteArray thumbnailBytes = readFile(victim->fileThumbnail);

    QStringList damaged;
    // The run must fail and name exactly one damaged photo.
    QVERIFY(!convert(Direction(direction), &failure, &damaged));
    QCOMPARE(damaged, QStringList{QStringLiteral("beach.jpg")});
    QVERIFY2(failure.contains(QStringLiteral("beach.jpg")), qPrintable(failure));
    // Left exactly as it was; the others converted; the conversion still pending.
    QCOMPARE(readFile(victim->filePath), bytes);
    QCOMPARE(readFile(victim->fileThumbnail), thumbnailBytes);
    const auto target = direction == int(Direction::Protect) ? IQProtectedFile::Format::Protected
                                                             : IQProtectedFile::Format::ConstantKey;
    // The four undamaged photos converted: 2 * 4 = 8 files in the target format.
    QCOMPARE(filesInFormat(target), 2 * (libraryNames.size() - 1));
    QCOMPARE(IQVaultConversionThread::pending(),
             direction == int(Direction::Protect) ? Pending::Protect : Pending::Unprotect);
    // Since the conversion is unfinished, the key file stays in both directions.
    QVERIFY(QFileInfo::exists(IQVaultKeyFile::defaultPath()));
}

void TestVaultConversion::fullDiskLeavesEveryPhotoReadableAndALaterRunCompletes()
{
    makeLibrary(libraryNames);
    QVERIFY(createKey());
    const QStringList tablesBefore = tableDump();
    QString failure;
    {
        // No file may grow past 200 kB: the smaller photos convert, street.jpg does not.
        for (const QString& name : libraryNames)
            QVERIFY((QFileInfo(sources.filePath(name)).size() > 200 * 1000) ==
                    (name == QLatin1String("street.jpg")));
        // The limit lasts only until the end of this block, so the checks and the second run below
        // work without it.
        FileSizeLimit full(200 * 1000);
        QVERIFY(full.active());
        QVERIFY(!convert(Direction::Protect, &failure));
    }
    // The failure text names the photo that could not be rewritten.
    QVERIFY2(failure.contains(QStringLiteral("street.jpg")), qPrintable(failure));
    QCOMPARE(IQVaultConversionThread::pending(), Pending::Protect);
    QCOMPARE(readableAsSources(), libraryNames.size());
    const IQVaultCheck::Findings findings = IQVaultCheck::examine();
    QVERIFY2(findings.healthy(), qPrintable(findings.problems.join(QLatin1Char('\n'))));
    // A failed write leaves no temporary file behind in the vault.
    for (const QString& file : vaultFiles())
        QVERIFY2(!file.endsWith(IQVaultConversionThread::temporarySuffix()), qPrintable(file));
    QVERIFY(filesInFormat(IQProtectedFile::Format::ConstantKey) > 0);

    // With the limit gone, the same direction resumes and completes.
    QVERIFY2(convert(Direction::Protect, &failure), qPrintable(failure));
    QCOMPARE(filesInFormat(IQProtectedFile::Format::Protected), 2 * libraryNames.size());
    QCOMPARE(readableAsSources(), libraryNames.size());
    QCOMPARE(IQVaultConversionThread::pending(), Pending::None);
    // The tables differ from the snapshot because protection seals their values.
    QVERIFY(tableDump() != tablesBefore);
}

void TestVaultConversion::cancelledRunResumesAndTheCheckAgrees()
{
    makeLibrary(libraryNames);
    QVERIFY(createKey());
    // The hook runs before each photo with its index; cancelling at index 2 lets photos 0 and 1
    // convert, giving the 4 protected files checked below.
    IQVaultConversionThread::beforePhoto = [](IQVaultConversionThread* job, int index) {
        if (index == 2)
            job->cancel();
    };
    QString failure;
    QVERIFY(!convert(Direction::Protect, &failure));
    // A cancel reports failure with an empty text.
    QVERIFY(failure.isEmpty());
    IQVaultConversionThread::beforePhoto = nullptr;
    QCOMPARE(IQVaultConversionThread::pending(), Pending::Protect);
    QCOMPARE(filesInFormat(IQProtectedFile::Format::Protected), 4);
    int sealed = 0;
    int plain = 0;
    countSealing(sealed, plain);
    QVERIFY(sealed > 0 && plain > 0);

    // Half of one kind, half of the other: the running check finds nothing wrong, hashes
    // included, and leaves a step's unfinished file alone.
    const auto photos = IQDatabaseMgr::instance()->allFiles();
    // A stray file with the temporary suffix, next to a real photo, stands for a write cut short.
    const QString unfinished = photos.last()->filePath + IQVaultConversionThread::temporarySuffix();
    QVERIFY(writeFile(unfinished, patternBytes(4096)));
    // examine must accept the mix of formats and leave the temporary file in place.
    IQVaultCheck::Findings findings = IQVaultCheck::examine();
    QVERIFY2(findings.healthy(), qPrintable(findings.problems.join(QLatin1Char('\n'))));
    QCOMPARE(findings.hashesChecked, libraryNames.size());
    QVERIFY(QFileInfo::exists(unfinished));
    // At the next start (before the unlock), it goes as an unfinished write, recovered as nothing.
    IQVaultSession::close();
    // run, with no session open as at startup, must remove the temporary file and report nothing
    // else.
    const IQVaultCheck::Report report = IQVaultCheck::run();
    QVERIFY2(!report.skipped, qPrintable(report.problems.join(QLatin1Char('\n'))));
    QCOMPARE(report.temporaryRemoved, 1);
    QCOMPARE(report.recovered, 0);
    QCOMPARE(report.removed, 0);
    QCOMPARE(report.damagedRows, 0);

    QVERIFY(unlock());
    // Written again so the next convert is shown to clear such a file itself.
    QVERIFY(writeFile(unfinished, patternBytes(4096)));
    QVERIFY2(convert(Direction::Protect, &failure), qPrintable(failure));
    QVERIFY(!QFileInfo::exists(unfinished));
    QCOMPARE(filesInFormat(IQProtectedFile::Format::Protected), 2 * libraryNames.size());
    QCOMPARE(readableAsSources(), libraryNames.size());

    // A photo imported while the vault is protected goes back with the others.
    const auto late = IQEncryptedFile::create(sources.filePath(QStringLiteral("plan.png")));
    QVERIFY(late);
    QVERIFY(IQDatabaseMgr::instance()->insertFiles({late}));
    QCOMPARE(IQProtectedFile::formatOf(late->filePath), IQProtectedFile::Format::Protected);
    QVERIFY2(convert(Direction::Unprotect, &failure), qPrintable(failure));
    IQVaultSession::close();
    // Five photos plus the late one: 2 * 5 + 2 = 12 constant-key files; the late one compares with
    // plan.png's source.
    QCOMPARE(filesInFormat(IQProtectedFile::Format::ConstantKey), 2 * libraryNames.size() + 2);
    QCOMPARE(readableAsSources(), libraryNames.size() + 1);
}

void TestVaultConversion::photoDeletedMeanwhileIsNeitherDamagedNorBack()
{
    makeLibrary(libraryNames);
    QVERIFY(createKey());
    std::shared_ptr<IQEncryptedFile> doomed;
    for (const auto& photo : IQDatabaseMgr::instance()->allFiles()) {
        if (photo->fileDisplayName == QLatin1String("plan.png"))
            doomed = photo;
    }
    QVERIFY(doomed);
    // Deleted as the library deletes, on a connection of its own, once the run has listed it.
    IQVaultConversionThread::beforePhoto = [&doomed](IQVaultConversionThread*, int index) {
        if (index != 1)
            return;
        {
            // The connection and query live in this block so they are destroyed before
            // removeDatabase, which Qt expects for a connection no longer in use.
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("deleting"));
            db.setDatabaseName(dataDirectory() + QLatin1Char('/') + IQDatabaseMgr::fileName());
            QSqlQuery query(db);
            if (!db.open() ||
                !query.exec(QStringLiteral("DELETE FROM encrypted_file_entity WHERE id = %1")
                                .arg(doomed->id)))
                qWarning("not deleted: %s", qPrintable(query.lastError().text()));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("deleting"));
        // Removes the photo's files as a library delete would, after its row is gone.
        IQEncryptedFile::removeVaultFiles(*doomed);
    };
    QString failure;
    QStringList damaged;
    QVERIFY2(convert(Direction::Protect, &failure, &damaged), qPrintable(failure));
    // A photo deleted during the run must not be reported as damaged.
    QVERIFY(damaged.isEmpty());
    QVERIFY(!QFileInfo::exists(doomed->filePath));
    QVERIFY(!QFileInfo::exists(doomed->fileThumbnail));
    // The deleted photo must not return in the catalogue, and the four others stay readable.
    QCOMPARE(IQDatabaseMgr::instance()->allFiles().size(), libraryNames.size() - 1);
    QCOMPARE(readableAsSources(), libraryNames.size() - 1);
    IQVaultSession::close();
    const IQVaultCheck::Report report = IQVaultCheck::run();
    // The startup check must not recover anything for the deleted photo.
    QCOMPARE(report.recovered, 0);
}

void TestVaultConversion::lockedMeanwhileStopsAndALaterRunCompletes()
{
    makeLibrary(libraryNames);
    QVERIFY(createKey());
    // The window locks half way: the key is wiped under the run.
    IQVaultConversionThread::beforePhoto = [](IQVaultConversionThread*, int index) {
        if (index == 2)
            IQVaultSession::close();
    };
    QString failure;
    QVERIFY(!convert(Direction::Protect, &failure));
    // The failure text must be exactly the translated locked message.
    QCOMPARE(failure, IQVaultConversionThread::tr("IDS_CONVERSION_LOCKED"));
    IQVaultConversionThread::beforePhoto = nullptr;
    QCOMPARE(IQVaultConversionThread::pending(), Pending::Protect);
    QCOMPARE(filesInFormat(IQProtectedFile::Format::Protected), 4);
    // Without a key, neither direction runs on protected files.
    QVERIFY(!convert(Direction::Protect, &failure));
    QVERIFY(!convert(Direction::Unprotect, &failure));
    QCOMPARE(failure, IQVaultConversionThread::tr("IDS_CONVERSION_LOCKED"));
    QCOMPARE(filesInFormat(IQProtectedFile::Format::Protected), 4);

    QVERIFY(unlock());
    // After unlock, every photo reads, protected or not.
    QCOMPARE(readableAsSources(), libraryNames.size());
    QVERIFY2(convert(Direction::Protect, &failure), qPrintable(failure));
    QCOMPARE(filesInFormat(IQProtectedFile::Format::Protected), 2 * libraryNames.size());

    // Killed after the key file went and before the marker did: nothing is protected any more,
    // and the run without a key only ends the conversion.
    QVERIFY2(convert(Direction::Unprotect, &failure), qPrintable(failure));
    IQVaultSession::close();
    // Writing the marker by hand recreates the state just after a finished unprotect removed the
    // key file.
    QVERIFY(writeFile(IQVaultConversionThread::markerPath(), "unprotect\n"));
    QCOMPARE(IQVaultConversionThread::pending(), Pending::Unprotect);
    // With no key file and no session, this run only ends the pending conversion.
    QVERIFY2(convert(Direction::Unprotect, &failure), qPrintable(failure));
    QCOMPARE(IQVaultConversionThread::pending(), Pending::None);
    // A protect marker without its key file: protection never began.
    QVERIFY(writeFile(IQVaultConversionThread::markerPath(), "protect\n"));
    QCOMPARE(IQVaultConversionThread::pending(), Pending::None);
    QCOMPARE(readableAsSources(), libraryNames.size());
}

void TestVaultConversion::killedAtRandomMomentsResumesWithNothingLost()
{
    // Defaults to 12 kills per direction; the environment variables override the count and the
    // seed.
    const int kills = qEnvironmentVariableIsSet("LUMENCACHE_CONVERSION_KILLS")
                          ? qEnvironmentVariableIntValue("LUMENCACHE_CONVERSION_KILLS")
                          : 12;
    const quint32 seed = qEnvironmentVariableIsSet("LUMENCACHE_CONVERSION_SEED")
                             ? quint32(qEnvironmentVariableIntValue("LUMENCACHE_CONVERSION_SEED"))
                             : QRandomGenerator::global()->generate();
    // Printed so that a failing run can be repeated with the same seed.
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);
    makeLibrary(killNames);

    for (const Direction direction : {Direction::Protect, Direction::Unprotect}) {
        const bool protect = direction == Direction::Protect;
        int completions = 0;
        int removedByCheck = 0;
        for (int kill = 0; kill < kills; ++kill) {
            // The helper converts to the direction, then back and forth, until it is killed.
            QProcess helper;
            helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // Arguments: application name, password and direction, so the helper works on the same
            // data and key file as the test.
            helper.start(QStringLiteral(LUMENCACHE_CONVERSION_KILL_HELPER),
                         {QCoreApplication::applicationName(), password,
                          QLatin1String(protect ? "protect" : "unprotect")});
            QVERIFY(helper.waitForStarted());
            // bounded(30, 1200) gives a wait of 30 to 1199 ms before the kill.
            helper.waitForFinished(int(random.bounded(30, 1200)));
            // The helper must still be running, otherwise the kill would not interrupt anything.
            QCOMPARE(helper.state(), QProcess::Running);
            helper.kill();
            QVERIFY(helper.waitForFinished(-1));
            // Counts the finished conversions the helper reported before it was killed.
            completions += helper.readAllStandardOutput().count("completed");

            // The next start: the check before the unlock, then every photo as it was.
            const IQVaultCheck::Report report = IQVaultCheck::run();
            QVERIFY2(!report.skipped, qPrintable(report.problems.join(QLatin1Char('\n'))));
            QCOMPARE(report.recovered, 0);
            QCOMPARE(report.damagedRows, 0);
            removedByCheck += report.temporaryRemoved;
            // The key file exists or not depending on when the helper died; without it, the vault
            // is read with no session.
            if (QFileInfo::exists(IQVaultKeyFile::defaultPath()))
                QVERIFY(unlock());
            // After every kill, each photo must still read as its source.
            QCOMPARE(readableAsSources(), killNames.size());
            IQVaultSession::close();
        }
        qInfo("%s: kills %d, conversions completed %d, unfinished files removed by the check %d",
              protect ? "protect" : "unprotect", kills, completions, removedByCheck);

        // The resume after the unlock, to this round's direction.
        QString failure;
        // Resumes to this round's direction: unlock if a key file exists, create one for protect,
        // or run unprotect without a key.
        if (QFileInfo::exists(IQVaultKeyFile::defaultPath()))
            QVERIFY(unlock());
        else if (protect)
            QVERIFY(createKey());
        QVERIFY2(convert(direction, &failure), qPrintable(failure));
        QCOMPARE(IQVaultConversionThread::pending(), Pending::None);
        // The key file exists exactly when the vault ended protected.
        QCOMPARE(QFileInfo::exists(IQVaultKeyFile::defaultPath()), protect);
        const auto target =
            protect ? IQProtectedFile::Format::Protected : IQProtectedFile::Format::ConstantKey;
        QCOMPARE(filesInFormat(target), 2 * killNames.size());
        // No temporary or orphan files remain: exactly two per photo.
        QCOMPARE(vaultFiles().size(), 2 * killNames.size());
        int sealed = 0;
        int plain = 0;
        countSealing(sealed, plain);
        // After protect nothing may be plain; after unprotect nothing may be sealed.
        QCOMPARE(protect ? plain : sealed, 0);
        QCOMPARE(readableAsSources(), killNames.size());
        // Closed so the unprotect round starts from the protected vault with no open session.
        IQVaultSession::close();
    }
}

LUMENCACHE_TEST_MAIN(TestVaultConversion)
#include "TestVaultConversion.moc"
