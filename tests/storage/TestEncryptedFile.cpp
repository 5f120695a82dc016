/*
 * Tests of the encrypted vault store. IQEncryptedFile::create takes a plain source file and writes
 * an encrypted copy plus an encrypted JPEG thumbnail into the vault. The tests check that the
 * stored bytes decrypt with OpenSSL, then the layout, names and permissions, thumbnail sizing,
 * orientation and transparency handling, and the refusal of damaged, oversized or unwritable
 * cases. They also check the streaming IQDecryptingFile, the bounded view decode shared by
 * IQEncryptedFile and IQImageFileItem, and the album item. init wipes the data directory before
 * every test, so vault counts and permissions start from nothing.
 */
#include "support/TestMain.h"

#include "ChmodFailure.h"
#include "VaultFixtures.h"
#include "security/IQCipher.h"
#include "storage/IQDecryptingFile.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQImageDecoding.h"
#include "storage/IQImageFileItem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <sys/stat.h>

using namespace fixtures;

namespace {

// Returns the permission and special bits, or -1 when lstat fails, so a missing path can never
// equal 0600 or 0700. lstat does not follow a link, so a symlink reports its own mode.
int modeOf(const QString& path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// The thresholds take in the 200/40 quarters of twoToneImage and the noise below. They still
// reject the grey of a transparent background, whose red and blue sit near 128.
bool isReddish(QRgb pixel)
{
    return qRed(pixel) > 180 && qBlue(pixel) < 80;
}

bool isBluish(QRgb pixel)
{
    return qBlue(pixel) > 180 && qRed(pixel) < 80;
}

// Four coloured quarters under a fine noise: a turn or a mirror shows, and so does a blur.
QImage quarteredNoise(const QSize& size, quint32 seed)
{
    // The quarter index is (x*2/w) + 2*(y*2/h). On a 640x480 image, x = 400 gives column 1 and y =
    // 100 gives row 0, so that pixel is green. The top-left is red, the bottom-left blue and the
    // bottom-right yellow.
    QImage picture(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    const QRgb quarters[] = {qRgb(200, 40, 40), qRgb(40, 200, 40), qRgb(40, 40, 200),
                             qRgb(200, 200, 40)};
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb base = quarters[(x * 2 / size.width()) + 2 * (y * 2 / size.height())];
            // Noise is 0..39 added to channels of at most 200, so no channel passes 239 and none
            // is clipped.
            const int noise = int(random.bounded(40));
            picture.setPixel(x, y,
                             qRgb(qRed(base) + noise, qGreen(base) + noise, qBlue(base) + noise));
        }
    }
    return picture;
}

// A buffer that sets stop once the decoder has read its first bytes.
class StoppingBuffer : public QBuffer
{
public:
    using QBuffer::QBuffer;
    // Atomic because the decoder polls it as its stop flag while readData sets it.
    std::atomic_bool stop{false};

protected:
    // Each read passes straight through to QBuffer. Afterwards stop is raised, so a decoder that
    // checks the flag ends after its first piece of input.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 read = QBuffer::readData(data, maxSize);
        stop = true;
        return read;
    }
};

} // namespace

// Each slot runs as its own QTest case. The _data slots supply rows that the matching slot fetches
// with QFETCH.
class TestEncryptedFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void vaultFormatDecryptsWithOpenSsl_data();
    void vaultFormatDecryptsWithOpenSsl();
    void layoutNamesAndPermissions();
    void missingDirectoriesAreMadeAgain();
    void thumbnailsFitTheBox_data();
    void thumbnailsFitTheBox();
    void filesThatAreNoPictureGetTheirTypesIcon_data();
    void filesThatAreNoPictureGetTheirTypesIcon();
    void exifOrientationIsApplied();
    void transparencyLiesOnGrey_data();
    void transparencyLiesOnGrey();
    void imageRoundTripAndWrongKey();
    void damagedVaultFilesGiveNullImages();
    void decryptingFileReadsAnyPiece();
    void viewDecodesMatchTheImageReader_data();
    void viewDecodesMatchTheImageReader();
    void viewDecodeEndsWhenStopped();
    void decompressionBombsAreRefused();
    void failedStoreLeavesNothing();
    void failedPermissionsLeaveNoVaultFile();
    void storedSizeIsWhatWasRead();
    void albumThumbnailIsTheAlbumIcon();

private:
    // Shared by every test for source files. Tests reuse names, and writeFile replaces the earlier
    // contents.
    QTemporaryDir sources;
    QString sourcePath(const QString& name) const { return sources.filePath(name); }
};

