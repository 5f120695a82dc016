#include "storage/IQItemThread.h"

#include "storage/IQBaseImageItem.h"

IQItemThread::IQItemThread(std::shared_ptr<IQBaseImageItem> item, const QSize& box,
                           std::shared_ptr<const std::atomic_bool> stop)
    : item(std::move(item)), box(box), stop(std::move(stop))
{
}

IQItemThread::~IQItemThread() = default;

void IQItemThread::run()
{
    QImage image;
    QSize fullSize;
    // Without a box the view's decode is the full image, through the same stoppable decoder.
    if (item)
        image = item->viewImage(box, &fullSize, stop.get());
    emit imageRead(image, fullSize);
    emit readFinished(image);
}
