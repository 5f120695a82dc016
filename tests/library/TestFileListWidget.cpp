/*
 * Tests IQFileListWidget's thumbnail pipeline with items whose decodes the test steers. TestItem
 * stands in for a photo: each thumbnail call counts total and concurrent decodes and records the
 * decoding thread's priority. It also releases entered and may block on a gate, so a test can hold
 * decodes running, act on the list, then let them finish. Small helpers read cells' icons and sum
 * started decodes over index ranges. Because IQThumbnailCache is one shared instance and
 * TestItem's counters are static, init resets the counters and cleanup restores the cache's
 * default bound.
 */
#include "support/TestMain.h"

#include "library/IQFileListWidget.h"
#include "library/IQListWidgetItem.h"
#include "library/IQThumbnailCache.h"
#include "library/IQThumbnailIconEngine.h"
#include "platform/Platform.h"
#include "storage/IQBaseImageItem.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

// An item whose decode the test controls: it counts the decodes running at once, may wait at a
// gate, and gives a picture of its colour (a null image when the colour is invalid).
class TestItem : public IQBaseImageItem
{
public:
    // The default 100 x 80 size is smaller than the 110-pixel box iconPixmap draws into, so
    // decoded pictures are drawn unscaled.
    TestItem(const QString& name, const QColor& color, QSemaphore* gate = nullptr,
             const QSize& size = QSize(100, 80))
        : name(name), color(color), gate(gate), size(size)
    {
    }

    QImage thumbnail(int, int) override
    {
        // Counts this decode, then raises maxRunning to now unless another thread has already set
        // it higher. compare_exchange_weak reloads seen when it fails, so the loop stops once
        // maxRunning is at least now.
        const int now = ++running;
        for (int seen = maxRunning; now > seen && !maxRunning.compare_exchange_weak(seen, now);)
            ;
        // Per item and atomic, since decodes run on the pool's threads; a test reads it after the
        // decodes settle.
        ++calls;
        // Sampled on the decoding thread itself, so screenDecodesKeepThePriority can tell
        // on-screen decodes from look-ahead ones.
        lowered = currentThreadLowered();
        // Released before the gate, so entered counts decodes that have begun even while they are
        // held at the gate.
        entered.release();
        if (gate)
            gate->acquire();
        // Decremented before the image is built, so running and maxRunning cover only the part a
        // gate can hold.
        --running;
        // An invalid colour stands for a photo that fails to decode: the list gets a null image.
        if (!color.isValid())
            return QImage();
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }
    QString displayName() override { return name; }
    // An empty key falls back to the uuid, so items share a cache entry only when a test gives
    // them the same key.
    QString thumbnailKey() override { return key.isEmpty() ? uuid : key; }

    // Counters are static and shared by every item, so init resets them between tests.
    static void resetCounters()
    {
        running = 0;
        maxRunning = 0;
        // Takes every permit there is in one call, leaving entered at zero without blocking.
        entered.acquire(entered.available());
    }

    static std::atomic<int> running;
    static std::atomic<int> maxRunning;
    static QSemaphore entered;

    const QString name;
    const QColor color;
    QSemaphore* const gate;
    const QSize size;
    std::atomic<int> calls{0};
    // Whether the thread of the last decode ran below the interface's priority.
    std::atomic<bool> lowered{false};
    // Not atomic: tests set it before the items reach a list.
    QString key;
};

std::atomic<int> TestItem::running{0};
std::atomic<int> TestItem::maxRunning{0};
QSemaphore TestItem::entered;

// All the items share one colour and one gate; names run "item 0", "item 1" and so on.
QList<std::shared_ptr<IQBaseImageItem>> makeItems(int count, const QColor& color,
                                                  QSemaphore* gate = nullptr)
{
    QList<std::shared_ptr<IQBaseImageItem>> items;
    for (int i = 0; i < count; ++i)
        items << std::make_shared<TestItem>(QStringLiteral("item %1").arg(i), color, gate);
    return items;
}

// Valid only for objects made by makeItems or as TestItem in this file.
TestItem* testItem(const std::shared_ptr<IQBaseImageItem>& object)
{
    return static_cast<TestItem*>(object.get());
}

bool hasIcon(QListWidgetItem* cell)
{
    return cell->data(Qt::DecorationRole).isValid();
}

