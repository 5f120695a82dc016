#include "storage/IQItemThread.h"

#include "storage/IQBaseImageItem.h"

IQItemThread::IQItemThread(std::shared_ptr<IQBaseImageItem> item, const QSize& box)
    : item(std::move(item)), box(box)
{
}

IQItemThread::~IQItemThread() = default;

void IQItemThread::run()
{
    QImage image;
    QSize fullSize;
    if (item && box.isValid()) {
        image = item->viewImage(box, &fullSize);
    } else if (item) {
        image = item->image();
        fullSize = image.isNull() ? QSize() : image.size();
    }
    emit imageRead(image, fullSize);
    emit readFinished(image);
}