void TestEncryptedFile::init()
{
    // Without this, vault files from an earlier test would spoil the exact vaultFiles() counts and
    // the directory modes checked later.
    QDir(dataDirectory()).removeRecursively();
}

void TestEncryptedFile::vaultFormatDecryptsWithOpenSsl_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("storedLength");
    QByteArray jpeg = encode(twoToneImage(QSize(64, 48)), "jpeg");
    // The JPEG is cut or padded to exactly 1000 bytes, so the row checks a length that is not a
    // multiple of 16.
    jpeg = jpeg.left(std::min(jpeg.size(), 1000));
    jpeg.append(QByteArray(1000 - jpeg.size(), '\x55'));
    // The stored length is the plain length rounded up to 16-byte blocks: 1000 becomes 1008, 1024
    // stays 1024, 0 stays 0, and 17 becomes 32.
    QTest::newRow("1000-byte jpeg") << jpeg << 1008;
    QTest::newRow("1024 bytes") << patternBytes(1024) << 1024;
    QTest::newRow("empty") << QByteArray() << 0;
    // The trailing zeros show that padding with zeros is accepted even when the data itself
    // already ends in zeros.
    QTest::newRow("17 bytes ending in zeros") << (patternBytes(14) + QByteArray(3, '\0')) << 32;
}

void TestEncryptedFile::vaultFormatDecryptsWithOpenSsl()
{
    QFETCH(QByteArray, source);
    QFETCH(int, storedLength);
    QVERIFY(writeFile(sourcePath(QStringLiteral("source.jpg")), source));

    const auto photo = IQEncryptedFile::create(sourcePath(QStringLiteral("source.jpg")));
    QVERIFY(photo);
    QCOMPARE(photo->fileSize, qint64(source.size()));
    QCOMPARE(photo->fileDisplayName, QStringLiteral("source.jpg"));
    // A freshly created item has not been saved to any table yet, so its id and rating start at
    // zero.
    QCOMPARE(photo->id, 0);
    QCOMPARE(photo->fileRating, 0);

    const QByteArray stored = readFile(photo->filePath);
    QCOMPARE(stored.size(), storedLength);
    // The plaintext must be the source followed by zero bytes up to the stored length. Comparing
    // in hex makes a failure readable.
    QCOMPARE(opensslDecrypt(stored).toHex(),
             (source + QByteArray(storedLength - source.size(), '\0')).toHex());

    // The thumbnail is an encrypted JPEG: no plain JPEG on disk, a JPEG once decrypted.
    const QByteArray thumbnail = readFile(photo->fileThumbnail);
    // The encrypted thumbnail is a whole number of cipher blocks, and never empty.
    QVERIFY(thumbnail.size() % 16 == 0 && !thumbnail.isEmpty());
    QVERIFY(!thumbnail.startsWith("\xff\xd8"));
    QVERIFY(opensslDecrypt(thumbnail).startsWith("\xff\xd8\xff"));
}

