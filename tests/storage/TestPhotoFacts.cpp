/*
 * Tests how the facts of a photo are worked out and stored: its date taken, camera name, pixel
 * size and the SHA-256 of its bytes. IQExifReader parses date text and make and model pairs,
 * IQEncryptedFile::create reads the facts at import, and IQKnownHashes loads the hashes from the
 * catalogue. The background IQFactsFill gives facts to rows that were catalogued without them. Qt
 * runs init before every test function, so each one starts with an empty catalogue and vault,
 * writes its source files into `sources`, and checks both the returned objects and what
 * IQDatabaseMgr reads back. The fill tests drive start and stop and watch the factsStored and
 * finished signals through QSignalSpy.
 */
#include "support/TestMain.h"

#include "VaultFixtures.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQExifReader.h"
#include "storage/IQFactsFill.h"
#include "storage/IQKnownHashes.h"
#include "storage/IQPhotoFacts.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace fixtures;

namespace {

// Long enough for a few batches on a loaded machine.
constexpr int slow = 60000;

// The expected result for every date row and import row whose text reads 2019:07:14 18:30:05.
const QDateTime takenAt(QDate(2019, 7, 14), QTime(18, 30, 5));

QByteArray sha256(const QByteArray& bytes)
{
    // The raw 32-byte digest, not hex, which is the form facts.sha256 and photosWithHash are
    // compared in.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Big-endian TIFF structures for EXIF blocks made by hand.
QByteArray u16(int value)
{
    // The high byte comes first: u16(0x0112) gives the bytes 0x01, 0x12.
    return QByteArray(1, char(value >> 8)) + char(value & 0xff);
}

QByteArray u32(quint32 value)
{
    // Built from two big-endian halves, so u32(0x00010000) gives 00 01 00 00.
    return u16(int(value >> 16)) + u16(int(value & 0xffff));
}

QByteArray entry(int tag, int type, quint32 count, quint32 value)
{
    // One 12-byte IFD entry in TIFF order: tag, type, count, then the value or an offset to it.
    return u16(tag) + u16(type) + u32(count) + u32(value);
}

// EXIF blocks that lie: an IFD far beyond the block, values far beyond it, more entries than
// there are bytes, an IFD that is its own successor.
QByteArray craftedExif(const QString& kind)
{
    // "MM" selects big-endian TIFF byte order and 0x002a is the TIFF magic number; every block
    // then gives the offset of IFD0.
    const QByteArray header = QByteArray("MM\0\x2a", 4);
    // The only IFD offset points about 2 GB past a block that is 8 bytes long, so a reader has to
    // bound it before following it.
    if (kind == QLatin1String("IFD beyond the block"))
        return header + u32(0x7ffffff0);
    // The EXIF IFD lands at 38 because IFD0 takes 2 count bytes, two 12-byte entries and a 4-byte
    // next offset after it starts at 8: 8 + 2 + 24 + 4 = 38. Both string values point at
    // 0xffffff00.
    if (kind == QLatin1String("values beyond the block")) {
        // IFD0 at 8 (Make, the EXIF IFD at 38), the EXIF IFD with DateTimeOriginal.
        return header + u32(8) + u16(2) + entry(0x010f, 2, 6, 0xffffff00) +
               entry(0x8769, 4, 1, 38) + u32(0) + u16(1) + entry(0x9003, 2, 20, 0xffffff00) +
               u32(0);
    }
    // The count claims 65535 entries, which is 786,420 bytes of entries, but only one 12-byte
    // entry follows.
    if (kind == QLatin1String("more entries than bytes"))
        return header + u32(8) + u16(0xffff) + entry(0x010f, 2, 6, 0);
    // An IFD whose successor is itself.
    return header + u32(8) + u16(1) + entry(0x0112, 3, 1, 0x00010000) + u32(8);
}

// A new row naming the same files as photo, without facts.
std::shared_ptr<IQEncryptedFile> rowLike(const IQEncryptedFile& photo)
{
    // A fresh object, so its facts are the default ones; only the listed file fields come from
    // photo.
    auto row = std::make_shared<IQEncryptedFile>();
    row->fileDisplayName = photo.fileDisplayName;
    row->fileModificationDate = photo.fileModificationDate;
    row->fileSize = photo.fileSize;
    row->fileThumbnail = photo.fileThumbnail;
    row->filePath = photo.filePath;
    row->fileUTI = photo.fileUTI;
    return row;
}

// The stored facts of the photo with id, as the catalogue reads them back.
IQPhotoFacts storedFacts(int id)
{
    // A linear scan of every catalogued row. An unknown id gives default facts, so a caller's
    // check of read then fails.
    for (const auto& photo : IQDatabaseMgr::instance()->allFiles()) {
        if (photo->id == id)
            return photo->facts;
    }
    return IQPhotoFacts();
}

bool execute(const QString& statement)
{
    // Runs on Qt's default connection and reports only success, so callers wrap it in QVERIFY.
    QSqlQuery query(QSqlDatabase::database());
    return query.exec(statement);
}

} // namespace

class TestPhotoFacts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void exifDates_data();
    void exifDates();
    void cameraNames_data();
    void cameraNames();
    void importReadsTheFacts_data();
    void importReadsTheFacts();
    void knownHashesOfTheCatalogue();
    void fillReadsAnOldVault();
    void fillStopsMidBatch();
    void fillStoreFailureWaitsForTheNextStart();

private:
    // A 64 x 48 JPEG with tags written by exiftool; empty when it could not be made.
    QByteArray taggedJpeg(const QString& name, const QStringList& tags);
    // A photo stored and catalogued as an older version did: without facts.
    std::shared_ptr<IQEncryptedFile> addOldPhoto(const QString& name, const QByteArray& bytes);

