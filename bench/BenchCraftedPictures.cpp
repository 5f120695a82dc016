// What a crafted picture costs: for each header that claims a huge size, the time the import
// thumbnail (readThumbnailImage) and the viewer (readUprightImage) take to refuse it and the
// peak resident memory they add, beside the same figures for a legitimate 64 x 32 picture of
// the same format and for a legitimate 12 MP JPEG, and beside what a plain QImageReader::read()
// of the crafted bytes costs, which is what the program paid before it read sizes first.
//
// Every measurement runs in a fresh child process, so each peak is its own; the plain reads run
// under a 4 GB address-space limit and a 60 s alarm, so a 60,000-pixel claim fails instead of
// taking the machine. Usage: bench_crafted_pictures

#include "ProcessMemory.h"
#include "storage/IQImageDecoding.h"
#include "tests/storage/CraftedPictures.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

using namespace crafted;

namespace {

constexpr int rounds = 5;
constexpr rlim_t plainReadSpace = rlim_t(4) << 30;

struct Input
{
    const char* name;
    QByteArray bytes;
    QByteArray reference; // a legitimate small picture of the same format
};

QImage twoTone()
{
    return fixtures::twoToneImage(QSize(64, 32));
}

QList<Input> inputs()
{
    const QByteArray few(51, '\x7f');
    const QByteArray realPng = fixtures::blackPng(20000, 12000);
    const QByteArray tgaRef = twoToneTga(64, 32);
    const QByteArray gifRef = gif(64, 32, {{64, 32, twoToneIndexes(64, 32)}});
    const QByteArray pngRef = fixtures::encode(twoTone(), "png");
    const QByteArray jpegRef = fixtures::encode(twoTone(), "jpeg", 90);
    const QByteArray psdRef = twoTonePsd(64, 32);
    const QByteArray svgRef = svg("width=\"64\" height=\"32\"");
    const QByteArray bmpRef = twoToneBmp(64, 32, true);
    const QByteArray icoRef = ico({{64, 32, pngRef}});
    return {
        {"tga 57599x52228 (69 bytes)", tga(57599, 52228, 2, few), tgaRef},
        {"tga 20000x12000", tga(20000, 12000, 2, few), tgaRef},
        {"tga 20000x12000 run-length", tga(20000, 12000, 10, QByteArray("\xff\1\2\3\4", 5)),
         tgaRef},
        {"gif screen 20000x12000, frame 1x1", gif(20000, 12000, {{1, 1, {1}}}), gifRef},
        {"gif screen 0x0, frame 20000x12000", gif(0, 0, {{20000, 12000, {1}}}), gifRef},
        {"gif screen 60000x60000", gif(60000, 60000, {{1, 1, {1}}}), gifRef},
        {"png header 60000x60000", pngHeader(60000, 60000), pngRef},
        {"png real 20000x12000", realPng, pngRef},
        {"jpeg header 60000x60000", fixtures::jpegHeaderClaiming(60000, 60000), jpegRef},
        {"jpeg real 20000x12000", blackJpeg(20000, 12000), jpegRef},
        {"psd 20000x12000", psd(1, 20000, 12000, few), psdRef},
        {"psb 60000x60000", psd(2, 60000, 60000, few), psdRef},
        {"svg width/height 20000x12000", svg("width=\"20000\" height=\"12000\""), svgRef},
        {"svg viewBox 60000x60000", svg("viewBox=\"0 0 60000 60000\""), svgRef},
        {"bmp 60000x60000", bmp(60000, 60000, few), bmpRef},
        {"bmp top-down 20000x12000", bmp(20000, -12000, few), bmpRef},
        {"ico 16x16 entry, png 20000x12000", ico({{16, 16, realPng}}), icoRef},
        {"ico 16x16 entry, bitmap 20000x12000",
         ico({{16, 16, bmpInfoHeader(20000, 24000, 32) + few}}), icoRef},
        {"icns, png 20000x12000", icns("ic10", realPng), QByteArray()},
        {"pcx 20000x12000", pcx(20000, 12000), fixtures::encode(twoTone(), "pcx")},
        {"sun raster 20000x12000", sunRaster(20000, 12000, few), twoToneSunRaster(64, 32)},
        {"sgi 20000x12000", sgi(20000, 12000), fixtures::encode(twoTone(), "rgb")},
        {"radiance 20000x12000", radianceHdr(20000, 12000), QByteArray()},
        {"ppm 20000x12000", portablePixmap(20000, 12000), fixtures::encode(twoTone(), "ppm")},
        {"mng 20000x12000", mng(20000, 12000), QByteArray()},
        {"xcf 20000x12000", gimpXcf(20000, 12000), QByteArray()},
    };
}

// A 12 MP photograph-like JPEG: gradients under noise, so it neither compresses nor decodes
// trivially.
QByteArray twelveMegapixelJpeg()
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient gradient(0, 0, 4000, 3000);
    gradient.setColorAt(0, QColor(30, 80, 160));
    gradient.setColorAt(1, QColor(220, 170, 60));
    painter.fillRect(photo.rect(), gradient);
    painter.end();
    QRandomGenerator noise(12);
    for (int row = 0; row < photo.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(row));
        for (int column = 0; column < photo.width(); ++column) {
            const int n = int(noise.bounded(24)) - 12;
            const QRgb p = line[column];
            line[column] = qRgb(std::clamp(qRed(p) + n, 0, 255), std::clamp(qGreen(p) + n, 0, 255),
                                std::clamp(qBlue(p) + n, 0, 255));
        }
    }
    return fixtures::encode(photo, "jpeg", 90);
}