void TestEncryptedFile::layoutNamesAndPermissions()
{
    QVERIFY(
        writeFile(sourcePath(QStringLiteral("a.png")), encode(twoToneImage(QSize(30, 20)), "png")));
    const auto first = IQEncryptedFile::create(sourcePath(QStringLiteral("a.png")));
    // Storing the same source twice must give two independent vault entries.
    const auto second = IQEncryptedFile::create(sourcePath(QStringLiteral("a.png")));
    QVERIFY(first && second);
    QCOMPARE(first->fileUTI, QStringLiteral("png"));

    const QString vault = dataDirectory() + QStringLiteral("/vault");
    QCOMPARE(IQEncryptedFile::vaultPath(), vault);
    const QRegularExpression name(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    for (const auto& photo : {first, second}) {
        const QFileInfo tfo(photo->filePath);
        const QFileInfo tft(photo->fileThumbnail);
        QCOMPARE(tfo.absolutePath(), vault + QStringLiteral("/TFO"));
        QCOMPARE(tft.absolutePath(), vault + QStringLiteral("/TFT"));
        QCOMPARE(tfo.suffix(), QStringLiteral("TFO"));
        QCOMPARE(tft.suffix(), QStringLiteral("TFT"));
        // The photo and its thumbnail share one base name, so either path leads to the other.
        QCOMPARE(tfo.completeBaseName(), tft.completeBaseName());
        QVERIFY2(name.match(tfo.completeBaseName()).hasMatch(), qPrintable(tfo.fileName()));
        QCOMPARE(modeOf(photo->filePath), 0600);
        QCOMPARE(modeOf(photo->fileThumbnail), 0600);
    }
    QVERIFY(first->filePath != second->filePath);
    QVERIFY(first->uuid != second->uuid);
    // Exactly the two pairs: no temporary or plaintext file was left behind.
    QCOMPARE(vaultFiles().size(), 4);

    for (const QString& directory :
         {dataDirectory(), vault, vault + QStringLiteral("/TFO"), vault + QStringLiteral("/TFT")})
        QCOMPARE(modeOf(directory), 0700);
}

void TestEncryptedFile::missingDirectoriesAreMadeAgain()
{
    // The data directory's parent goes too: every missing level is made.
    const QString parent = QFileInfo(dataDirectory()).absolutePath();
    // Removing the parent also removes the data directory inside it. vaultPath() is then expected
    // to rebuild the whole chain, again with mode 0700.
    QVERIFY(QDir(parent).removeRecursively());
    QVERIFY(QFileInfo(IQEncryptedFile::vaultPath()).isDir());
    QCOMPARE(modeOf(dataDirectory()), 0700);

    QVERIFY(
        writeFile(sourcePath(QStringLiteral("b.bmp")), encode(twoToneImage(QSize(8, 8)), "bmp")));
    QVERIFY(IQEncryptedFile::create(sourcePath(QStringLiteral("b.bmp"))));
    // Only the thumbnail directory goes here. The next create must remake it on its own.
    QVERIFY(QDir(IQEncryptedFile::vaultPath() + QStringLiteral("/TFT")).removeRecursively());
    const auto again = IQEncryptedFile::create(sourcePath(QStringLiteral("b.bmp")));
    QVERIFY(again);
    QVERIFY(QFileInfo::exists(again->fileThumbnail));
}

void TestEncryptedFile::thumbnailsFitTheBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("expected");
    QTest::newRow("4000x3000 jpeg") << QSize(4000, 3000) << QByteArray("jpeg") << QSize(120, 90);
    QTest::newRow("3000x4000 jpeg") << QSize(3000, 4000) << QByteArray("jpeg") << QSize(90, 120);
    QTest::newRow("4000x3000 png") << QSize(4000, 3000) << QByteArray("png") << QSize(120, 90);
    // The box is capped at 120 even though 500 is asked for, and small pictures are scaled up:
    // 60x30 becomes 120x60.
    QTest::newRow("60x30 png, scaled up") << QSize(60, 30) << QByteArray("png") << QSize(120, 60);
    QTest::newRow("60x30 jpeg, scaled up") << QSize(60, 30) << QByteArray("jpeg") << QSize(120, 60);
    // 1x1000 scales to 0.12x120, and the width is kept at one pixel rather than zero.
    QTest::newRow("1x1000 png") << QSize(1, 1000) << QByteArray("png") << QSize(1, 120);
    QTest::newRow("60x30 ico") << QSize(60, 30) << QByteArray("ico") << QSize(120, 60);
}

void TestEncryptedFile::thumbnailsFitTheBox()
{
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(QSize, expected);
    const QString path = sourcePath(QStringLiteral("picture.") + QString::fromLatin1(format));
    QVERIFY(writeFile(path, encode(twoToneImage(size), format.constData())));

    const auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo);
    QCOMPARE(photo->fileUTI, QString::fromLatin1(format));
    // fileUTI must match the format that QImageReader detects from the file's content.
    QCOMPARE(photo->fileUTI, QString::fromLatin1(QImageReader::imageFormat(path)));
    const QImage thumbnail = photo->thumbnail(500, 500);
    QCOMPARE(thumbnail.size(), expected);
    // Smoothly scaled from the picture itself: red above, blue below.
    QVERIFY(isReddish(thumbnail.pixel(0, 0)));
    // twoToneImage is red above and blue below, so checking both corners shows the picture was not
    // turned.
    QVERIFY(isBluish(thumbnail.pixel(0, thumbnail.height() - 1)));
}

