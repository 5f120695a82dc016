// The library frame on a catalogue of 10,000 photos, offscreen at the main window's size: time
// until every cell exists and is laid out, time until every thumbnail is shown, peak memory, and
// memory after 100 view switches. Runs in a throw-away data directory; the thumbnails are real
// encrypted vault files (a few hundred, shared between rows to keep the set-up short).

#include "ProcessMemory.h"
#include "app/Startup.h"
#include "library/IQFileListWidget.h"
#include "library/IQLibraryFrame.h"
#include "storage/CoreStartup.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int photoCount = 10000;
constexpr int thumbnailCount = 300;
constexpr int switchCount = 100;

IQEncryptedFileList makeCatalogue(const QString& sourceDir)
{
    IQEncryptedFileList stored;
    for (int i = 0; i < thumbnailCount; ++i) {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 359 / thumbnailCount, 180, 220));
        QPainter(&picture).drawEllipse(100 + i % 200, 80, 240, 240);
        const QString path = sourceDir + QStringLiteral("/p%1.jpg").arg(i);
        picture.save(path, "JPEG", 85);
        stored << IQEncryptedFile::create(path);
    }
    IQEncryptedFileList photos;
    photos.reserve(photoCount);
    for (int i = 0; i < photoCount; ++i) {
        const auto& source = stored.at(i % thumbnailCount);
        auto photo = std::make_shared<IQEncryptedFile>();
        photo->fileDisplayName = QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
        photo->fileModificationDate = source->fileModificationDate;
        photo->fileSize = source->fileSize;
        photo->fileUTI = source->fileUTI;
        photo->filePath = source->filePath;
        photo->fileThumbnail = source->fileThumbnail;
        photo->fileRating = i % 10 == 0 ? 1 : 0;
        photos << photo;
    }
    return photos;
}

int shownThumbnails(const QListWidget& list)
{
    int shown = 0;
    for (int row = 0; row < list.count(); ++row)
        shown += list.item(row)->data(Qt::DecorationRole).isValid() ? 1 : 0;
    return shown;
}

void waitForThumbnails(const QListWidget& list)
{
    while (shownThumbnails(list) < list.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The last workers' "done" calls follow their results.
    QCoreApplication::processEvents();
}

// VmRSS once the allocator has handed its free pages back: what is really in use. Decoded
// images are allocated on pool threads and freed on the interface thread, so the per-thread
// arenas keep pages that plain VmRSS still counts.
long liveKb()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return statusKb("VmRSS");
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerResources();
    registerMetaTypes();
    loadTranslation();
    QFile sheet(QStringLiteral(":/qss/psblack.css"));
    if (sheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));

    QElapsedTimer timer;
    timer.start();
    if (!IQDatabaseMgr::instance()->insertFiles(makeCatalogue(home.path())))
        return 1;
    IQDatabaseMgr::instance()->insertAlbum(QStringLiteral("Album"));
    std::printf("set-up: %d photos (%d distinct thumbnails) catalogued in %lld ms\n", photoCount,
                thumbnailCount, timer.elapsed());
    const long baseKb = statusKb("VmRSS");

    timer.restart();
    IQLibraryFrame frame;
    auto* list = frame.findChild<IQFileListWidget*>(QStringLiteral("listWidget"));
    const qint64 constructedMs = timer.elapsed();
    frame.resize(1171, 644);
    frame.show();
    QCoreApplication::processEvents();
    const qint64 laidOutMs = timer.elapsed();
    waitForThumbnails(*list);
    const qint64 thumbnailsMs = timer.elapsed();
    std::printf("Photos view: %d cells exist after %lld ms, laid out and shown after %lld ms\n",
                list->count(), constructedMs, laidOutMs);
    std::printf("Photos view: all %d thumbnails shown after %lld ms\n", shownThumbnails(*list),
                thumbnailsMs);
    const long loadedKb = statusKb("VmRSS");
    const long peakKb = statusKb("VmHWM");
    std::printf("memory: %ld kB before the frame; with the view loaded %ld kB (%ld kB live), "
                "peak %ld kB\n",
                baseKb, loadedKb, liveKb(), peakKb);

    // Photos, Favorites, Photos, Albums, ... without waiting for thumbnails in between; every
    // 20 switches (Photos shown) the view is left to load completely and memory is sampled.
    QTreeWidget* tree = frame.findChild<QTreeWidget*>(QStringLiteral("libraryTreeWidget"));
    QList<long> samples;
    timer.restart();
    for (int i = 0; i < switchCount; ++i) {
        const int target = i % 2 == 0 ? (i % 4 == 0 ? 1 : 2) : 0;
        tree->setCurrentItem(tree->topLevelItem(target));
        QCoreApplication::processEvents();
        if ((i + 1) % 20 == 0) {
            waitForThumbnails(*list);
            samples << statusKb("VmRSS") << liveKb();
        }
    }
    const qint64 switchMs = timer.elapsed();
    std::printf("%d view switches in %lld ms (%.1f ms each, with full loads every 20)\n",
                switchCount, switchMs, double(switchMs) / switchCount);
    std::printf("memory after 20, 40, ... 100 switches, Photos loaded (VmRSS/live kB):");
    for (int i = 0; i + 1 < samples.size(); i += 2)
        std::printf(" %ld/%ld", samples.at(i), samples.at(i + 1));
    std::printf("; peak %ld kB\n", statusKb("VmHWM"));
    return 0;
}