    // Every source file the tests write goes here. It lives as long as the test object, so a file
    // name used again is overwritten.
    QTemporaryDir sources;
};

void TestPhotoFacts::init()
{
    // Rows are removed through the catalogue first, and then the vault directory is removed, so no
    // stored file of an earlier test is left for a fill to read.
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    QVERIFY(catalogue->deleteFiles(catalogue->allFiles()));
    QDir(dataDirectory() + QStringLiteral("/vault")).removeRecursively();
}

QByteArray TestPhotoFacts::taggedJpeg(const QString& name, const QStringList& tags)
{
    const QString path = sources.filePath(name);
    // With no tags the JPEG has no EXIF at all. Any failure to write it or tag it gives an empty
    // array, which callers reject with QVERIFY.
    if (!writeFile(path, encode(twoToneImage(QSize(64, 48)), "jpeg")) ||
        (!tags.isEmpty() && !writeTags(path, tags)))
        return QByteArray();
    return readFile(path);
}

std::shared_ptr<IQEncryptedFile> TestPhotoFacts::addOldPhoto(const QString& name,
                                                             const QByteArray& bytes)
{
    const QString path = sources.filePath(name);
    if (!writeFile(path, bytes))
        return nullptr;
    // create reads the facts at import, as importReadsTheFacts checks.
    auto photo = IQEncryptedFile::create(path);
    if (!photo)
        return nullptr;
    // Clearing the facts makes the row look as if it were catalogued without them, so
    // filesWithoutFacts reports it and a fill has work.
    photo->facts = IQPhotoFacts();
    // Null when the insert fails, which callers check with QVERIFY.
    return IQDatabaseMgr::instance()->insertFiles({photo}) ? photo : nullptr;
}

void TestPhotoFacts::exifDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("EXIF") << "2019:07:14 18:30:05" << takenAt;
    QTest::newRow("blanks around") << "  2019:07:14 18:30:05 " << takenAt;
    QTest::newRow("dashes and T") << "2019-07-14T18:30:05" << takenAt;
    // The fraction and the +02:00 zone are dropped: the wall-clock time is kept unshifted.
    QTest::newRow("fraction and zone left out") << "2019:07:14 18:30:05.250+02:00" << takenAt;
    QTest::newRow("no seconds") << "2019:07:14 18:30"
                                << QDateTime(QDate(2019, 7, 14), QTime(18, 30));
    // Together with the 1799 row below, this brackets the earliest year the parser accepts.
    QTest::newRow("first photograph")
        << "1826:01:01 00:00:00" << QDateTime(QDate(1826, 1, 1), QTime(0, 0));
    const QDateTime absent;
    // A date of all zeros means the camera left it unset.
    QTest::newRow("unset") << "0000:00:00 00:00:00" << absent;
    QTest::newRow("blank") << "    :  :     :  :  " << absent;
    QTest::newRow("empty") << "" << absent;
    // February 30 does not exist, so the text is refused rather than rolled over to March.
    QTest::newRow("no such day") << "2019:02:30 10:00:00" << absent;
    QTest::newRow("no such hour") << "2019:07:14 24:00:00" << absent;
    QTest::newRow("before photography") << "1799:12:31 23:59:59" << absent;
    // Computed at run time, so this row always lies a year in the future, and the parser refuses
    // dates from the future.
    QTest::newRow("next year") << QDateTime::currentDateTime().addYears(1).toString(
                                      QStringLiteral("yyyy:MM:dd HH:mm:ss"))
                               << absent;
    // Blanks around the date are allowed, but any other trailing text makes the whole date
    // invalid.
    QTest::newRow("words after it") << "2019:07:14 18:30:05 noon" << absent;
    QTest::newRow("mixed separators") << "2019:07-14 18:30:05" << absent;
    QTest::newRow("letters") << "20I9:07:14 18:30:05" << absent;
}