bool allHaveIcons(const QListWidget& list)
{
    for (int row = 0; row < list.count(); ++row) {
        if (!hasIcon(list.item(row)))
            return false;
    }
    return true;
}

// Samples (60, 55) of a 120-square pixmap. A 100 x 80 picture is centred in the box (5, 0, 110,
// 110) at (10, 15, 100, 80), so the point lies on the picture.
QColor iconCentre(QListWidgetItem* cell)
{
    return cell->icon().pixmap(120, 120).toImage().pixelColor(60, 55);
}

// Sums calls over rows from to to - 1, so an item decoded twice counts twice.
int decodesStarted(const QList<std::shared_ptr<IQBaseImageItem>>& items, int from, int to)
{
    int started = 0;
    for (int i = from; i < to; ++i)
        started += testItem(items.at(i))->calls.load();
    return started;
}

// A grid as the library shows it, shown at a size of a few screens' worth of rows.
void showAsGrid(IQFileListWidget& list)
{
    // Icon mode, static movement and adjusting resize lay the cells out as a wrapping grid. At 500
    // x 300 only a few rows of 120 x 140 cells are on screen.
    list.setViewMode(QListView::IconMode);
    list.setMovement(QListView::Static);
    list.setResizeMode(QListView::Adjust);
    list.setIconSize(QSize(120, 120));
    list.resize(500, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
}

bool screenHasIcons(QListWidget& list)
{
    // Samples the viewport every 40 pixels from (10, 10). Points between cells give null and are
    // skipped, so only cells under a sample point must have icons.
    for (int y = 10; y < list.viewport()->height(); y += 40) {
        for (int x = 10; x < list.viewport()->width(); x += 40) {
            QListWidgetItem* cell = list.itemAt(x, y);
            if (cell && !hasIcon(cell))
                return false;
        }
    }
    return true;
}

} // namespace

class TestFileListWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestItem::resetCounters(); }
    // Some tests shrink the shared cache; restoring the default keeps that bound out of later
    // tests.
    void cleanup() { IQThumbnailCache::instance().setMaxBytes(IQThumbnailCache::defaultMaxBytes); }
    void emptyCellsAtOnceThenAFewDecodesAtATime();
    void removingCancelsQueuedAndDropsRunningDecodes();
    void namesAndToolTips_data();
    void namesAndToolTips();
    void nullThumbnailGivesTransparentIconWithName();
    void iconPixmapCentresAndNeverEnlarges_data();
    void iconPixmapCentresAndNeverEnlarges();
    void switchWhileDecodingCancelsTheQueue();
    void decodedOnceWhileCachedAcrossListsAndViews();
    void clearedWhileDecodingDropsTheResults();
    void scrollingAwayCancelsQueuedDecodes();
    void screenDecodesKeepThePriority();
    void cacheNeverExceedsItsBound();
};

void TestFileListWidget::emptyCellsAtOnceThenAFewDecodesAtATime()
{
    QSemaphore gate;
    IQFileListWidget list;
    // The pool's thread count is the number of decodes that may run at once. It must be at least
    // two, so order can be told apart from parallelism.
    const int threads = list.pool.maxThreadCount();
    QVERIFY(threads >= 2 && threads <= IQFileListWidget::maxDecodes);
    const auto items = makeItems(25, Qt::red, &gate);
    list.addItems(items);

    QCOMPARE(list.count(), 25);
    QCOMPARE(list.objects, items);
    // Before any decode finishes, cells exist with no icon, text or tool tip, yet already have
    // their final 120 x 140 size hint.
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* cell = list.item(row);
        QCOMPARE(static_cast<IQListWidgetItem*>(cell)->object, items.at(row));
        QVERIFY(!hasIcon(cell));
        QVERIFY(cell->text().isEmpty());
        QVERIFY(cell->toolTip().isEmpty());
        QCOMPARE(cell->sizeHint(), QSize(120, 140));
        QCOMPARE(cell->textAlignment(), int(Qt::AlignCenter));
    }

    // The first rows start, in order; the others wait for a free thread.
    QTRY_COMPARE_WITH_TIMEOUT(TestItem::entered.available(), threads, 10000);
    // With every thread held at the gate, exactly threads decodes run, and they are the first
    // rows: with 4 threads, rows 0 to 3 have one call each.
    QCOMPARE(TestItem::running.load(), threads);
    QCOMPARE(decodesStarted(items, 0, threads), threads);
    // One permit per item, so no later decode can block.
    gate.release(25);
    QTRY_VERIFY_WITH_TIMEOUT(allHaveIcons(list), 20000);
    QTRY_COMPARE(list.decodesInFlight(), 0);
    // The peak never went past the thread count, so queued decodes waited rather than running
    // beyond it.
    QCOMPARE(TestItem::maxRunning.load(), threads);
    for (const auto& item : items)
        QCOMPARE(testItem(item)->calls.load(), 1);
}