void TestEncryptedFile::filesThatAreNoPictureGetTheirTypesIcon_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("icon");
    QTest::newRow("text") << "notes.txt"
                          << QByteArray("Shopping list\n- film\n- batteries\n- a memory card\n")
                          << "icon_file";
    // The bytes are not a valid JPEG, so only the name gives the type, and the picture icon is
    // chosen.
    QTest::newRow("damaged picture") << "holiday.jpg" << patternBytes(3000) << "icon_file_image";
    QTest::newRow("sound") << "song.mp3"
                           << QByteArray("ID3") + QByteArray::fromHex("03000000000000")
                           << "icon_file_audio";
    QTest::newRow("film") << "clip.mp4"
                          << QByteArray::fromHex("00000018") + "ftypmp42" + QByteArray(4, '\0')
                          << "icon_file_video";
    QTest::newRow("archive") << "photos.zip" << QByteArray("PK") + QByteArray::fromHex("03041400")
                             << "icon_file_archive";
    // No extension and only zero bytes fall back to the generic file icon.
    QTest::newRow("unknown") << "blob" << QByteArray(2000, '\0') << "icon_file";
}

void TestEncryptedFile::filesThatAreNoPictureGetTheirTypesIcon()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, icon);
    const QString path = sourcePath(name);
    QVERIFY(writeFile(path, bytes));

    const auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo);
    // A source that is not a picture has no format recorded, but its bytes are still stored whole.
    QCOMPARE(photo->fileUTI, QString());
    QCOMPARE(IQEncryptedFile::decryptFile(photo->filePath).left(int(photo->fileSize)), bytes);
    QVERIFY(photo->image().isNull());

    // The program's own icon for the type, drawn on the black of a JPEG without alpha.
    const QImage own(QStringLiteral(":/qlc/icon/%1.png").arg(icon));
    QCOMPARE(own.size(), QSize(120, 120));
    QImage expected(QSize(120, 120), QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter(&expected).drawImage(0, 0, own);
    // fileTypeIcon itself must match exactly. The stored thumbnail went through JPEG, so it is
    // only checked within a mean difference below 6.
    QCOMPARE(IQEncryptedFile::fileTypeIcon(path, bytes), expected);
    const QImage thumbnail = photo->thumbnail(120, 120);
    QVERIFY2(meanDifference(thumbnail, expected) < 6,
             qPrintable(QString::number(meanDifference(thumbnail, expected))));
}

void TestEncryptedFile::exifOrientationIsApplied()
{
    // Stored as a 200x400 portrait, red on top; Orientation 6 turns it a quarter clockwise for
    // display, so the upright picture is a 400x200 landscape, blue left and red right.
    const QString path = sourcePath(QStringLiteral("turned.jpg"));
    const QByteArray source =
        withExifOrientation(encode(twoToneImage(QSize(200, 400)), "jpeg", 95), 6);
    QVERIFY(writeFile(path, source));

    const auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo);
    const QImage thumbnail = photo->thumbnail(120, 120);
    // The upright picture is 400x200; fitted to 120, that is 120x60.
    QCOMPARE(thumbnail.size(), QSize(120, 60));
    QVERIFY(isBluish(thumbnail.pixel(5, 30)));
    QVERIFY(isReddish(thumbnail.pixel(114, 30)));

    const QImage full = photo->image();
    QCOMPARE(full.size(), QSize(400, 200));
    QVERIFY(isBluish(full.pixel(20, 100)));
    QVERIFY(isReddish(full.pixel(380, 100)));
    // The vault keeps the source's bytes, orientation tag included.
    QCOMPARE(IQEncryptedFile::decryptFile(photo->filePath).left(source.size()), source);

    // IQImageFileItem reads the plain file directly and must apply the same orientation.
    IQImageFileItem plain(path);
    QCOMPARE(plain.displayName(), QStringLiteral("turned.jpg"));
    const QImage plainThumbnail = plain.thumbnail(120, 120);
    QCOMPARE(plainThumbnail.size(), QSize(120, 60));
    QCOMPARE(plainThumbnail.format(), QImage::Format_ARGB32);
    QVERIFY(isBluish(plainThumbnail.pixel(5, 30)));
    // With a 60-wide box, 400x200 is fitted by its width: 60x30.
    QCOMPARE(plain.thumbnail(60, 200).size(), QSize(60, 30));
    QCOMPARE(plain.image().size(), QSize(400, 200));
    // A missing file gives a null image, not an error.
    QVERIFY(IQImageFileItem(sourcePath(QStringLiteral("missing.jpg"))).image().isNull());
}

void TestEncryptedFile::transparencyLiesOnGrey_data()
{
    // The left half of a 64 x 48 picture is transparent (or half so, over white), the right
    // half opaque red.
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("leftAlpha");
    QTest::addColumn<int>("expectedGrey");
    QTest::newRow("png") << QByteArray("png") << 0 << 128;
    // White at alpha 128 over grey 128 blends to about 255*0.5 + 128*0.5, which is near 191.
    QTest::newRow("png, half transparent white") << QByteArray("png") << 128 << 191;
    QTest::newRow("webp") << QByteArray("webp") << 0 << 128;
    QTest::newRow("tiff") << QByteArray("tiff") << 0 << 128;
}

