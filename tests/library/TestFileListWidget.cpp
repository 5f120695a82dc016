#include "support/TestMain.h"

#include "library/IQFileListWidget.h"
#include "library/IQListWidgetItem.h"
#include "storage/IQBaseImageItem.h"
#include "storage/IQItemThumbnailThread.h"

#include <QFontMetrics>
#include <QPointer>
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
    TestItem(const QString& name, const QColor& color, QSemaphore* gate = nullptr,
             const QSize& size = QSize(100, 80))
        : name(name), color(color), gate(gate), size(size)
    {
    }

    QImage thumbnail(int, int) override
    {
        const int now = ++running;
        for (int seen = maxRunning; now > seen && !maxRunning.compare_exchange_weak(seen, now);)
            ;
        ++calls;
        entered.release();
        if (gate)
            gate->acquire();
        --running;
        if (!color.isValid())
            return QImage();
        QImage image(size, QImage::Format_ARGB32);
        image.fill(color);
        return image;
    }
    QString displayName() override { return name; }

    static void resetCounters()
    {
        running = 0;
        maxRunning = 0;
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
};

std::atomic<int> TestItem::running{0};
std::atomic<int> TestItem::maxRunning{0};
QSemaphore TestItem::entered;

QList<std::shared_ptr<IQBaseImageItem>> makeItems(int count, const QColor& color,
                                                  QSemaphore* gate = nullptr)
{
    QList<std::shared_ptr<IQBaseImageItem>> items;
    for (int i = 0; i < count; ++i)
        items << std::make_shared<TestItem>(QStringLiteral("item %1").arg(i), color, gate);
    return items;
}

TestItem* testItem(const std::shared_ptr<IQBaseImageItem>& object)
{
    return static_cast<TestItem*>(object.get());
}

IQItemThumbnailThread* workerOf(QListWidgetItem* cell)
{
    return cell->data(IQFileListWidget::workerRole).value<IQItemThumbnailThread*>();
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

bool allWorkersGone(const QList<QPointer<IQItemThumbnailThread>>& workers)
{
    for (const QPointer<IQItemThumbnailThread>& worker : workers) {
        if (worker)
            return false;
    }
    return true;
}

QList<QPointer<IQItemThumbnailThread>> workersOf(const QListWidget& list)
{
    QList<QPointer<IQItemThumbnailThread>> workers;
    for (int row = 0; row < list.count(); ++row)
        workers << workerOf(list.item(row));
    return workers;
}

QColor iconCentre(QListWidgetItem* cell)
{
    return cell->icon().pixmap(120, 120).toImage().pixelColor(60, 55);
}

} // namespace

class TestFileListWidget : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestItem::resetCounters(); }
    void emptyCellsAtOnceThenAtMostTenDecodes();
    void workersAreFreedAfterTheirRun();
    void removingCancelsQueuedAndDropsRunningDecodes();
    void namesAndToolTips_data();
    void namesAndToolTips();
    void nullThumbnailGivesTransparentIconWithName();
    void iconPixmapCentresAndNeverEnlarges_data();
    void iconPixmapCentresAndNeverEnlarges();
    void resultsOfAClearedListNeverLand();
    void switchWhileDecodingCancelsTheQueue();
    void sameObjectIsDecodedOncePerList();
};

void TestFileListWidget::emptyCellsAtOnceThenAtMostTenDecodes()
{
    QSemaphore gate;
    IQFileListWidget list;
    const auto items = makeItems(25, Qt::red, &gate);
    list.addItems(items);

    QCOMPARE(list.count(), 25);
    QCOMPARE(list.objects, items);
    for (int row = 0; row < list.count(); ++row) {
        QListWidgetItem* cell = list.item(row);
        QCOMPARE(static_cast<IQListWidgetItem*>(cell)->object, items.at(row));
        QVERIFY(!hasIcon(cell));
        QVERIFY(cell->text().isEmpty());
        QVERIFY(cell->toolTip().isEmpty());
        QCOMPARE(cell->sizeHint(), QSize(120, 140));
        QCOMPARE(cell->textAlignment(), int(Qt::AlignCenter));
        QVERIFY(workerOf(cell));
    }

    // Ten decodes start; the pool has no thread for the others until one returns.
    QVERIFY(TestItem::entered.tryAcquire(10, 10000));
    QCOMPARE(TestItem::running.load(), 10);
    gate.release(25);
    QTRY_VERIFY_WITH_TIMEOUT(allHaveIcons(list), 20000);
    QCOMPARE(TestItem::maxRunning.load(), 10);
    for (const auto& item : items)
        QCOMPARE(testItem(item)->calls.load(), 1);
}

void TestFileListWidget::workersAreFreedAfterTheirRun()
{
    IQFileListWidget list;
    list.addItems(makeItems(5, Qt::green));
    const auto first = workersOf(list);
    QTRY_VERIFY(allWorkersGone(first));
    for (int row = 0; row < list.count(); ++row)
        QVERIFY(!workerOf(list.item(row)));

    // Switching views over and over leaves no worker behind.
    QList<QPointer<IQItemThumbnailThread>> all;
    for (int round = 0; round < 300; ++round) {
        list.setItems(makeItems(5, Qt::green));
        all << workersOf(list);
    }
    QTRY_VERIFY(allWorkersGone(all));
    QVERIFY(allHaveIcons(list));
}

