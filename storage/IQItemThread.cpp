#include "storage/IQItemThread.h"

#include "storage/IQBaseImageItem.h"

IQItemThread::IQItemThread(std::shared_ptr<IQBaseImageItem> item) : item(std::move(item)) {}

IQItemThread::~IQItemThread() = default;

void IQItemThread::run()
{
    const QImage image = item ? item->image() : QImage();
    emit readFinished(image);
}