void TestEncryptedFile::transparencyLiesOnGrey()
{
    QFETCH(QByteArray, format);
    QFETCH(int, leftAlpha);
    QFETCH(int, expectedGrey);
    // webp and tiff depend on Qt image plugins, which may be absent.
    if (!QImageWriter::supportedImageFormats().contains(format))
        QSKIP("no writer for this format");
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(QColor(255, 255, 255, leftAlpha));
    QPainter(&picture).fillRect(32, 0, 32, 48, Qt::red);
    const QString path = sourcePath(QStringLiteral("clear.") + QString::fromLatin1(format));
    QVERIFY(writeFile(path, encode(picture, format.constData())));

    const auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo);
    QCOMPARE(photo->fileUTI, QString::fromLatin1(format));
    const QImage thumbnail = photo->thumbnail(120, 120);
    // The 64x48 picture fits the box as 120x90. Pixel (20, 45) is in the transparent half and
    // (100, 45) in the red half.
    QCOMPARE(thumbnail.size(), QSize(120, 90));
    const QRgb left = thumbnail.pixel(20, 45);
    for (int channel : {qRed(left), qGreen(left), qBlue(left)})
        QVERIFY2(std::abs(channel - expectedGrey) <= 8, qPrintable(QString::number(channel)));
    QVERIFY(isReddish(thumbnail.pixel(100, 45)));
}

void TestEncryptedFile::imageRoundTripAndWrongKey()
{
    // The odd 37x21 size and lossless PNG let the decoded image be compared exactly.
    const QImage picture = twoToneImage(QSize(37, 21));
    const QString path = sourcePath(QStringLiteral("exact.png"));
    QVERIFY(writeFile(path, encode(picture, "png")));
    const auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo);
    QCOMPARE(photo->image().convertToFormat(QImage::Format_RGB32), picture);

    // Re-encrypted under another key, the same bytes no longer decode.
    const QByteArray plain = IQEncryptedFile::decryptFile(photo->filePath);
    const QString other = QStringLiteral("C3F19B2D7740E86A");
    // The same plaintext is stored under a key other than the vault's. Decrypting it with the
    // vault's key must then produce bytes that no longer decode.
    QVERIFY(writeFile(photo->filePath, aesEncrypt(plain, other, other)));
    QVERIFY(IQEncryptedFile::decryptFile(photo->filePath) != plain);
    QVERIFY(photo->image().isNull());
}

void TestEncryptedFile::damagedVaultFilesGiveNullImages()
{
    const QString path = sourcePath(QStringLiteral("big.jpg"));
    QVERIFY(writeFile(path, encode(twoToneImage(QSize(640, 480)), "jpeg")));
    const auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo && !photo->image().isNull() && !photo->thumbnail(120, 120).isNull());
    const QByteArray stored = readFile(photo->filePath);
    const QByteArray storedThumbnail = readFile(photo->fileThumbnail);

    // Cut inside a block, cut on a block boundary, a stranger's bytes, gone.
    QVERIFY(writeFile(photo->filePath, stored.left(stored.size() / 2 + 3)));
    QVERIFY(photo->image().isNull());
    // size/32*16 is about half the length, rounded down to a multiple of 16, so the file is whole
    // blocks but truncated.
    QVERIFY(writeFile(photo->filePath, stored.left(stored.size() / 32 * 16)));
    QVERIFY(photo->image().isNull());
    QVERIFY(writeFile(photo->filePath, patternBytes(stored.size())));
    QVERIFY(photo->image().isNull());
    QVERIFY(QFile::remove(photo->filePath));
    QVERIFY(photo->image().isNull());

    // Five bytes short leaves the thumbnail off a block boundary.
    QVERIFY(writeFile(photo->fileThumbnail, storedThumbnail.left(storedThumbnail.size() - 5)));
    QVERIFY(photo->thumbnail(120, 120).isNull());
    // Whole blocks, but the JPEG inside ends early.
    QVERIFY(
        writeFile(photo->fileThumbnail, storedThumbnail.left(storedThumbnail.size() / 32 * 16)));
    QVERIFY(photo->thumbnail(120, 120).isNull());
    QVERIFY(QFile::remove(photo->fileThumbnail));
    QVERIFY(photo->thumbnail(120, 120).isNull());
}

