#include "library/IQFileListWidget.h"

#include "library/IQListWidgetItem.h"
#include "library/IQThumbnailCache.h"
#include "library/IQThumbnailIconEngine.h"
#include "platform/Platform.h"
#include "storage/IQBaseImageItem.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QThread>

namespace {
const QSize iconBox(120, 120);
const QRect imageBox(5, 0, 110, 110);
// The cell's width less the margins the view keeps around a cell's text, so the view has
// nothing left to shorten.
constexpr int nameWidth = 120 - 12;
} // namespace

// Decodes one thumbnail into its paint-ready form and hands it to the cache, then tells its list
// that a decode slot is free. Deleted by the pool.
class IQFileListWidget::Worker : public QRunnable
{
public:
    Worker(std::shared_ptr<IQBaseImageItem> object, QString key, IQFileListWidget* owner,
           bool lookAhead)
        : object(std::move(object)), key(std::move(key)), owner(owner), lookAhead(lookAhead),
          generation(IQThumbnailCache::instance().generation())
    {
    }

    void run() override
    {
        // Look-ahead has threads of its own, which outlive their workers: each lowers its
        // priority once, so that what nobody waits for yet never takes a core from the interface
        // thread or from the screen's decodes.
        static thread_local bool lowered = false;
        if (lookAhead && !lowered) {
            lowerCurrentThreadPriority();
            lowered = true;
        }
        const QImage image = IQThumbnailIconEngine::paintReady(object->thumbnail(120, 120));
        // The cache lives as long as the process; the list waits for its pool before it goes,
        // and a call queued to a list that is being destroyed is dropped with it.
        IQThumbnailCache* cache = &IQThumbnailCache::instance();
        const QString done = key;
        const int started = generation;
        QMetaObject::invokeMethod(
            cache, [cache, done, image, started] { cache->deliver(done, image, started); },
            Qt::QueuedConnection);
        IQFileListWidget* list = owner;
        QMetaObject::invokeMethod(
            list, [list] { list->decodeFinished(); }, Qt::QueuedConnection);
    }

private:
    const std::shared_ptr<IQBaseImageItem> object;
    const QString key;
    IQFileListWidget* const owner;
    const bool lookAhead;
    const int generation;
};

IQFileListWidget::IQFileListWidget(QWidget* parent) : QListWidget(parent)
{
    // Made here, on the interface thread, before any worker can reach it.
    IQThumbnailCache& cache = IQThumbnailCache::instance();
    pool.setMaxThreadCount(qBound(2, QThread::idealThreadCount(), maxDecodes));
    aheadPool.setMaxThreadCount(pool.maxThreadCount());
    // Every cell has the same fixed size, so the layout need not ask each one.
    setUniformItemSizes(true);
    connect(&cache, &IQThumbnailCache::thumbnailReady, this, &IQFileListWidget::onThumbnailReady);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this,
            &IQFileListWidget::scheduleDecodes);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &IQFileListWidget::scheduleDecodes);
}

IQFileListWidget::~IQFileListWidget()
{
    // Every decode started here runs to its end (a few at most are queued): one dropped before
    // it ran would leave its thumbnail marked pending, and no other list would decode it.
    for (QThreadPool* decoders : {&pool, &aheadPool})
        decoders->waitForDone();
}

void IQFileListWidget::addItems(const QList<std::shared_ptr<IQBaseImageItem>>& list)
{
    if (list.isEmpty())
        return;
    IQThumbnailCache& cache = IQThumbnailCache::instance();
    // One repaint for the whole batch instead of one per cell.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    cellsByKey.reserve(cellsByKey.size() + list.size());
    for (const std::shared_ptr<IQBaseImageItem>& object : list) {
        objects.append(object);
        auto* cell = new IQListWidgetItem;
        cell->object = object;
        if (object) {
            cell->thumbnailKey = object->thumbnailKey();
            cellsByKey.insert(cell->thumbnailKey, cell);
        }
        insertItem(count(), cell);
        if (object && cache.contains(cell->thumbnailKey))
            nameCell(cell);
    }
    setUpdatesEnabled(updates);
    scheduleDecodes();
}