void TestFileListWidget::removingCancelsQueuedAndDropsRunningDecodes()
{
    QSemaphore gate;
    IQFileListWidget list;
    const int threads = list.pool.maxThreadCount();
    const auto items = makeItems(12, Qt::red, &gate);
    list.addItems(items);
    QTRY_COMPARE_WITH_TIMEOUT(TestItem::entered.available(), threads, 10000);

    // Row 11 waits: removing it means its decode never starts.
    list.item(11)->setSelected(true);
    // Created after the selection is set, so only removeSelected's signals are counted.
    QSignalSpy selectionChanged(&list, &QListWidget::itemSelectionChanged);
    list.removeSelected();
    // One removed row gives one selection change.
    QCOMPARE(selectionChanged.count(), 1);
    QCOMPARE(list.count(), 11);
    QVERIFY(!list.objects.contains(items.at(11)));

    // Row 0 is decoding: it finishes into the cache, and its result lands in no cell.
    list.item(0)->setSelected(true);
    // Row 0 is decoding at the gate when it is removed; its thread keeps running.
    list.removeSelected();
    QCOMPARE(list.count(), 10);
    QCOMPARE(list.objects, items.mid(1, 10));

    // Twelve permits cover every decode still held or yet to start.
    gate.release(12);
    QTRY_VERIFY_WITH_TIMEOUT(allHaveIcons(list), 20000);
    QTRY_COMPARE(list.decodesInFlight(), 0);
    // Item 11 was still queued when it was removed, so its decode never ran.
    QCOMPARE(testItem(items.at(11))->calls.load(), 0);
    QCOMPARE(testItem(items.at(0))->calls.load(), 1);
    // The removed row's finished decode still went into the cache under its uuid, the key used
    // when key is empty.
    QVERIFY(IQThumbnailCache::instance().contains(items.at(0)->uuid));
    // The ten remaining cells hold items 1 to 10 in order, and each tool tip was filled when its
    // decode landed.
    for (int row = 0; row < list.count(); ++row) {
        auto* cell = static_cast<IQListWidgetItem*>(list.item(row));
        QCOMPARE(cell->object, items.at(row + 1));
        QCOMPARE(cell->toolTip(), items.at(row + 1)->displayName());
    }

    // As in the library: a range of three goes, and the selection shrinks cell by cell.
    list.setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Rows 2 to 4 of the ten remaining cells, which hold items 3, 4 and 5.
    list.selectionModel()->select(
        QItemSelection(list.model()->index(2, 0), list.model()->index(4, 0)),
        QItemSelectionModel::Select);
    selectionChanged.clear();
    list.removeSelected();
    // Three rows go, and the selection signal fires once per cell, not once per call.
    QCOMPARE(selectionChanged.count(), 3);
    QCOMPARE(list.count(), 7);
    // Items 1 and 2 stay, then items 6 to 10: seven cells.
    QCOMPARE(list.objects, items.mid(1, 2) + items.mid(6, 5));
}

void TestFileListWidget::namesAndToolTips_data()
{
    QTest::addColumn<int>("hideNames");
    QTest::addColumn<QString>("name");
    QTest::newRow("short name shown") << 0 << QStringLiteral("cat.jpg");
    QTest::newRow("long name shortened in the middle")
        << 0 << QStringLiteral("a holiday picture with a very long name indeed, 2024.jpg");
    // hideNames is set to the column's int as it stands, 0 or 1.
    QTest::newRow("names hidden") << 1 << QStringLiteral("a holiday picture with a long name.jpg");
}