void TestEncryptedFile::decryptingFileReadsAnyPiece()
{
    // A plain length that ends inside a block, across several of the pieces decrypted at once.
    const QByteArray plain = patternBytes(1300001);
    const QString key = QStringLiteral("5D0E7A31C94BF268");
    const QString path = sourcePath(QStringLiteral("stored.bin"));
    const QByteArray stored = aesEncrypt(plain, key, key);
    QVERIFY(writeFile(path, stored));

    // The plain length given here hides the padding, so size() reports 1300001.
    IQDecryptingFile file(path, key, plain.size());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(plain.size()));
    QByteArray read;
    while (!file.atEnd())
        read += file.read(4099);
    QVERIFY(read == plain);
    // Out of order, across the pieces' borders, up to the end.
    for (const qint64 at : {524283, 5, 1048571, 1299990, 16, 0}) {
        QVERIFY(file.seek(at));
        QCOMPARE(file.read(100), plain.mid(int(at), 100));
    }

    // Without a plain length, every stored byte, the padding included.
    IQDecryptingFile whole(path, key);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // Without a length, the 15 zero padding bytes after the plain data are read as well.
    QVERIFY(whole.readAll() == plain + QByteArray(stored.size() - plain.size(), '\0'));

    // A plain length the stored file cannot hold, a cut file, a missing one, writing: refused.
    QVERIFY(!IQDecryptingFile(path, key, plain.size() + 16).open(QIODevice::ReadOnly));
    QVERIFY(!IQDecryptingFile(path, key, plain.size() - 16).open(QIODevice::ReadOnly));
    QVERIFY(!IQDecryptingFile(path, key).open(QIODevice::ReadWrite));
    const QString cut = sourcePath(QStringLiteral("cut.bin"));
    QVERIFY(writeFile(cut, stored.left(stored.size() - 3)));
    // Three bytes short leaves a stored size that is not a multiple of 16.
    QVERIFY(!IQDecryptingFile(cut, key).open(QIODevice::ReadOnly));
    QVERIFY(
        !IQDecryptingFile(sourcePath(QStringLiteral("absent.bin")), key).open(QIODevice::ReadOnly));
}

void TestEncryptedFile::viewDecodesMatchTheImageReader_data()
{
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QSize>("decoded");
    QTest::addColumn<bool>("progressive");

    // The stored picture is 640 x 480. Without a box, or with one it fits, it is decoded whole.
    for (int orientation = 1; orientation <= 8; ++orientation) {
        QTest::addRow("orientation %d, whole", orientation)
            << orientation << QSize() << (orientation >= 5 ? QSize(480, 640) : QSize(640, 480))
            << false;
    }
    QTest::newRow("box larger than the picture")
        << 1 << QSize(1000, 1000) << QSize(640, 480) << false;
    // Fitted 200 x 150: three eighths (240 x 180) are the fewest that cover it.
    QTest::newRow("reduced") << 1 << QSize(200, 200) << QSize(240, 180) << false;
    QTest::newRow("reduced, turned") << 6 << QSize(200, 200) << QSize(180, 240) << false;
    // Upright 480 x 640 fitted into 100 x 300 is 100 x 133: two eighths, turned.
    QTest::newRow("reduced, narrow box") << 8 << QSize(100, 300) << QSize(120, 160) << false;
    // Upright 480x640 in 300x300 fits as 225x300. 3/8 gives 180x240, which is too small, so 4/8 is
    // used: 240x320.
    QTest::newRow("mirrored and turned") << 5 << QSize(300, 300) << QSize(240, 320) << false;
    QTest::newRow("progressive, whole") << 1 << QSize() << QSize(640, 480) << true;
    // Orientation 3 is a half turn, which keeps the 640x480 shape, so the reduced size is 240x180
    // as in the unturned case.
    QTest::newRow("progressive, reduced") << 3 << QSize(200, 200) << QSize(240, 180) << true;
}