void IQFileListWidget::setItems(const QList<std::shared_ptr<IQBaseImageItem>>& list)
{
    clearItems();
    addItems(list);
}

void IQFileListWidget::clearItems()
{
    const bool wasBlocked = blockSignals(true);
    cellsByKey.clear();
    startedHere.clear();
    // One model reset instead of one removal per row: clearing stays linear in the cell count.
    QListWidget::clear();
    objects.clear();
    blockSignals(wasBlocked);
}

void IQFileListWidget::reorder(const QList<std::shared_ptr<IQBaseImageItem>>& order)
{
    QHash<const IQBaseImageItem*, int> ranks;
    ranks.reserve(order.size());
    for (int i = order.size() - 1; i >= 0; --i)
        ranks.insert(order.at(i).get(), i);
    for (int row = 0; row < count(); ++row) {
        auto* cell = static_cast<IQListWidgetItem*>(item(row));
        cell->rank = ranks.value(cell->object.get(), order.size());
    }
    // The model sorts its rows by rank (IQListWidgetItem::operator<) and the view lays them out
    // again once.
    sortItems(Qt::AscendingOrder);
    objects.clear();
    objects.reserve(count());
    for (int row = 0; row < count(); ++row)
        objects.append(static_cast<IQListWidgetItem*>(item(row))->object);
    scheduleDecodes();
}

void IQFileListWidget::removeSelected()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QHash<QString, int> removedObjects;
    for (QListWidgetItem* selectedCell : selected) {
        auto* cell = static_cast<IQListWidgetItem*>(selectedCell);
        if (cell->object) {
            ++removedObjects[cell->object->uuid];
            cellsByKey.remove(cell->thumbnailKey, cell);
        }
        removeItemWidget(cell);
        delete cell;
    }
    // The first entries of each removed uuid go, in one pass.
    for (auto it = objects.begin(); it != objects.end() && !removedObjects.isEmpty();) {
        const auto found = *it ? removedObjects.find((*it)->uuid) : removedObjects.end();
        if (found == removedObjects.end()) {
            ++it;
            continue;
        }
        if (--found.value() == 0)
            removedObjects.erase(found);
        it = objects.erase(it);
    }
    scheduleDecodes();
}

void IQFileListWidget::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    scheduleDecodes();
}

void IQFileListWidget::setEmptyText(const QString& text)
{
    if (emptyHint == text)
        return;
    emptyHint = text;
    viewport()->update();
}

void IQFileListWidget::paintEvent(QPaintEvent* event)
{
    QListWidget::paintEvent(event);
    if (count() > 0 || emptyHint.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QRect area = viewport()->rect().adjusted(24, 24, -24, -24);
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, emptyHint);
}

QString IQFileListWidget::elidedName(const QString& name, const QFontMetrics& font, int width)
{
    if (font.horizontalAdvance(name) <= width)
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A short extension after a real stem is kept; anything else is cut at its end.
    if (dot <= 0 || name.size() - dot > 6)
        return font.elidedText(name, Qt::ElideRight, width);
    const QString extension = name.mid(dot);
    const int stemWidth = width - font.horizontalAdvance(extension);
    const QString stem = font.elidedText(name.left(dot), Qt::ElideRight, stemWidth);
    if (stemWidth <= 0 || stem.isEmpty())
        return font.elidedText(name, Qt::ElideRight, width);
    return stem + extension;
}

void IQFileListWidget::showEvent(QShowEvent* event)
{
    QListWidget::showEvent(event);
    scheduleDecodes();
}

void IQFileListWidget::scheduleDecodes()
{
    // The view moved: what was started for the old position may be wanted again.
    startedHere.clear();
    // A burst of scroll steps and insertions is worked out once, after the layout has settled.
    if (schedulePosted)
        return;
    schedulePosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            schedulePosted = false;
            startDecodes();
        },
        Qt::QueuedConnection);
}

