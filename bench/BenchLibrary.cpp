// The library frame, offscreen at the main window's size, on a catalogue of 10,000 photos (or the
// count given as the first argument or in LUMENCACHE_BENCH_PHOTOS, e.g. 100000): time until every
// cell exists, until the first screen shows its thumbnails, until the screen after a jump to the
// bottom shows its thumbnails; peak memory; memory across 100 view switches and a scroll from top
// to bottom; a batch of facts read in the background arriving in the Photos view, and the view
// sorted again by date taken. Last, the main window as the program makes it: from Return in the
// unlock frame with the right password until the first screen of thumbnails is painted, beside
// the work that cannot be left out (the password's check, the Photos view's read, the decodes of
// that screen's thumbnails), each measured a round at a time in turn with the whole, nine rounds,
// compared by the median of the rounds' ratios. Each figure is printed beside its target or
// reference. Runs in a throw-away data directory. Every photo has a thumbnail file of its own
// (copies of a few hundred real encrypted thumbnails), so a cache keyed by the stored thumbnail
// cannot serve one photo's thumbnail for another, and its facts (a camera, a date taken, a size).
//
// With --protected the same library is made in a protected vault (a vault key open for the
// session, every file, thumbnail, row and fact sealed under it), to set its figures beside those
// of a run without; the unlock, which derives the key from the password, is measured by
// bench_protected_vault instead.

#include "ProcessMemory.h"
#include "app/IQAppSettings.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "library/IQFileListWidget.h"
#include "library/IQLibraryFrame.h"
#include "library/IQThumbnailCache.h"
#include "library/IQThumbnailIconEngine.h"
#include "platform/Platform.h"
#include "security/IQLoginFrame.h"
#include "security/IQPasswordManager.h"
#include "storage/CoreStartup.h"
#include "storage/IQCatalogueReader.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQVaultSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QTreeWidget>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

constexpr int defaultPhotoCount = 10000;
constexpr int thumbnailCount = 300;
constexpr int switchCount = 100;
constexpr int scrollSteps = 100;
constexpr int unlockRounds = 9;
constexpr int reopenRounds = 5;

