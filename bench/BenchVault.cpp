// Vault throughput on real photographs: parallel import (photos per second and peak memory,
// beside the floor of work no import can leave out, measured in the same run), thumbnail
// decoding through the thumbnail workers, the viewer's decrypt-and-decode against a plain decode
// of the same file, and export. scripts/bench-vault prepares the photos, times a shell pipeline
// of openssl + vipsthumbnail on them, and passes its time in for the ratio.
//
// Usage: bench_vault [--import-only] PHOTO_DIR [PIPELINE_SECONDS]
// The vault goes to a temporary data directory; the user's own data is never touched.

#include "security/IQCipher.h"
#include "storage/CoreStartup.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQExportThread.h"
#include "storage/IQImageDecoding.h"
#include "storage/IQImportThread.h"
#include "storage/IQItemThumbnailThread.h"
#include "storage/IQPhotoFacts.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QTemporaryDir>
#include <QThreadPool>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace {

constexpr int thumbnailCount = 1000;
constexpr int rounds = 5;

// Processor time of the whole process (every thread), in seconds: on a machine shared with other
// work it varies far less than the wall time.
double processCpuSeconds()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Processor time of the calling thread, in seconds.
double threadCpuSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double peakResidentMegabytes()
{
    struct rusage usage = {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

double bestSeconds(int count, const std::function<void()>& work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < count; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return double(best) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    // --import-only: the import's figures alone, for runs from a cold page cache.
    bool importOnly = false;
    std::vector<char*> positional;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--import-only") == 0)
            importOnly = true;
        else
            positional.push_back(argv[i]);
    }
    if (positional.empty()) {
        std::fprintf(stderr, "usage: %s [--import-only] PHOTO_DIR [PIPELINE_SECONDS]\n", argv[0]);
        return 2;
    }
    QTemporaryDir sandbox;
    qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.filePath(QStringLiteral("data"))));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerResources();
    registerMetaTypes();

    const QDir photoDir(QString::fromLocal8Bit(positional.front()));
    QStringList files;
    qint64 sourceBytes = 0;
    for (const QFileInfo& info :
         photoDir.entryInfoList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        files << info.absoluteFilePath();
        sourceBytes += info.size();
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "no *.jpg in %s\n", positional.front());
        return 2;
    }
    const double baselineMegabytes = peakResidentMegabytes();

    // Import, first, so the peak resident size is the import's.
    IQEncryptedFileList photos;
    qint64 lastStoredNs = 0;
    QElapsedTimer importTimer;
    const double cpuBefore = processCpuSeconds();
    {
        IQImportThread worker(files);
        QObject::connect(
            &worker, &IQImportThread::importing, &worker,
            [&](int, const QString&) { lastStoredNs = importTimer.nsecsElapsed(); },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &IQImportThread::importFinished, &worker,
            [&](const IQEncryptedFileList& list) { photos = list; }, Qt::DirectConnection);
        importTimer.start();
        worker.start(QThread::InheritPriority);
        worker.wait();
    }
    const double importSeconds = double(importTimer.nsecsElapsed()) / 1e9;
    const double importCpu = processCpuSeconds() - cpuBefore;
    const double storedSeconds = double(lastStoredNs) / 1e9;
    const double importPeak = peakResidentMegabytes();
    if (photos.size() != files.size()) {
        std::fprintf(stderr, "only %d of %d photos imported\n", photos.size(), int(files.size()));
        return 1;
    }
    const QSize firstSize = QImageReader(files.first()).size();
    std::printf("import: %d photos (%dx%d first), %.1f MB of JPEG, %d threads\n", int(files.size()),
                firstSize.width(), firstSize.height(), double(sourceBytes) / 1e6,
                QThread::idealThreadCount());
    std::printf("  stored in %.2f s: %.1f photos/s (%.2f s with the 200 ms pause before the "
                "finished signal: %.1f photos/s)\n",
                storedSeconds, files.size() / storedSeconds, importSeconds,
                files.size() / importSeconds);
    std::printf("  peak resident memory %.1f MB (%.1f MB before the import)\n", importPeak,
                baselineMegabytes);
    const double importCpuMs = importCpu * 1000 / files.size();
    std::printf("  processor time %.2f s, %.1f ms per photo\n", importCpu, importCpuMs);
    if (importOnly)
        return 0;
    {
        // What reading the facts adds to each store, on the bytes the store holds anyway.
        double hashSeconds = 0;
        double factsSeconds = 0;
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = file.readAll();
            const QSize size = QImageReader(path).size();
            const double start = threadCpuSeconds();
            const QByteArray hash = IQPhotoFacts::sha256Of(bytes);
            const double hashed = threadCpuSeconds();
            const IQPhotoFacts facts = IQPhotoFacts::ofSource(bytes, size);
            factsSeconds += threadCpuSeconds() - hashed;
            hashSeconds += hashed - start;
            if (hash.size() != 32 || facts.sha256 != hash)
                std::fprintf(stderr, "facts of %s not read\n", qPrintable(path));
        }
        const double factsMs = factsSeconds * 1000 / files.size();
        std::printf("  facts (SHA-256, EXIF) %.2f ms per photo, of which SHA-256 %.2f ms: %.1f%% "
                    "of the store's %.1f ms\n",
                    factsMs, hashSeconds * 1000 / files.size(), 100 * factsMs / importCpuMs,
                    importCpuMs);
    }
    {
        // The floor: what no import can leave out, on as many threads as the import uses: read
        // each source, hash it, decode it scaled for its thumbnail, encrypt it and write it.
        QTemporaryDir floorDir;
        std::atomic<int> done{0};
        QThreadPool pool;
        pool.setMaxThreadCount(QThread::idealThreadCount());
        QElapsedTimer floorTimer;
        floorTimer.start();
        for (int i = 0; i < files.size(); ++i) {
            const QString source = files.at(i);
            const QString target = floorDir.filePath(QString::number(i));
            pool.start([source, target, &done] {
                QFile in(source);
                if (!in.open(QIODevice::ReadOnly))
                    return;
                QByteArray bytes = in.readAll();
                const QByteArray hash = IQPhotoFacts::sha256Of(bytes);
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::ReadOnly);
                const QImage small = readThumbnailImage(&buffer, QSize(120, 120));
                const QByteArray cipher = aesEncrypt(std::move(bytes), IQEncryptedFile::keyText(),
                                                     IQEncryptedFile::keyText());
                QFile out(target);
                if (hash.size() == 32 && !small.isNull() && out.open(QIODevice::WriteOnly) &&
                    out.write(cipher) == cipher.size())
                    ++done;
            });
        }
        pool.waitForDone();
        const double floorSeconds = double(floorTimer.nsecsElapsed()) / 1e9;
        if (done != files.size())
            std::fprintf(stderr, "the floor's work failed on %d photos\n",
                         int(files.size()) - done);
        std::printf("  floor (read, SHA-256, scaled decode, encrypt, write; %d threads): %.2f s; "
                    "import %.2fx of it (target <= 1.14x, where it stood)\n",
                    pool.maxThreadCount(), floorSeconds, storedSeconds / floorSeconds);
    }
    if (positional.size() > 1) {
        const double pipeline = QString::fromLocal8Bit(positional.at(1)).toDouble();
        std::printf("  openssl + vipsthumbnail pipeline, 2 jobs: %.2f s (%.1f photos/s); "
                    "import is %.2fx faster (target 2.5x at 12 MP, 1.6x at 24 MP)\n",
                    pipeline, files.size() / pipeline, pipeline / storedSeconds);
    }

    // Thumbnails: the thumbnail list's pool of 10 threads, 1,000 workers over the imported photos.
    std::atomic<int> decoded{0};
    const double thumbnailSeconds = bestSeconds(rounds, [&] {
        QThreadPool pool;
        pool.setMaxThreadCount(10);
        std::vector<std::unique_ptr<IQItemThumbnailThread>> workers;
        workers.reserve(thumbnailCount);
        for (int i = 0; i < thumbnailCount; ++i) {
            workers.push_back(
                std::make_unique<IQItemThumbnailThread>(photos.at(i % photos.size())));
            QObject::connect(
                workers.back().get(), &IQItemThumbnailThread::readFinished, workers.back().get(),
                [&decoded](const QString&, const QImage& image) {
                    if (!image.isNull())
                        ++decoded;
                },
                Qt::DirectConnection);
        }
        for (auto& worker : workers)
            pool.start(worker.get(), 0);
        pool.waitForDone();
    });
    std::printf("thumbnails: %d decrypted and decoded in %.3f s: %.0f per second (target 10000), "
                "%d of %d non-null\n",
                thumbnailCount, thumbnailSeconds, thumbnailCount / thumbnailSeconds,
                decoded.load() / rounds, thumbnailCount);

    // The viewer: decrypt + decode of one stored photo against a plain decode of its source.
    const std::shared_ptr<IQEncryptedFile> shown = photos.first();
    QSize viewed;
    const double vault = bestSeconds(rounds, [&] { viewed = shown->image().size(); });
    const double plain = bestSeconds(rounds, [&] {
        QImageReader reader(files.first());
        reader.setAutoTransform(true);
        reader.read();
    });
    std::printf("viewer: %dx%d from the vault %.1f ms, plain QImageReader %.1f ms: %.2fx "
                "(target within 1.2x)\n",
                viewed.width(), viewed.height(), vault * 1e3, plain * 1e3, vault / plain);

    // Export of everything that was imported.
    QTemporaryDir target;
    QElapsedTimer exportTimer;
    qint64 lastWrittenNs = 0;
    {
        IQExportThread worker(photos, target.path());
        QObject::connect(
            &worker, &IQExportThread::exporting, &worker,
            [&](int, const QString&) { lastWrittenNs = exportTimer.nsecsElapsed(); },
            Qt::DirectConnection);
        exportTimer.start();
        worker.start(QThread::InheritPriority);
        worker.wait();
    }
    const double exportSeconds = double(lastWrittenNs) / 1e9;
    std::printf("export: %.1f MB in %.2f s: %.1f MB/s\n", double(sourceBytes) / 1e6, exportSeconds,
                double(sourceBytes) / 1e6 / exportSeconds);
    return 0;
}