void TestEncryptedFile::viewDecodesMatchTheImageReader()
{
    QFETCH(int, orientation);
    QFETCH(QSize, box);
    QFETCH(QSize, decoded);
    QFETCH(bool, progressive);
    QByteArray jpeg;
    QBuffer encoded(&jpeg);
    QVERIFY(encoded.open(QIODevice::WriteOnly));
    QImageWriter writer(&encoded, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    // The noisy quarters make any wrong turn, mirror or blur show up as a pixel difference from
    // the reader's decode.
    QVERIFY(writer.write(quarteredNoise(QSize(640, 480), 7)));
    // A progressive JPEG's frame header is SOF2.
    QCOMPARE(jpeg.contains(QByteArray("\xff\xc2", 2)), progressive);
    const QString path = sourcePath(QStringLiteral("view.jpg"));
    QVERIFY(writeFile(path, withExifOrientation(jpeg, quint16(orientation))));
    QImageReader reader(path);
    // QImageReader with auto-transform is the reference for both the size and the pixels.
    reader.setAutoTransform(true);
    const QImage reference = reader.read().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!reference.isNull());

    const auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo);
    IQImageFileItem plain(path);
    // The encrypted item and the plain file item must give the same view decode.
    for (IQBaseImageItem* item :
         {static_cast<IQBaseImageItem*>(photo.get()), static_cast<IQBaseImageItem*>(&plain)}) {
        QSize fullSize;
        // fullSize receives the upright size of the whole picture, whatever size is decoded.
        const QImage view = item->viewImage(box, &fullSize, nullptr);
        QCOMPARE(fullSize, reference.size());
        QCOMPARE(view.size(), decoded);
        if (decoded == reference.size()) {
            // Whole, it is the image reader's decode pixel for pixel.
            QCOMPARE(view.convertToFormat(QImage::Format_RGB32), reference);
        } else {
            // A reduced decode is compared with a smooth scale of the reference, within a mean
            // difference below 6.
            const QImage scaled =
                reference.scaled(decoded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            QVERIFY2(meanDifference(view, scaled) < 6,
                     qPrintable(QString::number(meanDifference(view, scaled))));
        }
    }
}

void TestEncryptedFile::viewDecodeEndsWhenStopped()
{
    const QByteArray jpeg = encode(quarteredNoise(QSize(1600, 1200), 3), "jpeg", 95);
    for (const bool stopping : {false, true}) {
        QByteArray bytes = jpeg;
        StoppingBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        if (!stopping)
            buffer.stop = false;
        QSize fullSize;
        // Passing the flag only in the stopping run means the other run must decode to the end.
        // The 800x600 box then makes the decoder read well past half the bytes.
        const QImage view = readViewImage(&buffer, "jpeg", QSize(800, 600), &fullSize,
                                          stopping ? &buffer.stop : nullptr);
        // Stopped, it ends after the first of the pieces it reads, with nothing to show.
        QCOMPARE(view.isNull(), stopping);
        // A stopped decode must end early. Without the flag, the decode reads past half the
        // buffer.
        QCOMPARE(buffer.pos() < bytes.size() / 2, stopping);
    }
}

void TestEncryptedFile::decompressionBombsAreRefused()
{
    // A real, decodable 240-megapixel PNG of a few kilobytes: refused for its size alone, as
    // the 196-megapixel one beside it shows.
    const QString huge = sourcePath(QStringLiteral("huge.png"));
    // 20000x12000 is 240 million pixels, against 196 million for 14000x14000. The size limit lies
    // between the two.
    QVERIFY(writeFile(huge, blackPng(20000, 12000)));
    const QString large = sourcePath(QStringLiteral("large.png"));
    QVERIFY(writeFile(large, blackPng(14000, 14000)));
    const QString claimed = sourcePath(QStringLiteral("claimed.jpg"));
    // Only a header declaring 30000x30000, so it is refused before any pixels are decoded.
    QVERIFY(writeFile(claimed, jpegHeaderClaiming(30000, 30000)));

    QCOMPARE(IQImageFileItem(large).image().size(), QSize(14000, 14000));
    QVERIFY(IQImageFileItem(huge).image().isNull());
    QVERIFY(IQImageFileItem(huge).thumbnail(120, 120).isNull());
    QVERIFY(IQImageFileItem(claimed).image().isNull());

    // Computing the icon from a huge PNG must still succeed, without decoding the picture.
    const QImage icon = IQEncryptedFile::fileTypeIcon(huge, readFile(huge));
    for (const QString& path : {huge, claimed}) {
        const auto photo = IQEncryptedFile::create(path);
        QVERIFY(photo);
        QVERIFY(photo->image().isNull());
        // Stored whole with the file-type thumbnail.
        QCOMPARE(photo->thumbnail(120, 120).size(), QSize(120, 120));
        QCOMPARE(IQEncryptedFile::decryptFile(photo->filePath).left(int(photo->fileSize)),
                 readFile(path));
    }
    QVERIFY(!icon.isNull());
}

