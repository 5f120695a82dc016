/*
 * Checks that every decode route refuses pictures whose headers claim more pixels than the cap,
 * while small pictures in many formats still decode correctly. Hostile decodes run in a forked
 * child under an address-space limit. A decode the size check missed either dies on allocation or
 * returns a picture, and both show up in the child's exit status. Other tests check that only the
 * first image of a multi-image file is read, that import stores oversized files with the type icon
 * as their thumbnail, and that IQDecodeGate makes big decodes wait their turn while small ones
 * pass.
 */
#include "support/TestMain.h"

#include "CraftedPictures.h"
#include "VaultFixtures.h"
#include "storage/IQDecodeGate.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQImageDecoding.h"
#include "storage/IQImageFileItem.h"

#include <QBuffer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace crafted;
using namespace fixtures;

namespace {

// Above maxDecodablePixels, yet small enough that a decoder that was not stopped really
// allocates it under the address-space limit below and hands back a picture.
constexpr quint16 overWidth = 20000;
constexpr quint16 overHeight = 12000;

// Room for a 240-megapixel 32-bit picture and a decoder's working copy, not for the tens of
// gigabytes of a 60,000-pixel claim: a decode that the size check failed to stop ends fast, one way
// or the other.
constexpr rlim_t decodeHeadroom = rlim_t(2560) << 20;

// Returns the process's virtual size from the VmSize line, which is given in kB. For example,
// "VmSize:   123456 kB" gives "123456" after mid(7), trim and split, which is 126418944 bytes.
// Returns -1 when the file can't be read or has no such line.
qint64 virtualMemoryBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// Runs each decode in a child process whose address space is limited to what it has plus
// decodeHeadroom, and gives one bit per decode that returned a picture; -1 when the child died.
int decodedInChild(const QList<std::function<QImage()>>& decodes)
{
    // The forked child gets its own copy of the test process, so an allocation failure or crash
    // there cannot take the test runner down.
    const pid_t child = fork();
    if (child == 0) {
        // The limit counts from the current size so that the mappings the child already has still
        // fit, leaving exactly decodeHeadroom for the decodes.
        const rlim_t limit = rlim_t(virtualMemoryBytes()) + decodeHeadroom;
        const struct rlimit space = {limit, limit};
        setrlimit(RLIMIT_AS, &space);
        // A decode that hangs is killed by SIGALRM after 60 s, which the parent sees as a child
        // that did not exit and reports as -1.
        alarm(60);
        int decoded = 0;
        for (int i = 0; i < decodes.size(); ++i) {
            // Bit i is set when decode i returned a picture. If only the second decode succeeded
            // the status is 2. The exit status carries 8 bits, so at most eight decodes can be
            // reported.
            if (!decodes.at(i)().isNull())
                decoded |= 1 << i;
        }
        // _exit skips the static destructors and atexit handlers that the forked copy shares with
        // the parent test process.
        _exit(decoded);
    }
    int status = 0;
    // Failed fork, failed wait and death by signal (the memory limit or the alarm) all give -1.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

QImage decodeBytes(const QByteArray& bytes, const std::function<QImage(QIODevice*)>& decode)
{
    // QBuffer needs a non-const QByteArray, hence the copy.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return decode(&buffer);
}

// An empty format leaves detection to the reader; a suffix forces that reader.
QImage upright(const QByteArray& bytes, const QByteArray& format = QByteArray())
{
    return decodeBytes(bytes, [&](QIODevice* device) { return readUprightImage(device, format); });
}

// The viewer's decode: whole without a box.
QImage view(const QByteArray& bytes, const QSize& box = QSize())
{
    return decodeBytes(bytes, [&](QIODevice* device) {
        return readViewImage(device, QByteArray(), box, nullptr);
    });
}

// When format is given, it receives the format the reader detected.
QImage thumbnail(const QByteArray& bytes, const QSize& box, QByteArray* format = nullptr)
{
    return decodeBytes(bytes,
                       [&](QIODevice* device) { return readThumbnailImage(device, box, format); });
}

bool isReddish(QRgb pixel)
{
    // The loose thresholds let lossy formats such as JPEG and WebP, whose colours shift, still
    // pass.
    return qRed(pixel) > 180 && qBlue(pixel) < 80;
}

bool isBluish(QRgb pixel)
{
    return qBlue(pixel) > 180 && qRed(pixel) < 80;
}

} // namespace

class TestCraftedPictures : public QObject
{
    Q_OBJECT

private slots:
    void hugeClaimsAreRefused_data();
    void hugeClaimsAreRefused();
    void legitimatePicturesDecode_data();
    void legitimatePicturesDecode();
    void onlyTheFirstImageIsDecoded_data();
    void onlyTheFirstImageIsDecoded();
    void importStoresCraftedFilesWithIconThumbnail_data();
    void importStoresCraftedFilesWithIconThumbnail();
    void bigDecodesTakeTurns();
    void viewerTakesTheGateOnlyForBigDecodes();

private:
    // Holds the files written for the decode routes that take a path, so those routes see a real
    // file with the right suffix.
    QTemporaryDir sources;
};

void TestCraftedPictures::hugeClaimsAreRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    // 51 bytes of pixel data, far short of what any claimed size needs.
    const QByteArray few(51, '\x7f');
    const quint16 w = overWidth;
    const quint16 h = overHeight;
    const QByteArray realPng = blackPng(w, h);
    // The first is what a user met: 69 bytes that cost 17 GB and 45 s at import.
    QTest::newRow("tga 57599x52228") << tga(57599, 52228, 2, few) << "tga";
    QTest::newRow("tga over the cap") << tga(w, h, 2, few) << "tga";
    QTest::newRow("gif screen, small frame") << gif(w, h, {{1, 1, {1}}}) << "gif";
    QTest::newRow("gif no screen, huge frame") << gif(0, 0, {{w, h, {1}}}) << "gif";
    QTest::newRow("png header 60000x60000") << pngHeader(60000, 60000) << "png";
    QTest::newRow("png real, over the cap") << realPng << "png";
    QTest::newRow("jpeg header 60000x60000") << jpegHeaderClaiming(60000, 60000) << "jpg";
    QTest::newRow("jpeg real, over the cap") << blackJpeg(w, h) << "jpg";
    QTest::newRow("psd over the cap") << psd(1, w, h, few) << "psd";
    QTest::newRow("psb 60000x60000") << psd(2, 60000, 60000, few) << "psb";
    QTest::newRow("svg width and height") << svg("width=\"20000\" height=\"12000\"") << "svg";
    QTest::newRow("svg viewBox only") << svg("viewBox=\"0 0 60000 60000\"") << "svg";
    QTest::newRow("svg centimetres") << svg("width=\"1600cm\" height=\"1600cm\"") << "svg";
    QTest::newRow("bmp 60000x60000") << bmp(60000, 60000, few) << "bmp";
    QTest::newRow("bmp top-down over the cap") << bmp(w, -h, few) << "bmp";
    QTest::newRow("ico entry 16, png inside") << ico({{16, 16, realPng}}) << "ico";
    QTest::newRow("icns, png inside") << icns("ic10", realPng) << "icns";
    QTest::newRow("radiance") << radianceHdr(w, h) << "hdr";
    QTest::newRow("ppm") << portablePixmap(w, h) << "ppm";
    QTest::newRow("mng") << mng(w, h) << "mng";
}