void TestPhotoFacts::exifDates()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    QCOMPARE(IQExifReader::parseDate(text), expected);
}

void TestPhotoFacts::cameraNames_data()
{
    QTest::addColumn<QString>("make");
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("expected");
    // When the model already starts with the make as a word, the model alone is the name.
    QTest::newRow("model repeats the make") << "Canon"
                                            << "Canon EOS 80D"
                                            << "Canon EOS 80D";
    QTest::newRow("make and model") << "FUJIFILM"
                                    << "X-T3"
                                    << "FUJIFILM X-T3";
    // Only the make's first word has to open the model: "NIKON" of "NIKON CORPORATION" is enough.
    QTest::newRow("model repeats the make's first word") << "NIKON CORPORATION"
                                                         << "NIKON D750"
                                                         << "NIKON D750";
    // The repeat is matched without regard to case, and the model's own spelling is kept.
    QTest::newRow("case differs") << "SAMSUNG"
                                  << "Samsung Galaxy S21"
                                  << "Samsung Galaxy S21";
    // A match counts only as a whole word, so "CanonScan" still gets the make in front of it.
    QTest::newRow("make inside a word is no repeat") << "Canon"
                                                     << "CanonScan"
                                                     << "Canon CanonScan";
    // Both parts are trimmed and control characters are removed before they are joined with one
    // space.
    QTest::newRow("padding and control characters")
        << "  Apple\t" << QStringLiteral("iPhone\u0001 12  ") << "Apple iPhone 12";
    QTest::newRow("make only") << "Leica"
                               << ""
                               << "Leica";
    QTest::newRow("model only") << ""
                                << "DMC-GX80"
                                << "DMC-GX80";
    // A make of blanks counts as absent, so with no model the name is empty.
    QTest::newRow("neither") << " "
                             << ""
                             << "";
    // "Maker " takes 6 characters, so the x's fill what is left and the whole name is exactly
    // maxCameraLength long.
    QTest::newRow("cut to length")
        << "Maker" << QString(200, QLatin1Char('x'))
        << (QStringLiteral("Maker ") +
            QString(IQExifReader::maxCameraLength - 6, QLatin1Char('x')));
}

void TestPhotoFacts::cameraNames()
{
    QFETCH(QString, make);
    QFETCH(QString, model);
    QFETCH(QString, expected);
    QCOMPARE(IQExifReader::cameraName(make, model), expected);
}