QImage thumbnailOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readThumbnailImage(&buffer, QSize(120, 120));
}

QImage uprightOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readUprightImage(&buffer, QByteArray());
}

QImage plainReadOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).read();
}

double bestMilliseconds(int count, const std::function<void()>& work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return double(best) / 1e6;
}

// In the child: one measurement of bytes. "checked" times the thumbnail and the full decode
// (best of a few rounds), "plain" one QImageReader::read(). Prints its figures on one line.
int measure(const QByteArray& mode, const QByteArray& bytes)
{
    // Every image plugin is loaded first, by a content that none of them recognises, so the
    // figures are the decode's alone.
    thumbnailOf(QByteArray("not a picture"));
    const double before = statusMegabytes("VmHWM");
    if (mode == "plain") {
        QImage image;
        const double ms = bestMilliseconds(1, [&] { image = plainReadOf(bytes); });
        std::printf("%.1f %.1f %dx%d\n", ms, statusMegabytes("VmHWM") - before, image.width(),
                    image.height());
        return 0;
    }
    QImage thumb;
    QImage full;
    const int count = bytes.size() > 1 << 20 ? 1 : rounds;
    const double thumbMs = bestMilliseconds(count, [&] { thumb = thumbnailOf(bytes); });
    const double fullMs = bestMilliseconds(count, [&] { full = uprightOf(bytes); });
    std::printf("%.2f %.2f %.1f %dx%d %dx%d\n", thumbMs, fullMs, statusMegabytes("VmHWM") - before,
                thumb.width(), thumb.height(), full.width(), full.height());
    return 0;
}

// Runs this program again as a child on bytes and returns what it printed; "died" when it
// ended by a signal, such as the alarm.
QByteArray runChild(const char* self, const QByteArray& mode, const QByteArray& bytes)
{
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0)
        return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        dup2(toChild[0], 0);
        dup2(fromChild[1], 1);
        close(toChild[1]);
        close(fromChild[0]);
        if (mode == "plain") {
            const struct rlimit space = {plainReadSpace, plainReadSpace};
            setrlimit(RLIMIT_AS, &space);
        }
        alarm(60);
        execl("/proc/self/exe", self, "--measure", mode.constData(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    // The bytes go through a pipe: at most a megabyte, written before anything is read back.
    qint64 written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(toChild[1], bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            break;
        written += n;
    }
    close(toChild[1]);
    QByteArray output;
    char chunk[256];
    ssize_t n = 0;
    while ((n = read(fromChild[0], chunk, sizeof chunk)) > 0)
        output.append(chunk, int(n));
    close(fromChild[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return QByteArray("died of signal ") + QByteArray::number(WTERMSIG(status));
    return output.trimmed();
}

QByteArray readStandardInput()
{
    QByteArray bytes;
    char chunk[65536];
    ssize_t n = 0;
    while ((n = read(0, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, int(n));
    return bytes;
}

QList<QByteArray> fields(const QByteArray& line)
{
    return line.split(' ');
}

void printChecked(const char* name, int size, const QByteArray& line)
{
    const QList<QByteArray> f = fields(line);
    if (f.size() != 5) {
        std::printf("  %-38s %8d B  %s\n", name, size, line.constData());
        return;
    }
    std::printf("  %-38s %8d B  thumbnail %8s ms  full %8s ms  peak +%7s MB  (%s, %s)\n", name,
                size, f.at(0).constData(), f.at(1).constData(), f.at(2).constData(),
                f.at(3) == "0x0" ? "refused" : f.at(3).constData(),
                f.at(4) == "0x0" ? "refused" : f.at(4).constData());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], "--measure") == 0) {
        QGuiApplication app(argc, argv);
        return measure(argv[2], readStandardInput());
    }
    QGuiApplication app(argc, argv);

    const QByteArray photo = twelveMegapixelJpeg();
    std::printf("reference: a legitimate 4000x3000 JPEG of %d bytes, decoded by the program\n",
                int(photo.size()));
    printChecked("12 MP JPEG", photo.size(), runChild(argv[0], "checked", photo));
    std::printf("\nfor each crafted input: the program's refusal, then a legitimate 64x32 "
                "picture of its format through the same calls, then a plain QImageReader::read() "
                "of the crafted bytes (4 GB address space, 60 s)\n");
    for (const Input& input : inputs()) {
        std::printf("%s\n", input.name);
        printChecked("refused by the program", input.bytes.size(),
                     runChild(argv[0], "checked", input.bytes));
        if (!input.reference.isEmpty())
            printChecked("legitimate 64x32, same format", input.reference.size(),
                         runChild(argv[0], "checked", input.reference));
        const QList<QByteArray> plain = fields(runChild(argv[0], "plain", input.bytes));
        if (plain.size() == 3)
            std::printf("  %-38s %8d B  read %10s ms  peak +%7s MB  (%s)\n",
                        "plain QImageReader::read()", input.bytes.size(), plain.at(0).constData(),
                        plain.at(1).constData(),
                        plain.at(2) == "0x0" ? "failed" : plain.at(2).constData());
        else
            std::printf("  %-38s %s\n", "plain QImageReader::read()", plain.join(' ').constData());
    }
    return 0;
}