void TestCraftedPictures::hugeClaimsAreRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    // The suffix is kept in the file name because the path-based routes work from a file on disk.
    const QString path = sources.filePath(QStringLiteral("crafted.") + suffix);
    QVERIFY(writeFile(path, bytes));
    QByteArray detected;
    const QList<std::function<QImage()>> decodes = {
        [&] { return upright(bytes); },
        [&] { return thumbnail(bytes, QSize(120, 120), &detected); },
        [&] { return upright(bytes, suffix.toLatin1()); },
        [&] { return IQImageFileItem(path).image(); },
        [&] { return IQImageFileItem(path).thumbnail(120, 120); },
        [&] { return readJpegImage(bytes); },
        [&] { return view(bytes); },
        [&] { return IQImageFileItem(path).viewImage(QSize(1400, 900), nullptr, nullptr); },
    };
    // All eight routes must return null. A child killed by the limit gives -1, not 0, so it fails
    // too.
    QCOMPARE(decodedInChild(decodes), 0);
}

void TestCraftedPictures::legitimatePicturesDecode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("format");
    const QImage picture = twoToneImage(QSize(64, 32));
    for (const char* format :
         {"jpeg", "png", "bmp", "webp", "tiff", "tga", "ico", "pcx", "rgb", "ppm"})
        QTest::newRow(format) << encode(picture, format, 95) << QByteArray(format);
    QTest::newRow("tga bytes") << twoToneTga(64, 32) << QByteArray("tga");
    QTest::newRow("gif") << gif(64, 32, {{64, 32, twoToneIndexes(64, 32)}}) << QByteArray("gif");
    QTest::newRow("gif, no screen")
        << gif(0, 0, {{64, 32, twoToneIndexes(64, 32)}}) << QByteArray("gif");
    QTest::newRow("psd") << twoTonePsd(64, 32) << QByteArray("psd");
    QTest::newRow("svg") << svg("width=\"64\" height=\"32\"") << QByteArray("svg");
    QTest::newRow("svg viewBox") << svg("viewBox=\"0 0 64 32\"") << QByteArray("svg");
    QTest::newRow("sun raster") << twoToneSunRaster(64, 32) << QByteArray("ras");
    QTest::newRow("bmp top-down") << twoToneBmp(64, 32, true) << QByteArray("bmp");
    QTest::newRow("ico, png inside")
        << ico({{64, 32, encode(picture, "png")}}) << QByteArray("ico");
}

