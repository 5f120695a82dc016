#include "storage/IQBaseImageItem.h"

#include <QUuid>

IQBaseImageItem::IQBaseImageItem() : uuid(QUuid::createUuid().toString()) {}

IQBaseImageItem::~IQBaseImageItem() = default;

QImage IQBaseImageItem::image()
{
    return QImage();
}

QString IQBaseImageItem::thumbnailKey()
{
    return uuid;
}