void TestFileListWidget::namesAndToolTips()
{
    QFETCH(int, hideNames);
    QFETCH(QString, name);
    IQFileListWidget list;
    list.hideNames = hideNames;
    list.addItems({std::make_shared<TestItem>(name, Qt::blue)});
    QListWidgetItem* cell = list.item(0);
    // The test waits for the icon before reading the text and tool tip, so both are compared only
    // after the decode has landed.
    QTRY_VERIFY(hasIcon(cell));

    QCOMPARE(cell->toolTip(), name);
    const QString text = cell->text();
    if (hideNames) {
        QVERIFY(text.isEmpty());
        return;
    }
    // Uses the default font and checks against 120, the cell width the size hint gives.
    const QFontMetrics metrics{QFont()};
    QVERIFY(metrics.horizontalAdvance(text) <= 120);
    if (metrics.horizontalAdvance(name) <= 120) {
        QCOMPARE(text, name);
    } else {
        // A shortened name keeps a head and a tail around one ellipsis character. Neither side may
        // be empty, and they must match the start and the end of the full name.
        const int ellipsis = text.indexOf(QChar(0x2026));
        QVERIFY(ellipsis > 0 && ellipsis < text.size() - 1);
        QVERIFY(name.startsWith(text.left(ellipsis)));
        QVERIFY(name.endsWith(text.mid(ellipsis + 1)));
    }
}

void TestFileListWidget::nullThumbnailGivesTransparentIconWithName()
{
    IQFileListWidget list;
    list.addItems({std::make_shared<TestItem>(QStringLiteral("broken.jpg"), QColor())});
    QListWidgetItem* cell = list.item(0);
    QTRY_VERIFY(hasIcon(cell));
    // A null image still yields a full 120-square icon, and the test checks that every pixel is
    // fully transparent.
    const QImage icon = cell->icon().pixmap(120, 120).toImage();
    QCOMPARE(icon.size(), QSize(120, 120));
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x)
            QCOMPARE(qAlpha(icon.pixel(x, y)), 0);
    }
    QCOMPARE(cell->text(), QStringLiteral("broken.jpg"));
    QCOMPARE(cell->toolTip(), QStringLiteral("broken.jpg"));
}

void TestFileListWidget::iconPixmapCentresAndNeverEnlarges_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QRect>("drawn");
    // The box is (5, 0, 110, 110): a small picture keeps its size, a large one shrinks to fit.
    QTest::newRow("small stays small") << QSize(60, 30) << QRect(30, 40, 60, 30);
    // Worked cases: 220 x 110 scales by 110/220 to 110 x 55, centred at y = (110 - 55) / 2 = 27.
    // 60 x 120 scales to 55 x 110, at x = 5 + (110 - 55) / 2 = 32.
    QTest::newRow("wide shrinks") << QSize(220, 110) << QRect(5, 27, 110, 55);
    QTest::newRow("tall shrinks") << QSize(60, 120) << QRect(32, 0, 55, 110);
    QTest::newRow("full box") << QSize(110, 110) << QRect(5, 0, 110, 110);
}

void TestFileListWidget::iconPixmapCentresAndNeverEnlarges()
{
    QFETCH(QSize, imageSize);
    QFETCH(QRect, drawn);
    QImage image(imageSize, QImage::Format_ARGB32);
    image.fill(Qt::red);
    const QImage icon = IQFileListWidget::iconPixmap(image).toImage();
    QCOMPARE(icon.size(), QSize(120, 120));
    // Opaque well inside the expected rectangle, transparent just outside it.
    const QRect inside = drawn.adjusted(1, 1, -2, -2);
    // Shrinking the rectangle by one pixel on each side keeps the samples off edge pixels a scaled
    // picture may blend.
    for (const QPoint& point : {inside.topLeft(), inside.bottomRight(), drawn.center()})
        QCOMPARE(icon.pixelColor(point), QColor(Qt::red));
    const QRect outside = drawn.adjusted(-2, -2, 1, 1);
    for (const QPoint& point : {outside.topLeft(), outside.bottomRight()}) {
        // Outside corners can fall off the 120 square, for example y = -2 in the full-box row, so
        // they are checked only when they lie inside the icon.
        if (icon.rect().contains(point))
            QCOMPARE(qAlpha(icon.pixel(point)), 0);
    }
}