IQEncryptedFileList makeCatalogue(const QString& sourceDir, int photoCount)
{
    // The thumbnails' stored bytes, copied as they are; in a protected vault their content,
    // encrypted anew for each copy, since a protected file opens only under its own name.
    const std::shared_ptr<IQVaultKey> key = IQVaultSession::key();
    QList<QByteArray> thumbnailBytes;
    IQEncryptedFileList stored;
    for (int i = 0; i < thumbnailCount; ++i) {
        QImage picture(640, 480, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(i * 359 / thumbnailCount, 180, 220));
        QPainter(&picture).drawEllipse(100 + i % 200, 80, 240, 240);
        const QString path = sourceDir + QStringLiteral("/p%1.jpg").arg(i);
        picture.save(path, "JPEG", 85);
        stored << IQEncryptedFile::create(path);
        const QString thumbnailPath = stored.last()->fileThumbnail;
        QByteArray bytes;
        if (key) {
            if (IQProtectedFile::read(thumbnailPath,
                                      IQProtectedFile::Identity::ofVaultPath(thumbnailPath), *key,
                                      bytes) != IQProtectedFile::Result::Ok)
                return {};
        } else {
            QFile thumbnail(thumbnailPath);
            if (!thumbnail.open(QIODevice::ReadOnly))
                return {};
            bytes = thumbnail.readAll();
        }
        thumbnailBytes << bytes;
    }
    const QString thumbnailDir = QFileInfo(stored.first()->fileThumbnail).path();
    IQEncryptedFileList photos;
    photos.reserve(photoCount);
    for (int i = 0; i < photoCount; ++i) {
        const auto& source = stored.at(i % thumbnailCount);
        auto photo = std::make_shared<IQEncryptedFile>();
        photo->fileDisplayName = QStringLiteral("IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
        photo->fileModificationDate = source->fileModificationDate;
        photo->fileSize = source->fileSize;
        photo->fileUTI = source->fileUTI;
        photo->filePath = source->filePath;
        if (i < thumbnailCount) {
            photo->fileThumbnail = source->fileThumbnail;
        } else {
            photo->fileThumbnail = thumbnailDir + QLatin1Char('/') +
                                   QUuid::createUuid().toString() + QStringLiteral(".TFT");
            const QByteArray& content = thumbnailBytes.at(i % thumbnailCount);
            if (key) {
                if (IQProtectedFile::write(
                        photo->fileThumbnail, content,
                        IQProtectedFile::Identity::ofVaultPath(photo->fileThumbnail),
                        *key) != IQProtectedFile::Result::Ok)
                    return {};
            } else {
                QFile copy(photo->fileThumbnail);
                if (!copy.open(QIODevice::WriteOnly) || copy.write(content) != content.size())
                    return {};
            }
        }
        photo->facts = source->facts;
        photo->facts.read = true;
        photo->facts.camera = i % 3 ? QStringLiteral("Fujifilm X-T30") : QStringLiteral("Pixel 7");
        photo->facts.dateTaken = QDateTime(QDate(2019, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 997);
        photo->fileRating = i % 10 == 0 ? 1 : 0;
        photos << photo;
    }
    return photos;
}

// The cells that intersect the list's viewport.
QList<QListWidgetItem*> screenCells(QListWidget& list)
{
    QSet<QListWidgetItem*> found;
    const QRect area = list.viewport()->rect();
    for (int y = area.top() + 1; y < area.bottom(); y += 20) {
        for (int x = area.left() + 1; x < area.right(); x += 20) {
            if (QListWidgetItem* cell = list.itemAt(x, y))
                found.insert(cell);
        }
    }
    return found.values();
}

bool screenShown(QListWidget& list)
{
    const QList<QListWidgetItem*> cells = screenCells(list);
    if (cells.isEmpty() && list.count() > 0)
        return false;
    for (QListWidgetItem* cell : cells) {
        if (!cell->data(Qt::DecorationRole).isValid())
            return false;
    }
    return true;
}

// Sleeps in the event loop until done() holds, looking every millisecond: a wait that spun would
// take a core from the reader and the decoders it waits for.
template <typename Done>
void sleepUntil(Done done)
{
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    tick.start();
    if (!done())
        loop.exec();
}

// Photo views are read off the interface thread: their cells come when the read does.
void waitForCells(QListWidget& list, int count)
{
    sleepUntil([&] { return list.count() == count; });
}

void waitForScreen(QListWidget& list)
{
    QCoreApplication::processEvents();
    sleepUntil([&] { return screenShown(list); });
}

// VmRSS once the allocator has handed its free pages back: what is really in use.
long liveKb()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
    return statusKb("VmRSS");
}

const char* verdict(bool met)
{
    return met ? "met" : "NOT met";
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const int size = values.size();
    return size == 0 ? 0 : (values.at((size - 1) / 2) + values.at(size / 2)) / 2;
}

double msSince(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

// The first screen of thumbnails after the unlock, painted: every cell exists, every cell on
// screen has its thumbnail in the cache (looked for again only when the cache has changed), and
// the grid has been painted with them.
void waitForPaintedScreen(IQFileListWidget& list, int photoCount)
{
    IQThumbnailCache& cache = IQThumbnailCache::instance();
    int seen = -1;
    sleepUntil([&] {
        if (list.count() != photoCount || cache.count() == seen)
            return false;
        seen = cache.count();
        return screenShown(list);
    });
    list.viewport()->repaint();
}

// From Return in the unlock frame of a new main window until the first screen of thumbnails is
// painted, beside the necessary work measured alone in the same round: the password's check,
// the Photos view's read, and the decodes of that screen's thumbnails on as many threads as the
// grid decodes with.
void measureUnlock(int photoCount)
{
    const QString password = QStringLiteral("bench password 1");
    if (!gPasswordManager->setCredentials(currentUserName(), password)) {
        std::printf("unlock: the password record could not be written\n");
        return;
    }
    QList<double> wholes, checks, reads, decodes;
    int screen = 0;
    for (int round = 0; round < unlockRounds; ++round) {
        IQThumbnailCache::instance().clear();
        {
            MainWindow window;
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                return;
            auto* login = window.findChild<IQLoginFrame*>();
            auto* field =
                login ? login->findChild<QLineEdit*>(QStringLiteral("passwordEdit")) : nullptr;
            if (!field || !field->isVisible()) {
                std::printf("unlock: the window does not ask for the password\n");
                return;
            }
            QTest::keyClicks(field, password);
            QCoreApplication::processEvents();
            QElapsedTimer clock;
            clock.start();
            QTest::keyClick(field, Qt::Key_Return);
            auto* frame = window.findChild<IQLibraryFrame*>();
            auto* list =
                frame ? frame->findChild<IQFileListWidget*>(QStringLiteral("listWidget")) : nullptr;
            if (!list || !frame->isVisible()) {
                std::printf("unlock: the library does not show after the password\n");
                return;
            }
            waitForPaintedScreen(*list, photoCount);
            wholes << msSince(clock);
            screen = screenCells(*list).size();
        }

        QElapsedTimer clock;
        clock.start();
        if (!gPasswordManager->verify(currentUserName(), password))
            return;
        checks << msSince(clock);

        IQCatalogueReader reader;
        IQCatalogueReader::Result read;
        clock.restart();
        if (!reader.wait(reader.start(IQCatalogueReader::View::Photos), 600000, &read) ||
            read.failed || read.files.size() < screen)
            return;
        reads << msSince(clock);

        // The view is sorted by name, which the catalogue's order of these names already is.
        IQThumbnailCache::instance().clear();
        QThreadPool decoders;
        decoders.setMaxThreadCount(
            qBound(2, QThread::idealThreadCount(), int(IQFileListWidget::maxDecodes)));
        clock.restart();
        for (int i = 0; i < screen; ++i) {
            std::shared_ptr<IQEncryptedFile> photo = read.files.at(i);
            decoders.start([photo] {
                if (IQThumbnailIconEngine::paintReady(photo->thumbnail(120, 120)).isNull())
                    std::printf("unlock: a thumbnail did not decode\n");
            });
        }
        decoders.waitForDone();
        decodes << msSince(clock);
    }
    // Each round's whole against the parts measured right after it: a moment when other
    // programs hold the processor weighs on both sides of that round alike.
    QList<double> ratios;
    for (int i = 0; i < wholes.size(); ++i)
        ratios << wholes.at(i) / (checks.at(i) + reads.at(i) + decodes.at(i));
    const double ratio = median(ratios);
    const double whole = median(wholes);
    const double check = median(checks), read = median(reads), decode = median(decodes);
    std::printf("unlock to first screen: %.0f ms; necessary work %.0f ms (password %.0f + "
                "catalogue %.0f + decodes %.1f of %d cells); ratio %.2f (target <= 1.3) %s\n",
                whole, check + read + decode, check, read, decode, screen, ratio,
                verdict(ratio <= 1.3));
    std::printf("... medians of %d rounds; the ratio is the median of the rounds' own, which "
                "range %.2f-%.2f; rounds (ms):",
                int(wholes.size()), *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
    for (double value : qAsConst(wholes))
        std::printf(" %.0f", value);
    std::printf("\n");
}

// The library frame alone: cells, screens of thumbnails, memory, view switches and facts.
void measureFrame(int photoCount, long baseKb)
{
    // Frame made (catalogue read, cells made), shown and laid out.
    QElapsedTimer timer;
    timer.start();
    IQLibraryFrame frame;
    auto* list = frame.findChild<IQFileListWidget*>(QStringLiteral("listWidget"));
    frame.resize(1171, 644);
    frame.show();
    QCoreApplication::processEvents();
    waitForCells(*list, photoCount);
    const qint64 cellsMs = timer.elapsed();
    waitForScreen(*list);
    const qint64 firstScreenMs = timer.elapsed();
    std::printf("photos: %d\n", photoCount);
    std::printf("all %d cells exist and are laid out: %lld ms (target < 2000 ms) %s\n",
                list->count(), cellsMs, verdict(cellsMs < 2000));
    std::printf("first screen of thumbnails (%d cells): %lld ms (target < 1000 ms) %s\n",
                int(screenCells(*list).size()), firstScreenMs, verdict(firstScreenMs < 1000));

    // A jump to the bottom, as End or dragging the scroll bar down does.
    timer.restart();
    list->scrollToBottom();
    waitForScreen(*list);
    const qint64 bottomMs = timer.elapsed();
    std::printf("bottom screen of thumbnails after a jump to the bottom: %lld ms (target < 500 ms) "
                "%s\n",
                bottomMs, verdict(bottomMs < 500));
    list->scrollToTop();
    waitForScreen(*list);

    // Back to Photos from the albums: how long the interface waits for the catalogue, and how
    // long until the whole view is read and its cells made; medians of a few rounds.
    QTreeWidget* views = frame.findChild<QTreeWidget*>(QStringLiteral("libraryTreeWidget"));
    QList<double> held;
    QList<double> read;
    for (int round = 0; round < reopenRounds; ++round) {
        views->setCurrentItem(views->topLevelItem(2));
        QCoreApplication::processEvents();
        timer.restart();
        views->setCurrentItem(views->topLevelItem(0));
        held << timer.elapsed();
        waitForCells(*list, photoCount);
        read << timer.elapsed();
        waitForScreen(*list);
    }
    const double heldMs = median(held);
    const double readMs = median(read);
    std::printf("opening Photos (median of %d): interface held by the catalogue %.0f ms (target < "
                "100 ms) %s; read and every cell made %.0f ms (target < 1000 ms) %s\n",
                reopenRounds, heldMs, verdict(heldMs < 100), readMs, verdict(readMs < 1000));

    // Photos, Favorites, Photos, Albums, ... without waiting in between; every 20 switches (Photos
    // shown) the screen is left to fill and memory is sampled.
    QTreeWidget* tree = frame.findChild<QTreeWidget*>(QStringLiteral("libraryTreeWidget"));
    QList<long> samples;
    // The thumbnail cache's bytes at each sample: it fills up to its bound by design.
    QList<long> cacheKb;
    timer.restart();
    for (int i = 0; i < switchCount; ++i) {
        const int target = i % 2 == 0 ? (i % 4 == 0 ? 1 : 2) : 0;
        tree->setCurrentItem(tree->topLevelItem(target));
        QCoreApplication::processEvents();
        if ((i + 1) % 20 == 0) {
            waitForCells(*list, photoCount);
            waitForScreen(*list);
            samples << liveKb();
            cacheKb << IQThumbnailCache::instance().totalBytes() / 1024;
        }
    }
    const qint64 switchMs = timer.elapsed();
    std::printf("%d view switches in %lld ms (%.1f ms each)\n", switchCount, switchMs,
                double(switchMs) / switchCount);

    // Top to bottom in even steps, each screen left to fill.
    QScrollBar* bar = list->verticalScrollBar();
    timer.restart();
    for (int step = 1; step <= scrollSteps; ++step) {
        bar->setValue(int(qint64(bar->maximum()) * step / scrollSteps));
        waitForScreen(*list);
        if (step % 25 == 0) {
            samples << liveKb();
            cacheKb << IQThumbnailCache::instance().totalBytes() / 1024;
        }
    }
    const qint64 scrollMs = timer.elapsed();
    std::printf("scroll from top to bottom in %d steps, each screen filled: %lld ms\n", scrollSteps,
                scrollMs);
    const long peakKb = statusKb("VmHWM");
    std::printf("live memory (MB) after 20, 40, ... 100 switches, then a quarter, half, three "
                "quarters and all of the scroll:");
    long lowest = samples.value(0), highest = samples.value(0);
    long lowestBesideCache = samples.value(0) - cacheKb.value(0);
    long highestBesideCache = lowestBesideCache;
    for (int i = 0; i < samples.size(); ++i) {
        const long sample = samples.at(i);
        std::printf(" %.0f", sample / 1024.0);
        lowest = qMin(lowest, sample);
        highest = qMax(highest, sample);
        lowestBesideCache = qMin(lowestBesideCache, sample - cacheKb.at(i));
        highestBesideCache = qMax(highestBesideCache, sample - cacheKb.at(i));
    }
    std::printf("\n... of which the thumbnail cache (bound %d MB):",
                IQThumbnailCache::instance().maxBytes() / (1024 * 1024));
    for (long kb : qAsConst(cacheKb))
        std::printf(" %.0f", kb / 1024.0);
    const double growth = (highest - lowest) / 1024.0;
    const double growthBesideCache = (highestBesideCache - lowestBesideCache) / 1024.0;
    std::printf("\nmemory flat across switches and scroll: spread %.0f MB, %.0f MB beside the "
                "thumbnail cache (target: flat, < 50 MB) %s\n",
                growth, growthBesideCache, verdict(growthBesideCache < 50));
    std::printf("peak memory: %.0f MB (%.0f MB before the frame) (target < 400 MB) %s\n",
                peakKb / 1024.0, baseKb / 1024.0, verdict(peakKb < 400 * 1024));

    // A batch of facts as the background reading delivers it (fresh objects, 200 photos spread
    // over the library), into the Photos view sorted by name, then sorted by date taken.
    tree->setCurrentItem(tree->topLevelItem(0));
    waitForCells(*list, photoCount);
    IQEncryptedFileList batch;
    const IQEncryptedFileList all = IQDatabaseMgr::instance()->allFiles();
    for (int i = 0; i < 200; ++i) {
        auto read = std::make_shared<IQEncryptedFile>();
        read->id = all.at(int(qint64(i) * all.size() / 200))->id;
        read->facts.read = true;
        read->facts.dateTaken = QDateTime(QDate(2015, 1, 1), QTime(12, 0)).addDays(i);
        batch << read;
    }
    timer.restart();
    frame.updateFacts(batch);
    const qint64 updateMs = timer.elapsed();
    timer.restart();
    tree->setCurrentItem(tree->topLevelItem(1));
    tree->setCurrentItem(tree->topLevelItem(0));
    waitForCells(*list, photoCount);
    const qint64 switchBackMs = timer.elapsed();
    gAppSettings->setLibrarySort(IQLibraryFrame::SortByDateTaken, false);
    IQLibraryFrame sorted;
    sorted.resize(1171, 644);
    sorted.show();
    waitForCells(*sorted.findChild<IQFileListWidget*>(QStringLiteral("listWidget")), photoCount);
    for (auto& read : batch)
        read->facts.dateTaken = read->facts.dateTaken.addYears(-1);
    timer.restart();
    sorted.updateFacts(batch);
    const qint64 sortedUpdateMs = timer.elapsed();
    QMetaObject::invokeMethod(&sorted, "resortForNewDates");
    QCoreApplication::processEvents();
    const qint64 resortMs = timer.elapsed() - sortedUpdateMs;
    gAppSettings->setLibrarySort(IQLibraryFrame::SortByName, false);
    std::printf("a batch of 200 facts arriving in the Photos view: %lld ms (target < 50 ms) %s\n",
                updateMs, verdict(updateMs < 50));
    std::printf("... sorted by date taken: %lld ms, then the view sorted again in place: %lld ms "
                "(showing Favorites and Photos again: %lld ms)\n",
                sortedUpdateMs, resortMs, switchBackMs);
}

QtMessageHandler standardHandler = nullptr;

// Drops the offscreen platform's note for every window shown, which would bury the figures.
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.contains(QLatin1String("propagateSizeHints")))
        standardHandler(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    int photoCount = defaultPhotoCount;
    bool protectedVault = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--protected") == 0)
            protectedVault = true;
        else
            photoCount = std::atoi(argv[i]);
    }
    if (photoCount == defaultPhotoCount && !qEnvironmentVariableIsEmpty("LUMENCACHE_BENCH_PHOTOS"))
        photoCount = qEnvironmentVariableIntValue("LUMENCACHE_BENCH_PHOTOS");
    if (photoCount < thumbnailCount)
        photoCount = thumbnailCount;

    // As the program starts.
    settleLocalTimeZone();
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    registerResources();
    registerMetaTypes();
    loadTranslation();
    QFile sheet(QStringLiteral(":/qss/psblack.css"));
    if (sheet.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(sheet.readAll()));

    if (protectedVault) {
        const std::shared_ptr<IQVaultKey> key = IQVaultKey::generate();
        if (!key)
            return 1;
        IQVaultSession::open(key);
    }
    QElapsedTimer timer;
    timer.start();
    {
        // Released before the frame is measured: the frame reads its own objects.
        const IQEncryptedFileList catalogue = makeCatalogue(home.path(), photoCount);
        if (catalogue.isEmpty() || !IQDatabaseMgr::instance()->insertFiles(catalogue))
            return 1;
    }
    IQDatabaseMgr::instance()->insertAlbum(QStringLiteral("Album"));
    std::printf("set-up: %d photos in %s vault, each with its own thumbnail file, catalogued "
                "in %lld ms\n",
                photoCount, protectedVault ? "a protected" : "an unprotected", timer.elapsed());
    // The set-up's files reach the disk now, not while the frame is timed.
    ::sync();
    const long baseKb = liveKb();
    resetPeakMemory();

    measureFrame(photoCount, baseKb);
    // The frames are gone: only the window measured paints.
    if (!protectedVault)
        measureUnlock(photoCount);
    return 0;
}