void TestCraftedPictures::legitimatePicturesDecode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, format);
    // The two upright reads and the viewer read must each give the full 64 x 32 with a reddish
    // pixel at (5, 5) and a bluish one at (58, 26).
    for (const QImage& full : {upright(bytes), upright(bytes, format), view(bytes)}) {
        QCOMPARE(full.size(), QSize(64, 32));
        QVERIFY(isReddish(full.pixel(5, 5)));
        QVERIFY(isBluish(full.pixel(58, 26)));
    }
    QByteArray detected;
    // Fitting 64 x 32 into 16 x 16 keeps the aspect ratio: scaling by a quarter gives 16 x 8.
    // Pixel (8, 1) comes from about (32, 4) and (8, 6) from about (32, 24).
    const QImage small = thumbnail(bytes, QSize(16, 16), &detected);
    QCOMPARE(detected, format);
    QCOMPARE(small.size(), QSize(16, 8));
    QVERIFY(isReddish(small.pixel(8, 1)));
    QVERIFY(isBluish(small.pixel(8, 6)));
    // readJpegImage is only expected to read JPEG data.
    if (format == "jpeg")
        QCOMPARE(readJpegImage(bytes).size(), QSize(64, 32));
}

void TestCraftedPictures::onlyTheFirstImageIsDecoded_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The images after the first claim 60,000 x 60,000; only the first, 64 x 32, is decoded.
    const QList<int> twoTone = twoToneIndexes(64, 32);
    QTest::newRow("gif") << gif(64, 32, {{64, 32, twoTone}, {60000, 60000, {1}}});
    QTest::newRow("ico") << ico(
        {{64, 32, encode(twoToneImage(QSize(64, 32)), "png")}, {0, 0, pngHeader(60000, 60000)}});
}

void TestCraftedPictures::onlyTheFirstImageIsDecoded()
{
    QFETCH(QByteArray, bytes);
    const QImage full = upright(bytes);
    QCOMPARE(full.size(), QSize(64, 32));
    QVERIFY(isReddish(full.pixel(5, 5)));
    QCOMPARE(thumbnail(bytes, QSize(16, 16)).size(), QSize(16, 8));
}

void TestCraftedPictures::importStoresCraftedFilesWithIconThumbnail_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::newRow("tga") << tga(overWidth, overHeight, 2, QByteArray(51, '\x7f')) << "a.tga";
    QTest::newRow("gif") << gif(overWidth, overHeight, {{1, 1, {1}}}) << "b.gif";
    QTest::newRow("ico") << ico({{16, 16, blackPng(overWidth, overHeight)}}) << "c.ico";
}