void TestPhotoFacts::importReadsTheFacts_data()
{
    // tags: written by exiftool into a 64 x 48 JPEG; crafted: an EXIF block made by hand
    // instead; cut: the file ends this many bytes into its EXIF block.
    QTest::addColumn<QStringList>("tags");
    // An empty string means no hand-made block; otherwise it names a craftedExif kind.
    QTest::addColumn<QString>("crafted");
    // -1 leaves the file whole.
    QTest::addColumn<int>("cut");
    QTest::addColumn<QDateTime>("dateTaken");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<QSize>("size");
    const QSize landscape(64, 48);
    const QStringList camera{"-Make=Canon", "-Model=Canon EOS 80D"};
    QTest::newRow("date taken and camera")
        << (QStringList{"-DateTimeOriginal=2019:07:14 18:30:05"} + camera) << "" << -1 << takenAt
        << "Canon EOS 80D" << landscape;
    // CreateDate stands in for a missing DateTimeOriginal.
    QTest::newRow("digitized when the original is missing")
        << QStringList{"-CreateDate=2019:07:14 18:30:05"} << "" << -1 << takenAt << "" << landscape;
    // Year 1200 fails the date bounds, so the digitized date is used instead.
    QTest::newRow("digitized when the original is absurd")
        << QStringList{"-DateTimeOriginal=1200:01:01 00:00:00", "-CreateDate=2019:07:14 18:30:05"}
        << "" << -1 << takenAt << "" << landscape;
    QTest::newRow("make and model joined")
        << QStringList{"-Make=NIKON CORPORATION", "-Model=NIKON D750"} << "" << -1 << QDateTime()
        << "NIKON D750" << landscape;
    // -n makes exiftool write the number itself. Orientation 6 is a quarter turn, so the reported
    // size is 48 x 64.
    QTest::newRow("turned a quarter: sides swapped")
        << QStringList{"-n", "-Orientation=6"} << "" << -1 << QDateTime() << "" << QSize(48, 64);
    // Orientation 3 is a half turn, so the sides keep their lengths.
    QTest::newRow("turned upside down")
        << QStringList{"-n", "-Orientation=3"} << "" << -1 << QDateTime() << "" << landscape;
    QTest::newRow("no EXIF") << QStringList() << "" << -1 << QDateTime() << "" << landscape;
    // A file cut 40 bytes into its EXIF still counts as read and still gets a hash, but no date,
    // no camera and size 0 x 0.
    QTest::newRow("cut short in its EXIF")
        << (QStringList{"-DateTimeOriginal=2019:07:14 18:30:05"} + camera) << "" << 40
        << QDateTime() << "" << QSize();
    // In each lying block the size still comes from the JPEG itself, and nothing comes from the
    // bad EXIF.
    for (const char* kind : {"IFD beyond the block", "values beyond the block",
                             "more entries than bytes", "IFD that follows itself"}) {
        QTest::newRow(kind) << QStringList() << kind << -1 << QDateTime() << "" << landscape;
    }
}

void TestPhotoFacts::importReadsTheFacts()
{
    QFETCH(QStringList, tags);
    QFETCH(QString, crafted);
    QFETCH(int, cut);
    QFETCH(QDateTime, dateTaken);
    QFETCH(QString, camera);
    QFETCH(QSize, size);
    // Only rows that need tags are skipped; the crafted and the no-EXIF rows run without exiftool.
    if (!tags.isEmpty() && !hasExiftool())
        QSKIP("exiftool is not installed (scripts/install-deps installs it)");
    QByteArray source = taggedJpeg(QStringLiteral("source.jpg"), tags);
    QVERIFY(!source.isEmpty());
    // Crafted rows put the hand-made TIFF block into the untagged JPEG through the fixture.
    if (!crafted.isEmpty())
        source = withExifBlock(source, craftedExif(crafted));
    if (cut >= 0) {
        // The cut is counted from the start of the "Exif\0\0" marker that opens the EXIF payload.
        const int exif = source.indexOf(QByteArray("Exif\0\0", 6));
        QVERIFY(exif > 0);
        source.truncate(exif + cut);
    }
    const QString path = sources.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(writeFile(path, source));

    const auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo);
    QVERIFY(photo->facts.read);
    // The hash covers exactly the bytes written, including those of a cut file.
    QCOMPARE(photo->facts.sha256, sha256(source));
    QCOMPARE(photo->facts.dateTaken, dateTaken);
    QCOMPARE(photo->facts.camera, camera);
    // An invalid expected QSize stands for 0 x 0, which is what unreadable sizes are stored as.
    QCOMPARE(QSize(photo->facts.width, photo->facts.height), size.isValid() ? size : QSize(0, 0));

    // They land with the row, and come back with it.
    QVERIFY(IQDatabaseMgr::instance()->insertFiles({photo}));
    // The facts are read back through allFiles, so this checks the catalogue's stored copy and not
    // the object in memory.
    const IQPhotoFacts stored = storedFacts(photo->id);
    QVERIFY(stored.read);
    QCOMPARE(stored.dateTaken, dateTaken);
    QCOMPARE(stored.camera, camera);
    // The stored hash finds exactly this one row.
    QCOMPARE(IQDatabaseMgr::instance()->photosWithHash(sha256(source)), QList<int>{photo->id});
}

