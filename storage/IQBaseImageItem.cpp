#include "storage/IQBaseImageItem.h"

#include <QUuid>

IQBaseImageItem::IQBaseImageItem() : uuid(QUuid::createUuid().toString()) {}

IQBaseImageItem::~IQBaseImageItem() = default;

QImage IQBaseImageItem::image()
{
    return QImage();
}

QImage IQBaseImageItem::viewImage(const QSize& box, QSize* fullSize, const std::atomic_bool* stop)
{
    Q_UNUSED(box)
    Q_UNUSED(stop)
    const QImage full = image();
    if (fullSize)
        *fullSize = full.isNull() ? QSize() : full.size();
    return full;
}

QString IQBaseImageItem::thumbnailKey()
{
    return uuid;
}