void TestFileListWidget::removingCancelsQueuedAndDropsRunningDecodes()
{
    QSemaphore gate;
    IQFileListWidget list;
    const auto items = makeItems(12, Qt::red, &gate);
    list.addItems(items);
    QVERIFY(TestItem::entered.tryAcquire(10, 10000));

    // Row 11 waits in the queue: removing it takes its worker back before it ever runs.
    QPointer<IQItemThumbnailThread> queued = workerOf(list.item(11));
    list.item(11)->setSelected(true);
    QSignalSpy selectionChanged(&list, &QListWidget::itemSelectionChanged);
    list.removeSelected();
    QCOMPARE(selectionChanged.count(), 1);
    QVERIFY(queued.isNull());
    QCOMPARE(list.count(), 11);
    QVERIFY(!list.objects.contains(items.at(11)));

    // Row 0 is decoding: it finishes, and its result finds no cell.
    QPointer<IQItemThumbnailThread> running = workerOf(list.item(0));
    list.item(0)->setSelected(true);
    list.removeSelected();
    QVERIFY(!running.isNull());
    QCOMPARE(list.count(), 10);
    QCOMPARE(list.objects, items.mid(1, 10));

    gate.release(12);
    QTRY_VERIFY_WITH_TIMEOUT(allHaveIcons(list), 20000);
    QTRY_VERIFY(running.isNull());
    QCOMPARE(testItem(items.at(11))->calls.load(), 0);
    QCOMPARE(testItem(items.at(0))->calls.load(), 1);
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(static_cast<IQListWidgetItem*>(list.item(row))->object, items.at(row + 1));

    // As in the library: a range of three goes, and the selection shrinks cell by cell.
    list.setSelectionMode(QAbstractItemView::ContiguousSelection);
    list.selectionModel()->select(
        QItemSelection(list.model()->index(2, 0), list.model()->index(4, 0)),
        QItemSelectionModel::Select);
    selectionChanged.clear();
    list.removeSelected();
    QCOMPARE(selectionChanged.count(), 3);
    QCOMPARE(list.count(), 7);
    QCOMPARE(list.objects, items.mid(1, 2) + items.mid(6, 5));
}

void TestFileListWidget::namesAndToolTips_data()
{
    QTest::addColumn<int>("hideNames");
    QTest::addColumn<QString>("name");
    QTest::newRow("short name shown") << 0 << QStringLiteral("cat.jpg");
    QTest::newRow("long name shortened in the middle")
        << 0 << QStringLiteral("a holiday picture with a very long name indeed, 2024.jpg");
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
    QTRY_VERIFY(hasIcon(cell));

    QCOMPARE(cell->toolTip(), name);
    const QString text = cell->text();
    if (hideNames) {
        QVERIFY(text.isEmpty());
        return;
    }
    const QFontMetrics metrics{QFont()};
    QVERIFY(metrics.horizontalAdvance(text) <= 120);
    if (metrics.horizontalAdvance(name) <= 120) {
        QCOMPARE(text, name);
    } else {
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
    for (const QPoint& point : {inside.topLeft(), inside.bottomRight(), drawn.center()})
        QCOMPARE(icon.pixelColor(point), QColor(Qt::red));
    const QRect outside = drawn.adjusted(-2, -2, 1, 1);
    for (const QPoint& point : {outside.topLeft(), outside.bottomRight()}) {
        if (icon.rect().contains(point))
            QCOMPARE(qAlpha(icon.pixel(point)), 0);
    }
}

void TestFileListWidget::resultsOfAClearedListNeverLand()
{
    IQFileListWidget list;
    list.addItems(makeItems(20, Qt::red));
    // Every red result is decoded and queued to the list, none delivered yet.
    list.pool.waitForDone();
    list.setItems(makeItems(20, Qt::blue));
    QTRY_VERIFY(allWorkersGone(workersOf(list)));
    QVERIFY(allHaveIcons(list));
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(iconCentre(list.item(row)), QColor(Qt::blue));
}

void TestFileListWidget::switchWhileDecodingCancelsTheQueue()
{
    QSemaphore gate;
    IQFileListWidget list;
    const auto old = makeItems(30, Qt::red, &gate);
    list.addItems(old);
    QVERIFY(TestItem::entered.tryAcquire(10, 10000));
    // clearItems waits for the ten running decodes; they may go once it has stopped them.
    std::thread opener([&gate] {
        QThread::msleep(50);
        gate.release(30);
    });
    list.setItems(makeItems(10, Qt::blue));
    opener.join();

    for (int i = 10; i < old.size(); ++i)
        QCOMPARE(testItem(old.at(i))->calls.load(), 0);
    QTRY_VERIFY(allWorkersGone(workersOf(list)));
    QCOMPARE(list.count(), 10);
    for (int row = 0; row < list.count(); ++row)
        QCOMPARE(iconCentre(list.item(row)), QColor(Qt::blue));
}

void TestFileListWidget::sameObjectIsDecodedOncePerList()
{
    const auto shared = makeItems(1, Qt::green);
    IQFileListWidget library;
    IQFileListWidget strip;
    strip.hideNames = 1;
    library.addItems(shared);
    strip.addItems(shared);
    QTRY_VERIFY(hasIcon(library.item(0)) && hasIcon(strip.item(0)));
    QCOMPARE(testItem(shared.first())->calls.load(), 2);
}

LUMENCACHE_TEST_MAIN(TestFileListWidget)
#include "TestFileListWidget.moc"
