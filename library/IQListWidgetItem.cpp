#include "library/IQListWidgetItem.h"

#include "library/IQThumbnailCache.h"
#include "library/IQThumbnailIconEngine.h"
#include "storage/IQBaseImageItem.h"

#include <QIcon>
#include <QSize>

IQListWidgetItem::IQListWidgetItem() : QListWidgetItem(nullptr, QListWidgetItem::Type) {}

IQListWidgetItem::~IQListWidgetItem() = default;

QVariant IQListWidgetItem::data(int role) const
{
    switch (role) {
    case Qt::DecorationRole:
        if (object) {
            if (const QImage* image = IQThumbnailCache::instance().find(thumbnailKey))
                return QIcon(new IQThumbnailIconEngine(*image));
            return QVariant();
        }
        break;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::SizeHintRole:
        return QSize(120, 140);
    default:
        break;
    }
    return QListWidgetItem::data(role);
}
