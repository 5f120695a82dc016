#include "library/IQFileListWidget.h"

#include "library/IQListWidgetItem.h"
#include "library/IQThumbnailIconEngine.h"
#include "platform/Platform.h"
#include "storage/IQBaseImageItem.h"
#include "storage/IQItemThumbnailThread.h"

#include <QFontMetrics>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <atomic>
#include <mutex>

namespace {
const QSize cellSize(120, 140);
const QSize iconBox(120, 120);
const QRect imageBox(5, 0, 110, 110);
constexpr int nameWidth = 120;
} // namespace

// A thumbnail worker that, once its run has returned, asks its list to free it.
class IQFileListWidget::Worker : public IQItemThumbnailThread
{
public:
    Worker(std::shared_ptr<IQBaseImageItem> object, IQFileListWidget* owner, quint64 serial)
        : IQItemThumbnailThread(std::move(object)), owner(owner), serial(serial)
    {
    }

    void run() override
    {
        // Pool threads outlive their workers; each lowers its priority once.
        static thread_local bool lowered = false;
        if (!lowered) {
            lowerCurrentThreadPriority();
            lowered = true;
        }
        IQItemThumbnailThread::run();
        // Nothing of this object is touched after the post: the list may delete it at once. The
        // list outlives every run (it waits for its pool before it goes).
        IQFileListWidget* const list = owner;
        const quint64 id = serial;
        QMetaObject::invokeMethod(
            list, [list, id] { list->releaseWorker(id); }, Qt::QueuedConnection);
    }

    IQFileListWidget* const owner;
    const quint64 serial;
};

IQFileListWidget::IQFileListWidget(QWidget* parent) : QListWidget(parent)
{
    qRegisterMetaType<IQItemThumbnailThread*>("IQItemThumbnailThread*");
    pool.setMaxThreadCount(maxDecodes);
    // Every cell has the same fixed size, so the layout need not ask each one.
    setUniformItemSizes(true);
}

IQFileListWidget::~IQFileListWidget()
{
    clearItems();
}

IQItemThumbnailThread* IQFileListWidget::workerOf(const QListWidgetItem* item)
{
    return item ? item->data(workerRole).value<IQItemThumbnailThread*>() : nullptr;
}

void IQFileListWidget::addItems(const QList<std::shared_ptr<IQBaseImageItem>>& list)
{
    if (list.isEmpty())
        return;
    // One repaint for the whole batch instead of one per cell.
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    for (const std::shared_ptr<IQBaseImageItem>& object : list) {
        objects.append(object);
        auto* cell = new IQListWidgetItem;
        cell->setData(Qt::TextAlignmentRole, int(Qt::AlignCenter));
        cell->setData(Qt::SizeHintRole, cellSize);
        cell->object = object;
        Worker* worker = nullptr;
        if (object) {
            worker = new Worker(object, this, ++lastSerial);
            workers.insert(worker->serial, worker);
            itemsByUuid.insert(object->uuid, cell);
            cell->setData(workerRole, QVariant::fromValue<IQItemThumbnailThread*>(worker));
        }
        insertItem(count(), cell);
        if (worker) {
            worker->setAutoDelete(false);
            connect(worker, &IQItemThumbnailThread::readFinished, this,
                    &IQFileListWidget::onThumbnailReady);
            pool.start(worker, 0);
        }
    }
    setUpdatesEnabled(updates);
}

void IQFileListWidget::setItems(const QList<std::shared_ptr<IQBaseImageItem>>& list)
{
    clearItems();
    addItems(list);
}

void IQFileListWidget::stopWorker(IQItemThumbnailThread* worker)
{
    if (!worker)
        return;
    worker->stopped.store(true);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    // A worker in the middle of emitting finishes first; after the unlock it can queue nothing.
    std::lock_guard<std::mutex> locker(worker->emitMutex);
    disconnect(worker, &IQItemThumbnailThread::readFinished, this,
               &IQFileListWidget::onThumbnailReady);
}

void IQFileListWidget::clearItems()
{
    const bool wasBlocked = blockSignals(true);
    for (IQItemThumbnailThread* worker : qAsConst(workers))
        stopWorker(worker);
    itemsByUuid.clear();
    // One model reset instead of one removal per row: clearing stays linear in the cell count.
    QListWidget::clear();
    // Workers not started yet are dropped from the queue (the pool does not own them); the
    // running ones see their stop flag and return.
    pool.clear();
    pool.waitForDone();
    qDeleteAll(workers);
    workers.clear();
    objects.clear();
    blockSignals(wasBlocked);
}

void IQFileListWidget::removeSelected()
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return;
    QHash<QString, int> removedObjects;
    for (QListWidgetItem* selectedCell : selected) {
        auto* cell = static_cast<IQListWidgetItem*>(selectedCell);
        if (auto* worker = static_cast<Worker*>(workerOf(cell))) {
            worker->stopped.store(true);
            std::atomic_thread_fence(std::memory_order_seq_cst);
            // Still queued: it never ran and never will, so it can go now.
            if (pool.tryTake(worker)) {
                workers.remove(worker->serial);
                delete worker;
            }
        }
        if (cell->object) {
            ++removedObjects[cell->object->uuid];
            itemsByUuid.remove(cell->object->uuid, cell);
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
}

void IQFileListWidget::releaseWorker(quint64 serial)
{
    IQItemThumbnailThread* worker = workers.take(serial);
    if (!worker)
        return;
    if (worker->item) {
        const auto cells = itemsByUuid.values(worker->item->uuid);
        for (IQListWidgetItem* cell : cells) {
            if (workerOf(cell) == worker)
                cell->setData(workerRole, QVariant::fromValue<IQItemThumbnailThread*>(nullptr));
        }
    }
    delete worker;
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

void IQFileListWidget::onThumbnailReady(const QString& uuid, const QImage& image)
{
    const QList<IQListWidgetItem*> cells = itemsByUuid.values(uuid);
    if (cells.isEmpty())
        return;
    const QIcon icon(new IQThumbnailIconEngine(image));
    for (IQListWidgetItem* cell : cells) {
        const QString name = cell->object->displayName();
        cell->setData(Qt::DecorationRole, icon);
        if (hideNames == 0) {
            const QVariant fontValue = cell->data(Qt::FontRole);
            const QFont font =
                fontValue.type() == QVariant::Font ? fontValue.value<QFont>() : QFont();
            cell->setText(QFontMetrics(font).elidedText(name, Qt::ElideMiddle, nameWidth));
        }
        cell->setToolTip(name);
    }
}