void IQFileListWidget::visibleRows(int* first, int* last)
{
    const int rows = count();
    const QRect area = viewport()->rect();
    QAbstractItemModel* const cells = model();
    // Cells are laid out in row order, so "ends before the viewport" and "starts after it" each
    // switch once along the rows: two binary searches find the rows on screen.
    const auto before = [&](int row) {
        const QRect rect = visualRect(cells->index(row, 0));
        return rect.bottom() < area.top() || rect.right() < area.left();
    };
    const auto after = [&](int row) {
        const QRect rect = visualRect(cells->index(row, 0));
        return rect.top() > area.bottom() || rect.left() > area.right();
    };
    int low = 0, high = rows;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (before(middle))
            low = middle + 1;
        else
            high = middle;
    }
    *first = low;
    high = rows;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (after(middle))
            high = middle;
        else
            low = middle + 1;
    }
    *last = low - 1;
}

void IQFileListWidget::startDecodes()
{
    const int rows = count();
    const int threads = pool.maxThreadCount();
    if (rows == 0 || inFlight >= threads)
        return;
    IQThumbnailCache& cache = IQThumbnailCache::instance();
    int first = 0, last = -1;
    visibleRows(&first, &last);
    const int shown = qMax(0, last - first + 1);
    const int ahead = qMax(shown, lookAheadCells);
    // Look-ahead stops once the wanted thumbnails would fill half the cache: the other half is
    // for the other lists, and nothing on screen is pushed out by what is merely near.
    const int budget = cache.maxBytes() / 2;
    int wantedBytes = 0;
    const auto consider = [&](int row, bool lookAhead) {
        auto* cell = static_cast<IQListWidgetItem*>(item(row));
        if (!cell->object)
            return true;
        const QString& key = cell->thumbnailKey;
        if (const QImage* image = cache.find(key)) {
            wantedBytes += IQThumbnailCache::costOf(*image);
            return true;
        }
        if (cache.isPending(key) || startedHere.contains(key))
            return true;
        cache.setPending(key);
        startedHere.insert(key);
        ++inFlight;
        (lookAhead ? aheadPool : pool).start(new Worker(cell->object, key, this, lookAhead));
        wantedBytes += IQThumbnailCache::costOf(QImage()) + 110 * 110 * 4;
        return inFlight < threads;
    };
    // The screen in reading order, then outwards, alternately below and above.
    for (int row = first; row <= last; ++row) {
        if (!consider(row, false))
            return;
    }
    for (int step = 1; step <= ahead && wantedBytes < budget; ++step) {
        const int below = last + step;
        const int above = first - step;
        if (below >= rows && above < 0)
            return;
        if (below < rows && !consider(below, true))
            return;
        if (above >= 0 && !consider(above, true))
            return;
    }
}

void IQFileListWidget::decodeFinished()
{
    --inFlight;
    // Straight away rather than posted: the slot is free now and the view has not moved.
    startDecodes();
}

void IQFileListWidget::nameCell(IQListWidgetItem* cell)
{
    const QString name = cell->object->displayName();
    if (hideNames == 0) {
        const QVariant fontValue = cell->data(Qt::FontRole);
        const QFont font =
            fontValue.type() == QVariant::Font ? fontValue.value<QFont>() : this->font();
        cell->setText(elidedName(name, QFontMetrics(font), nameWidth));
    }
    cell->setToolTip(name);
}

void IQFileListWidget::onThumbnailReady(const QString& key)
{
    const QList<IQListWidgetItem*> cells = cellsByKey.values(key);
    for (IQListWidgetItem* cell : cells) {
        if (cell->toolTip().isEmpty())
            nameCell(cell);
        else
            update(indexFromItem(cell));
    }
}

QPixmap IQFileListWidget::iconPixmap(const QImage& image)
{
    QPixmap canvas(iconBox);
    canvas.fill(Qt::transparent);
    if (image.isNull())
        return canvas;
    QSize size = image.size();
    if (size.width() > imageBox.width() || size.height() > imageBox.height())
        size.scale(imageBox.size(), Qt::KeepAspectRatio);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, imageBox), image);
    return canvas;
}