// The file is written to disk first because IQEncryptedFile::create imports from a path.
void TestCraftedPictures::importStoresCraftedFilesWithIconThumbnail()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    const QString path = sources.filePath(name);
    QVERIFY(writeFile(path, bytes));

    const auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo);
    // The stored file decrypts to the original bytes plus padding; left(fileSize) trims the
    // padding before comparing.
    QCOMPARE(IQEncryptedFile::decryptFile(photo->filePath).left(int(photo->fileSize)), bytes);
    // The oversized content is not decoded into a photo.
    QVERIFY(photo->image().isNull());
    // The icon for the type, drawn on the black of a JPEG without alpha.
    QImage expected(QSize(120, 120), QImage::Format_RGB32);
    expected.fill(Qt::black);
    QPainter(&expected).drawImage(0, 0, IQEncryptedFile::fileTypeIcon(path, bytes));
    const QImage stored = photo->thumbnail(120, 120);
    // A mean difference under 6 allows for JPEG compression error; on failure the message shows
    // the actual value.
    QVERIFY2(meanDifference(stored, expected) < 6,
             qPrintable(QString::number(meanDifference(stored, expected))));
}

void TestCraftedPictures::bigDecodesTakeTurns()
{
    // 56 megapixels of one bit each: a big decode by its pixel count that takes 7 MB.
    const QByteArray big = blackPng(8000, 7000);
    QImage decoded;
    std::unique_ptr<QThread> second;
    {
        // One pixel over bigPixels makes this a big decode, so it holds the gate for as long as it
        // lives.
        const IQDecodeGate first(IQDecodeGate::bigPixels + 1);
        QVERIFY(first.isHeld());
        // The thread's decode of the big PNG must wait for first, and waiting() counts it.
        second.reset(QThread::create([&] { decoded = upright(big); }));
        second->start();
        QTRY_COMPARE(IQDecodeGate::waiting(), 1);
        // Small decodes pass while a big one runs.
        const IQDecodeGate small(IQDecodeGate::bigPixels);
        QVERIFY(!small.isHeld());
        QCOMPARE(upright(encode(twoToneImage(QSize(64, 32)), "png")).size(), QSize(64, 32));
        // The big decode cannot have finished while first still holds the gate.
        QVERIFY(second->isRunning());
    }
    // Leaving the scope releases first, so the thread takes the gate, decodes and finishes, and
    // waiting() drops back to 0.
    QVERIFY(second->wait(60000));
    QCOMPARE(decoded.size(), QSize(8000, 7000));
    QCOMPARE(IQDecodeGate::waiting(), 0);
}

void TestCraftedPictures::viewerTakesTheGateOnlyForBigDecodes()
{
    // A JPEG header of 64 megapixels: whole it is a big decode, reduced for a window it is not.
    const QByteArray claimed = jpegHeaderClaiming(8000, 8000);
    // The waiting decode checks this flag; setting it makes it give up and return a null image.
    std::atomic_bool stop{false};
    QImage whole;
    std::unique_ptr<QThread> second;
    {
        // This gate makes the thread's whole-picture viewer decode wait.
        const IQDecodeGate first(IQDecodeGate::bigPixels + 1);
        second.reset(QThread::create([&] {
            whole = decodeBytes(claimed, [&](QIODevice* device) {
                return readViewImage(device, QByteArray(), QSize(), nullptr, &stop);
            });
        }));
        second->start();
        QTRY_COMPARE(IQDecodeGate::waiting(), 1);
        // An eighth of it (1000 x 1000, grey past the few bytes of data) passes while the whole
        // one waits.
        QCOMPARE(view(claimed, QSize(1000, 1000)).size(), QSize(1000, 1000));
        // The reduced decode did not join the queue and left the big one waiting.
        QCOMPARE(IQDecodeGate::waiting(), 1);
        QVERIFY(second->isRunning());
        // Stopped before its first row, the waiting decode never touches its pixels.
        stop = true;
    }
    // Once first is released the thread gets the gate, sees stop and returns without decoding, so
    // whole stays null.
    QVERIFY(second->wait(60000));
    QVERIFY(whole.isNull());
    QCOMPARE(IQDecodeGate::waiting(), 0);
}

LUMENCACHE_TEST_MAIN(TestCraftedPictures)
#include "TestCraftedPictures.moc"
