#pragma once

#include "storage/IQItemLists.h"

#include <QHash>
#include <QImage>
#include <QListWidget>
#include <QMultiHash>
#include <QString>
#include <QThreadPool>

class IQItemThumbnailThread;
class IQListWidgetItem;

// The icon list of the library grid and of the viewer's strip: one IQListWidgetItem per object,
// shown at once as an empty 120 x 140 cell, whose thumbnail is decoded off the interface thread.
//
// Thumbnails: every added object gets one IQItemThumbnailThread, queued in list order on this
// widget's own pool of at most 10 threads (so the top of the list, the part on screen, is decoded
// first). Results come back through the queued readFinished and are matched to their cells by the
// object's uuid through a hash, so a result whose cell is gone is dropped and lookups stay O(1).
// A cell's worker is reachable under data role 257 (Qt::UserRole + 1) until the worker is freed.
// The pool's threads lower their own scheduling priority, so ten decoders on a machine with few
// cores do not starve the interface thread that lays out and paints the cells.
//
// Cancelling (clearItems, removeSelected, destruction): set the worker's stopped flag, lock its
// emitMutex, disconnect readFinished, unlock. After that no result of the worker can be queued; a
// result queued just before finds no cell (or the cell of the same object) and does no harm.
//
// Worker lifetime: the pool never deletes a worker. Each worker is registered under a serial
// number that is never reused. When its run has returned, the worker posts a queued "done" with
// that serial; the widget then clears the cell's role 257 and deletes the worker. clearItems and
// the destructor wait for the pool and then delete every worker still registered (all of them
// have returned); a worker that removeSelected takes back unstarted is deleted at once. A stale
// "done" finds its serial gone and does nothing. So a worker never outlives its run by more than
// one event-loop turn, none is deleted while its run is in progress, and listing the same view
// over and over does not grow memory.
class IQFileListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit IQFileListWidget(QWidget* parent = nullptr);
    ~IQFileListWidget() override;

    // Appends one cell per object and queues its thumbnail decode.
    void addItems(const QList<std::shared_ptr<IQBaseImageItem>>& list);
    // clearItems, then addItems.
    void setItems(const QList<std::shared_ptr<IQBaseImageItem>>& list);
    // Removes every cell, cancels every decode and waits until the pool is idle. Emits nothing.
    void clearItems();
    // Deletes the selected cells; a decode still queued is cancelled, a running one is dropped.
    // Signals stay open: itemSelectionChanged comes once per removed cell (a handler costing O(1)
    // keeps a removal of 10,000 cells linear).
    void removeSelected();

    // Puts a decoded thumbnail on the cells of the object with this uuid.
    void onThumbnailReady(const QString& uuid, const QImage& image);

    // The 120 x 120 icon for a thumbnail: transparent, image centred in the box (5, 0, 110, 110),
    // shrunk to fit keeping its aspect ratio and never enlarged.
    static QPixmap iconPixmap(const QImage& image);

    // The objects of all cells, in the order they were added.
    QList<std::shared_ptr<IQBaseImageItem>> objects;
    // 0: cells show their (shortened) name under the icon; non-zero: no text, tool tip only.
    int hideNames = 0;

    static constexpr int workerRole = Qt::UserRole + 1;
    static constexpr int maxDecodes = 10;

private:
    class Worker;

    void stopWorker(IQItemThumbnailThread* worker);
    void releaseWorker(quint64 serial);
    void deleteAllWorkers();
    static IQItemThumbnailThread* workerOf(const QListWidgetItem* item);

    QThreadPool pool;
    QMultiHash<QString, IQListWidgetItem*> itemsByUuid;
    QHash<quint64, IQItemThumbnailThread*> workers;
    quint64 lastSerial = 0;

    friend class TestFileListWidget;
};