void TestEncryptedFile::failedStoreLeavesNothing()
{
    // result starts as Stored, so the comparisons show that create overwrote it.
    IQEncryptedFile::StoreResult result = IQEncryptedFile::StoreResult::Stored;
    QVERIFY(!IQEncryptedFile::create(sourcePath(QStringLiteral("absent.jpg")), &result));
    QCOMPARE(result, IQEncryptedFile::StoreResult::SourceUnreadable);
    // A directory as the source is just as unreadable as a missing file.
    QVERIFY(!IQEncryptedFile::create(sources.path(), &result));
    QCOMPARE(result, IQEncryptedFile::StoreResult::SourceUnreadable);

    // A plain file where the thumbnail directory should be: the photo file was written first
    // and must go again with the failed thumbnail.
    QVERIFY(
        writeFile(sourcePath(QStringLiteral("c.png")), encode(twoToneImage(QSize(16, 16)), "png")));
    const QString thumbnails = IQEncryptedFile::vaultPath() + QStringLiteral("/TFT");
    // A plain file named like the thumbnail directory makes that directory impossible to create.
    QVERIFY(writeFile(thumbnails, "not a directory"));
    QVERIFY(!IQEncryptedFile::create(sourcePath(QStringLiteral("c.png")), &result));
    QCOMPARE(result, IQEncryptedFile::StoreResult::VaultUnwritable);
    // Nothing may remain in the vault, including the photo file written before the thumbnail
    // failed.
    QCOMPARE(vaultFiles(), QStringList());
}

void TestEncryptedFile::failedPermissionsLeaveNoVaultFile()
{
    const QString source = sourcePath(QStringLiteral("d.png"));
    QVERIFY(writeFile(source, encode(twoToneImage(QSize(16, 16)), "png")));
    // The target is built like a real vault name, so encryptFile is tried on an ordinary path.
    const QString target = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO")) +
                           QLatin1Char('/') + QUuid::createUuid().toString() +
                           QStringLiteral(".TFO");
    IQEncryptedFile::StoreResult result = IQEncryptedFile::StoreResult::Stored;
    {
        // A vault file that cannot be made owner-only is not written at all.
        ChmodFailure failure;
        QVERIFY(!IQEncryptedFile::create(source, &result));
        QCOMPARE(result, IQEncryptedFile::StoreResult::VaultUnwritable);
        // encryptFile on its own also reports the permission failure.
        QCOMPARE(IQEncryptedFile::encryptFile(source, target),
                 IQEncryptedFile::StoreResult::VaultUnwritable);
        // Refusals above zero show that the store reached the permission change that failed.
        QVERIFY(ChmodFailure::refusals() > 0);
    }
    QCOMPARE(vaultFiles(), QStringList());
}

void TestEncryptedFile::storedSizeIsWhatWasRead()
{
    // The kernel gives its own files a size of 0 whatever they hold: like a file that grew
    // between the look at its size and the read.
    const QString source = QStringLiteral("/proc/self/cmdline");
    // The test relies on a file reporting size 0 while it holds bytes. Where no such file exists,
    // the test is skipped.
    if (!QFileInfo(source).isFile() || QFileInfo(source).size() != 0)
        QSKIP("no file whose size differs from what it holds");
    const QByteArray bytes = readFile(source);
    QVERIFY(!bytes.isEmpty());

    const auto photo = IQEncryptedFile::create(source);
    QVERIFY(photo);
    // fileSize is the count of bytes actually read, not the size the file reported beforehand.
    QCOMPARE(photo->fileSize, qint64(bytes.size()));
    const QByteArray stored = IQEncryptedFile::decryptFile(photo->filePath);
    // The stored length must be consistent with that read size.
    QVERIFY(IQEncryptedFile::matchesSourceSize(stored.size(), photo->fileSize));
    QCOMPARE(stored.left(bytes.size()), bytes);
}

void TestEncryptedFile::albumThumbnailIsTheAlbumIcon()
{
    IQEncryptedAlbum album;
    album.albumName = QStringLiteral("Trips");
    QCOMPARE(album.displayName(), QStringLiteral("Trips"));
    // An album's thumbnail is its resource icon unchanged, whatever box is asked for, and it has
    // no image.
    QCOMPARE(album.thumbnail(500, 500),
             QImage(QStringLiteral(":/qlc/icon/icon_album_thumbnail.png")));
    QVERIFY(album.image().isNull());
}

LUMENCACHE_TEST_MAIN(TestEncryptedFile)
#include "TestEncryptedFile.moc"
