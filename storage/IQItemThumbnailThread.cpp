#include "storage/IQItemThumbnailThread.h"

#include "storage/IQBaseImageItem.h"

IQItemThumbnailThread::IQItemThumbnailThread(std::shared_ptr<IQBaseImageItem> item)
    : item(std::move(item))
{
    setAutoDelete(false);
}

IQItemThumbnailThread::~IQItemThumbnailThread() = default;

void IQItemThumbnailThread::run()
{
    if (stopped || !item)
        return;
    const QImage image = item->thumbnail(120, 120);
    if (stopped)
        return;
    std::lock_guard<std::mutex> locker(emitMutex);
    // Checked again under the lock: the owner may have stopped the worker while it waited.
    if (stopped)
        return;
    emit readFinished(item->uuid, image);
}
