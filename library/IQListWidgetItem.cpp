/*
 * Grid cell that stores only its object, the thumbnail key and a rank, and answers the painting
 * roles on demand from the shared thumbnail cache and the object's current rating.
 */
#include "library/IQListWidgetItem.h"

#include "library/IQThumbnailCache.h"
#include "library/IQThumbnailIconEngine.h"
#include "storage/IQBaseImageItem.h"
#include "storage/IQEncryptedFile.h"

#include <QIcon>
#include <QSize>

IQListWidgetItem::IQListWidgetItem() : QListWidgetItem(nullptr, QListWidgetItem::Type) {}

IQListWidgetItem::~IQListWidgetItem() = default;

bool IQListWidgetItem::isFavorite() const
{
    // Read each time: favouring a photo changes its object, not the cell.
    const auto* photo = dynamic_cast<const IQEncryptedFile*>(object.get());
    return photo && photo->fileRating > 0;
}

// The decoration is built again on each request, so the icon always shows whether the thumbnail is
// cached and whether the photo is a favourite now.
QVariant IQListWidgetItem::data(int role) const
{
    switch (role) {
    case Qt::DecorationRole:
        if (object) {
            if (const QImage* image = IQThumbnailCache::instance().find(thumbnailKey))
                return QIcon(new IQThumbnailIconEngine(*image, isFavorite()));
            // With no cached image the cell gives no icon at all, rather than falling back to one
            // stored in the base item.
            return QVariant();
        }
        break;
    case favoriteRole:
        return isFavorite();
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::SizeHintRole:
        return QSize(120, 140);
    default:
        break;
    }
    return QListWidgetItem::data(role);
}

bool IQListWidgetItem::operator<(const QListWidgetItem& other) const
{
    // Every cell of an IQFileListWidget is one of these.
    return rank < static_cast<const IQListWidgetItem&>(other).rank;
}