void TestFileListWidget::switchWhileDecodingCancelsTheQueue()
{
    QSemaphore gate;
    IQFileListWidget list;
    const int threads = list.pool.maxThreadCount();
    const auto old = makeItems(30, Qt::red, &gate);
    list.addItems(old);
    QTRY_COMPARE_WITH_TIMEOUT(TestItem::entered.available(), threads, 10000);
    // The switch does not wait for the running decodes.
    list.setItems(makeItems(10, Qt::blue));
    // Released only after the switch, so the old items' decodes were still held when setItems ran.
    gate.release(30);

    QTRY_VERIFY_WITH_TIMEOUT(allHaveIcons(list), 20000);
    QTRY_COMPARE(list.decodesInFlight(), 0);
    // Only the held first decodes of the old items ever ran; the rest of the thirty were dropped
    // while queued.
    QCOMPARE(decodesStarted(old, 0, old.size()), threads);
    QCOMPARE(list.count(), 10);
    // Every centre is blue, so no red result from the old decodes landed in a new cell.
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(iconCentre(list.item(row)), QColor(Qt::blue));
}

void TestFileListWidget::clearedWhileDecodingDropsTheResults()
{
    // A list goes with decodes running and queued, and the cache is emptied meanwhile (a lock):
    // nothing decoded before comes back into the cache, and a new list of the same photos still
    // gets every thumbnail.
    QSemaphore gate;
    IQThumbnailCache& cache = IQThumbnailCache::instance();
    const auto items = makeItems(12, Qt::magenta, &gate);
    // On the heap so it can be deleted while its decodes still run.
    auto* first = new IQFileListWidget;
    first->addItems(items);
    QTRY_COMPARE_WITH_TIMEOUT(TestItem::entered.available(), first->pool.maxThreadCount(), 10000);
    // Emptied while the decodes are held, as a lock of the library would do.
    cache.clear();
    // More permits than the twelve items can use, so nothing stays blocked once the list is gone.
    gate.release(1000);
    delete first;
    // One turn of the event loop delivers whatever the finished decodes posted before the cache is
    // inspected.
    QCoreApplication::processEvents();
    for (const auto& item : items)
        QVERIFY(!cache.contains(item->thumbnailKey()) && !cache.isPending(item->thumbnailKey()));

    // The same items in a new list must decode again, since neither cached nor pending entries
    // were left behind.
    IQFileListWidget second;
    second.addItems(items);
    QTRY_VERIFY_WITH_TIMEOUT(allHaveIcons(second), 20000);
}

void TestFileListWidget::decodedOnceWhileCachedAcrossListsAndViews()
{
    // Two objects of one stored thumbnail, and one object shown in both lists.
    auto items = makeItems(3, Qt::green);
    // Items 1 and 2 share one key, so the cache treats them as one stored thumbnail.
    testItem(items.at(1))->key = testItem(items.at(2))->key = QStringLiteral("/vault/TFT/a.TFT");
    IQFileListWidget library;
    IQFileListWidget strip;
    // The strip shows no names, only icons and tool tips.
    strip.hideNames = 1;
    strip.setViewMode(QListView::IconMode);
    strip.setMovement(QListView::Static);
    strip.setWrapping(false);
    library.addItems(items);
    strip.addItems(items.mid(0, 2));
    QTRY_VERIFY(allHaveIcons(library) && allHaveIcons(strip));
    QCOMPARE(strip.item(0)->toolTip(), items.at(0)->displayName());
    QVERIFY(strip.item(0)->text().isEmpty());
    // Kept as it is painted, converted on the decoding thread.
    const QImage* cached = IQThumbnailCache::instance().find(items.at(0)->uuid);
    // Item 0 has no key, so its entry is found by uuid.
    QVERIFY(cached);
    QCOMPARE(cached->format(), QImage::Format_ARGB32_Premultiplied);

    // Another view of the same photos, and the strip opened again: all from the cache.
    library.setItems(items.mid(1, 2));
    strip.setItems(items);
    // QVERIFY rather than QTRY_VERIFY: the icons must be present at once, taken from the cache.
    QVERIFY(allHaveIcons(library) && allHaveIcons(strip));
    QCOMPARE(library.item(0)->toolTip(), items.at(1)->displayName());
    // A short wait gives any decode queued by the new views time to appear in decodesInFlight.
    QTest::qWait(50);
    QCOMPARE(library.decodesInFlight() + strip.decodesInFlight(), 0);
    // Item 0 appears in both lists and in both views, yet was decoded once.
    QCOMPARE(testItem(items.at(0))->calls.load(), 1);
    // One decode served both items of the shared key.
    QCOMPARE(testItem(items.at(1))->calls.load() + testItem(items.at(2))->calls.load(), 1);
}