void TestPhotoFacts::knownHashesOfTheCatalogue()
{
    // Different lengths give three different contents, and so three different hashes.
    const QByteArray kept = patternBytes(300);
    const QByteArray trashed = patternBytes(301);
    const QByteArray old = patternBytes(302);
    const auto keptPhoto = addOldPhoto(QStringLiteral("kept.bin"), kept);
    const auto trashedPhoto = addOldPhoto(QStringLiteral("trashed.bin"), trashed);
    const auto oldPhoto = addOldPhoto(QStringLiteral("old.bin"), old);
    QVERIFY(keptPhoto && trashedPhoto && oldPhoto);
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // Only kept and trashed get real facts; old keeps none until the raw inserts below.
    keptPhoto->facts.read = true;
    keptPhoto->facts.sha256 = sha256(kept);
    trashedPhoto->facts.read = true;
    trashedPhoto->facts.sha256 = sha256(trashed);
    QVERIFY(catalogue->setFilesFacts({keptPhoto, trashedPhoto}));
    // Moving a photo to the trash is what makes find report Place::Trash for its hash.
    QVERIFY(catalogue->setFilesTrashed({trashedPhoto}, QDateTime::currentDateTime()));
    // A hash of the wrong length, as a damaged or foreign catalogue may hold, matches nothing;
    // nor do facts whose photo row is gone.
    QSqlQuery odd;
    // old's facts are replaced by a 2-byte hash, which find must ignore.
    QVERIFY(odd.exec(QStringLiteral("INSERT OR REPLACE INTO photo_facts(photoId, factsVersion, "
                                    "sha256) VALUES (%1, 1, x'0102')")
                         .arg(oldPhoto->id)));
    // Facts for photoId 99999, which has no photo row, carry old's real hash. A Place::None result
    // for that hash shows that orphan facts are ignored.
    odd.prepare(QStringLiteral("INSERT INTO photo_facts(photoId, factsVersion, sha256) VALUES "
                               "(99999, 1, ?)"));
    odd.addBindValue(sha256(old));
    QVERIFY(odd.exec());

    QString path;
    int busyTimeoutMs = -1;
    // The catalogue's path and busy timeout come back through out-parameters, and load then opens
    // the catalogue file itself.
    IQKnownHashes::catalogueLocation(&path, &busyTimeoutMs);
    IQKnownHashes known;
    QString error;
    QVERIFY2(known.load(path, busyTimeoutMs, &error), qPrintable(error));
    // Only the two rows with well-formed hashes and existing photos are counted.
    QCOMPARE(known.size(), 2);
    QCOMPARE(known.find(sha256(kept)), IQKnownHashes::Place::Library);
    QCOMPARE(known.find(sha256(trashed)), IQKnownHashes::Place::Trash);
    QCOMPARE(known.find(sha256(old)), IQKnownHashes::Place::None);
    // Both the 2-byte hash and an empty key must miss.
    QCOMPARE(known.find(QByteArray::fromHex("0102")), IQKnownHashes::Place::None);
    QCOMPARE(known.find(QByteArray()), IQKnownHashes::Place::None);
    // init removes rows only through the catalogue, so the orphan facts are deleted here or they
    // would remain for later tests.
    QVERIFY(odd.exec(QStringLiteral("DELETE FROM photo_facts WHERE photoId = 99999")));

    // A catalogue that cannot be opened says why and knows nothing.
    QVERIFY(!known.load(sources.filePath(QStringLiteral("none/catalogue.db")), 0, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(known.size(), 0);
}

void TestPhotoFacts::fillReadsAnOldVault()
{
    if (!hasExiftool())
        QSKIP("exiftool is not installed (scripts/install-deps installs it)");
    const QByteArray tagged =
        taggedJpeg(QStringLiteral("tagged.jpg"), {"-DateTimeOriginal=2019:07:14 18:30:05",
                                                  "-Make=Canon", "-Model=Canon EOS 80D"});
    QVERIFY(!tagged.isEmpty());
    const QByteArray text("Shopping list\n- film\n");
    // Larger than the whole-read limit below: hashed piece by piece, EXIF from the first piece.
    const QByteArray large = tagged + patternBytes(100 * 1000);
    // Writes tagged.jpg again with the same bytes that taggedJpeg left there.
    const auto photo = addOldPhoto(QStringLiteral("tagged.jpg"), tagged);
    const auto document = addOldPhoto(QStringLiteral("notes.txt"), text);
    const auto big = addOldPhoto(QStringLiteral("big.jpg"), large);
    // Deleted while its batch is read: its facts must not outlive it.
    const QByteArray goneBytes = encode(twoToneImage(QSize(32, 32)), "png");
    // This row is deleted at the start of the fill, so its hash must never appear in the
    // catalogue.
    const auto gone = addOldPhoto(QStringLiteral("gone.png"), goneBytes);
    QVERIFY(photo && document && big && gone);

    // Rows whose files must not be read, or cannot be: each still gets facts, empty ones.
    const QString outside = sources.filePath(QFileInfo(photo->filePath).fileName());
    QVERIFY(QFile::copy(photo->filePath, outside));
    IQEncryptedFileList spoiled;
    for (int i = 0; i < 4; ++i)
        spoiled << rowLike(*photo);
    spoiled[0]->filePath = outside; // a copy of a real vault file, outside the vault
    // The ".." still resolves to the same file, but the path is written differently, and such a
    // row must stay unread.
    spoiled[1]->filePath.replace(QStringLiteral("/TFO/"), QStringLiteral("/TFO/../TFO/"));
    // Only the recorded size changes; the file on disk is the real one.
    spoiled[2]->fileSize += 100; // the file is shorter than the row says
    // A file name made from a fresh UUID, so no such file exists.
    spoiled[3]->filePath = QFileInfo(photo->filePath).path() + QLatin1Char('/') +
                           QUuid::createUuid().toString() + QStringLiteral(".TFO"); // missing
    // And enough rows for several batches.
    for (int i = 0; i < 2 * IQFactsFill::batchSize; ++i)
        spoiled << rowLike(*spoiled[3]);
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // Extra rows make the fill run through several batches.
    QVERIFY(catalogue->insertFiles(spoiled));
    // Four real photos plus every spoiled row are waiting for facts.
    QCOMPARE(catalogue->filesWithoutFacts(1000).size(), 4 + spoiled.size());

    const qint64 pieceBytes = IQFactsFill::pieceBytes;
    // The static piece size is lowered so that the 100,000 extra bytes of big are hashed in
    // several pieces.
    IQFactsFill::pieceBytes = 4096;
    IQFactsFill fill;
    QSignalSpy stored(&fill, &IQFactsFill::factsStored);
    QSignalSpy finished(&fill, &IQFactsFill::finished);
    fill.start();
    QVERIFY(fill.isRunning());
    // This deletion happens while the fill is running, so its batch may already hold the row.
    QVERIFY(catalogue->deleteFiles({gone}));
    const bool done = finished.wait(slow);
    // The piece size is restored before the result is checked, so a timed-out wait cannot leave
    // the lowered value for later tests.
    IQFactsFill::pieceBytes = pieceBytes;
    QVERIFY(done);
    QVERIFY(!fill.isRunning());
    // There is one factsStored signal for each stored batch, three in all for these rows.
    QCOMPARE(stored.size(), 3);
    QVERIFY(catalogue->filesWithoutFacts(1000).isEmpty());

    // The view learns the facts from the batches: by id, with what the catalogue now has.
    const IQEncryptedFileList first = stored.first().first().value<IQEncryptedFileList>();
    QCOMPARE(first.first()->id, photo->id);
    QCOMPARE(first.first()->facts.camera, QStringLiteral("Canon EOS 80D"));

    const IQPhotoFacts read = storedFacts(photo->id);
    QVERIFY(read.read);
    QCOMPARE(read.dateTaken, takenAt);
    QCOMPARE(read.camera, QStringLiteral("Canon EOS 80D"));
    QCOMPARE(QSize(read.width, read.height), QSize(64, 48));
    QCOMPARE(catalogue->photosWithHash(sha256(tagged)), QList<int>{photo->id});
    const IQPhotoFacts notPicture = storedFacts(document->id);
    // A text file still gets read facts and a hash, but no date and no size.
    QVERIFY(notPicture.read && !notPicture.dateTaken.isValid() && notPicture.width == 0);
    QCOMPARE(catalogue->photosWithHash(sha256(text)), QList<int>{document->id});
    const IQPhotoFacts pieces = storedFacts(big->id);
    QCOMPARE(pieces.dateTaken, takenAt);
    QCOMPARE(QSize(pieces.width, pieces.height), QSize(64, 48));
    QCOMPARE(catalogue->photosWithHash(sha256(large)), QList<int>{big->id});
    // Every spoiled row ends up read, with empty facts, so none of them is offered to a fill
    // again.
    for (const auto& row : spoiled) {
        const IQPhotoFacts none = storedFacts(row->id);
        QVERIFY2(none.read && !none.dateTaken.isValid() && none.camera.isEmpty() && none.width == 0,
                 qPrintable(row->filePath));
    }
    // The facts of gone are not stored after its deletion.
    QVERIFY(catalogue->photosWithHash(sha256(goneBytes)).isEmpty());
    // The outside copy and the spoiled rows point at the same bytes, yet none of them took
    // tagged's hash.
    QVERIFY(catalogue->photosWithHash(sha256(tagged)).size() == 1);
}

void TestPhotoFacts::fillStopsMidBatch()
{
    const QByteArray picture = encode(twoToneImage(QSize(64, 48)), "jpeg");
    // Twenty photos without facts give the fill something to read when it is stopped.
    for (int i = 0; i < 20; ++i)
        QVERIFY(addOldPhoto(QStringLiteral("p%1.jpg").arg(i), picture));
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    {
        // Held in a unique_ptr so that the fill can be destroyed at a chosen moment.
        auto fill = std::make_unique<IQFactsFill>();
        QSignalSpy stored(fill.get(), &IQFactsFill::factsStored);
        fill->start();
        // Locked while the batch is read: nothing of it is stored, then or later.
        fill->stop();
        QVERIFY(!fill->isRunning());
        // The window closes: the fill waits for its worker and goes.
        fill.reset();
        // Lets any queued signals be delivered before the spy is checked.
        QTest::qWait(50);
        QCOMPARE(stored.size(), 0);
    }
    // Stopping left every one of the 20 rows without facts.
    QCOMPARE(catalogue->filesWithoutFacts(100).size(), 20);

    // Locked and unlocked again while a batch is read: that batch is read anew, never stored
    // half read.
    IQFactsFill fill;
    QSignalSpy stored(&fill, &IQFactsFill::factsStored);
    QSignalSpy finished(&fill, &IQFactsFill::finished);
    fill.start();
    fill.stop();
    // Starting again right after a stop has to finish the work without storing a half-read batch.
    fill.start();
    QVERIFY(finished.wait(slow));
    QVERIFY(catalogue->filesWithoutFacts(100).isEmpty());
    // Every photo in every emitted batch is fully read.
    for (const QList<QVariant>& batch : qAsConst(stored)) {
        for (const auto& photo : batch.first().value<IQEncryptedFileList>())
            QVERIFY(photo->facts.read);
    }
}

void TestPhotoFacts::fillStoreFailureWaitsForTheNextStart()
{
    const auto photo =
        addOldPhoto(QStringLiteral("a.jpg"), encode(twoToneImage(QSize(64, 48)), "jpeg"));
    QVERIFY(photo);
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // A TEMP trigger lives only on this connection. It aborts every insert into photo_facts, so
    // every store fails.
    QVERIFY(execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON photo_facts BEGIN "
                                   "SELECT RAISE(ABORT, 'refused'); END")));
    {
        IQFactsFill fill;
        QSignalSpy stored(&fill, &IQFactsFill::factsStored);
        QSignalSpy finished(&fill, &IQFactsFill::finished);
        fill.start();
        QVERIFY(finished.wait(slow));
        // A failed store emits no factsStored, yet the fill still finishes and stops running.
        QCOMPARE(stored.size(), 0);
        QVERIFY(!fill.isRunning());
    }
    // The failed row is not marked as done; it still waits for facts.
    QCOMPARE(catalogue->filesWithoutFacts(10).size(), 1);
    // Without the trigger, the next fill's inserts go through.
    QVERIFY(execute(QStringLiteral("DROP TRIGGER refuse")));

    IQFactsFill fill;
    QSignalSpy finished(&fill, &IQFactsFill::finished);
    // A new start retries the row and stores its facts.
    fill.start();
    QVERIFY(finished.wait(slow));
    QVERIFY(catalogue->filesWithoutFacts(10).isEmpty());
}

LUMENCACHE_TEST_MAIN(TestPhotoFacts)
#include "TestPhotoFacts.moc"
