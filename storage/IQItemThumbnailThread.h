#pragma once

#include "storage/IQItemLists.h"

#include <QImage>
#include <QRunnable>
#include <QString>
#include <QThread>

#include <atomic>
#include <mutex>

// Decodes one item's thumbnail (120 x 120) on its owner's thread pool and emits it with the item's
// uuid. Auto-delete is off: the owner deletes the worker, never while run is in progress.
//
// Stopping (owner, interface thread): store true in stopped, lock emitMutex, disconnect
// readFinished, unlock. run checks stopped before decoding and again before emitting, and emits
// only while holding emitMutex, so after the owner's unlock no readFinished can be queued any
// more. The mutex covers the emission only; the slow decode runs unlocked.
class IQItemThumbnailThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit IQItemThumbnailThread(std::shared_ptr<IQBaseImageItem> item);
    ~IQItemThumbnailThread() override;

    void run() override;

    std::shared_ptr<IQBaseImageItem> item;
    std::atomic<bool> stopped{false};
    std::mutex emitMutex;

signals:
    void readFinished(QString uuid, QImage thumbnailImage);
};