void TestFileListWidget::scrollingAwayCancelsQueuedDecodes()
{
    QSemaphore gate;
    IQFileListWidget list;
    showAsGrid(list);
    const int threads = list.pool.maxThreadCount();
    const auto items = makeItems(3000, Qt::red, &gate);
    list.addItems(items);
    QTRY_COMPARE_WITH_TIMEOUT(TestItem::entered.available(), threads, 10000);

    // The user jumps to the bottom while the top's first decodes run.
    list.scrollToBottom();
    // The scroll takes effect before the gate opens, so the queue is re-planned while the top's
    // first decodes are still held.
    QCoreApplication::processEvents();
    gate.release(3000);
    QTRY_VERIFY_WITH_TIMEOUT(screenHasIcons(list), 20000);
    QTRY_COMPARE(list.decodesInFlight(), 0);

    // The bottom screen is decoded; what lay between, on screen for no one, never started.
    QCOMPARE(testItem(items.last())->calls.load(), 1);
    // The rows between the top and the bottom screens were never on screen and never started.
    QCOMPARE(decodesStarted(items, 500, 2500), 0);
    // The top's held decodes, the bottom screen and its look-ahead together stay below 400 of
    // 3000.
    QVERIFY(decodesStarted(items, 0, 3000) < 400);
}

void TestFileListWidget::cacheNeverExceedsItsBound()
{
    IQThumbnailCache& cache = IQThumbnailCache::instance();
    cache.clear();
    // Room for about twelve of these thumbnails, fewer than one screen holds.
    const QImage sample = IQThumbnailIconEngine::paintReady(QImage(100, 80, QImage::Format_ARGB32));
    // The cost is measured on a picture in the form the cache stores, so the bound fits exactly
    // twelve 100 x 80 thumbnails.
    cache.setMaxBytes(12 * IQThumbnailCache::costOf(sample));
    IQFileListWidget list;
    showAsGrid(list);
    list.addItems(makeItems(400, Qt::red));
    QScrollBar* bar = list.verticalScrollBar();
    // Nine scroll positions, from 0/8 to 8/8 of the maximum, each waiting until its screen is
    // decoded.
    for (int step = 0; step <= 8; ++step) {
        bar->setValue(bar->maximum() * step / 8);
        QTRY_VERIFY_WITH_TIMEOUT(screenHasIcons(list), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(list.decodesInFlight(), 0, 20000);
        QVERIFY(cache.totalBytes() <= cache.maxBytes());
        QVERIFY(cache.count() <= 12);
        // Eviction must keep at least six entries, not empty the cache while holding it under the
        // bound.
        QVERIFY(cache.count() >= 6);
    }
}

void TestFileListWidget::screenDecodesKeepThePriority()
{
    IQFileListWidget list;
    showAsGrid(list);
    const auto items = makeItems(300, Qt::red);
    list.addItems(items);
    QTRY_VERIFY_WITH_TIMEOUT(screenHasIcons(list), 20000);
    QTRY_COMPARE(list.decodesInFlight(), 0);

    // What the user waits for competes as the interface does; the look-ahead gives way.
    int onScreen = 0, ahead = 0;
    // Rows that were never decoded are skipped, so only decodes that ran are judged.
    for (int row = 0; row < list.count(); ++row) {
        TestItem* item = testItem(items.at(row));
        if (item->calls == 0)
            continue;
        // A cell counts as shown when its rectangle meets the viewport; rows decoded ahead of the
        // scroll do not.
        const bool shown = list.viewport()->rect().intersects(list.visualItemRect(list.item(row)));
        // Lowered exactly for decodes of rows off screen; on-screen decodes keep the interface's
        // priority.
        QCOMPARE(item->lowered.load(), !shown);
        ++(shown ? onScreen : ahead);
    }
    // Both kinds must occur, or the comparison above proves nothing about one of them.
    QVERIFY(onScreen > 0);
    QVERIFY(ahead > 0);
}

LUMENCACHE_TEST_MAIN(TestFileListWidget)
#include "TestFileListWidget.moc"
