// A folder import of 1,000 photos (or the count given as the first argument) against the file
// import of the same photos, in the same run: the walk, the look at each file's first bytes and
// the album per folder against a plain list. Both go the library's whole way: the worker stores
// the photos, then the catalogue takes them in one transaction. Runs in a throw-away data
// directory on photos it draws itself (1024 x 768 JPEGs with grain, 30 folders, two deep),
// alternating the two imports after a warm-up so both meet the same disk cache.

#include "storage/CoreStartup.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQImportThread.h"

#include "ProcessMemory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// A photo-like picture: smooth colours under grain, so it compresses as a camera's does. The
// grain is drawn once; each photo gets colours of its own.
QImage drawPhoto(const QImage& grain, int seed)
{
    QImage image = grain.copy();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int noise = qRed(line[x]);
            line[x] = qRgb((x / 4 + seed * 37 + noise) & 0xff, (y / 3 + seed + noise) & 0xff,
                           ((x + y) / 8 + noise) & 0xff);
        }
    }
    // The index in the first pixels: no two photos are alike, or the import would store one.
    auto* first = reinterpret_cast<QRgb*>(image.scanLine(0));
    for (int x = 0; x < 16; ++x)
        first[x] = (seed >> x) & 1 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    return image;
}

struct Run
{
    qint64 milliseconds = 0;
    // Processor time of all threads, which other work on the machine disturbs far less.
    double cpuSeconds = 0;
    int photos = 0;
};

// Imports as the library does and removes the photos again; the time ends with the rows.
Run import(IQImportThread& worker)
{
    Run run;
    IQEncryptedFileList photos;
    QStringList albums;
    QObject::connect(
        &worker, &IQImportThread::importFinished, &worker,
        [&photos](const IQEncryptedFileList& list) { photos = list; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &IQImportThread::importAlbums, &worker,
        [&albums](const QStringList& list) { albums = list; }, Qt::DirectConnection);
    QElapsedTimer timer;
    const std::clock_t cpuStart = std::clock();
    timer.start();
    worker.start();
    worker.wait();
    // Both workers linger 200 ms on their last progress value; that is no work of theirs.
    const qint64 stored = timer.elapsed() - 200;
    QElapsedTimer rows;
    rows.start();
    if (!IQDatabaseMgr::instance()->insertFiles(photos, albums))
        return run;
    run.milliseconds = stored + rows.elapsed();
    run.cpuSeconds = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    run.photos = photos.size();
    IQDatabaseMgr::instance()->deleteFiles(photos);
    return run;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir sandbox;
    if (!sandbox.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.filePath(QStringLiteral("data"))));
    QGuiApplication app(argc, argv);
    registerResources();
    registerMetaTypes();
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    const int rounds = 5;

    std::printf("drawing %d photos...\n", count);
    std::fflush(stdout);
    const QString root = sandbox.filePath(QStringLiteral("Photos"));
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString folder = QStringLiteral("%1/Trip %2/Day %3").arg(root).arg(i % 10).arg(i % 3);
        files << folder + QStringLiteral("/IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
    }
    QImage grain(1024, 768, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < grain.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(grain.scanLine(y));
        for (int x = 0; x < grain.width(); ++x)
            line[x] = qRgb(int(random.bounded(24)), 0, 0);
    }
    QThreadPool pool;
    for (int i = 0; i < count; ++i) {
        pool.start([i, &files, &grain] {
            QDir().mkpath(QFileInfo(files.at(i)).path());
            drawPhoto(grain, i).save(files.at(i), "JPEG", 88);
        });
    }
    pool.waitForDone();
    qint64 bytes = 0;
    for (const QString& file : files)
        bytes += QFileInfo(file).size();
    std::printf("%d photos, %.1f MB, in 30 folders\n", count, bytes / 1e6);

    // A warm-up of each, then the two alternately; other work on the machine slows both alike
    // within a round, so each round's ratio is kept too.
    std::vector<qint64> fileTimes;
    std::vector<qint64> folderTimes;
    std::vector<double> ratios;
    std::vector<double> cpuRatios;
    for (int round = -1; round < rounds; ++round) {
        // Which goes first changes every round, so neither always meets a warmer cache.
        Run fileRun;
        Run folderRun;
        for (int leg = 0; leg < 2; ++leg) {
            if ((leg == 0) == (round % 2 == 0)) {
                IQImportThread byFiles(files);
                fileRun = import(byFiles);
            } else {
                IQImportThread byFolder({}, {root}, true);
                folderRun = import(byFolder);
            }
        }
        if (fileRun.photos != count || folderRun.photos != count) {
            std::printf("imported %d and %d of %d photos\n", fileRun.photos, folderRun.photos,
                        count);
            return 1;
        }
        if (round < 0)
            continue;
        fileTimes.push_back(fileRun.milliseconds);
        folderTimes.push_back(folderRun.milliseconds);
        ratios.push_back(double(folderRun.milliseconds) / double(fileRun.milliseconds));
        cpuRatios.push_back(folderRun.cpuSeconds / fileRun.cpuSeconds);
        std::printf("round %d: files %lld ms (%.1f s processor), folder %lld ms (%.1f s "
                    "processor): %.2f x, processor %.2f x\n",
                    round + 1, static_cast<long long>(fileRun.milliseconds), fileRun.cpuSeconds,
                    static_cast<long long>(folderRun.milliseconds), folderRun.cpuSeconds,
                    ratios.back(), cpuRatios.back());
        std::fflush(stdout);
    }
    std::sort(ratios.begin(), ratios.end());
    std::sort(cpuRatios.begin(), cpuRatios.end());
    const qint64 fileMs = median(fileTimes);
    const qint64 folderMs = median(folderTimes);
    std::printf("file import of %d photos:   %lld ms (%.1f photos/s), median of %d\n", count,
                static_cast<long long>(fileMs), count * 1000.0 / fileMs, rounds);
    std::printf("folder import, same photos: %lld ms (%.1f photos/s), median of %d\n",
                static_cast<long long>(folderMs), count * 1000.0 / folderMs, rounds);
    std::printf("folder / file import: %.2f x (median of the rounds' ratios, %.2f to %.2f; "
                "target <= 1.1); processor time %.2f x (%.2f to %.2f)\n",
                ratios[ratios.size() / 2], ratios.front(), ratios.back(),
                cpuRatios[cpuRatios.size() / 2], cpuRatios.front(), cpuRatios.back());
    std::printf("peak resident memory of the whole run: %.1f MB\n", statusMegabytes("VmHWM"));
    return 0;
}
