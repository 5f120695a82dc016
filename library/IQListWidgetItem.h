#pragma once

#include <QListWidgetItem>
#include <QString>

#include <memory>

class IQBaseImageItem;

// One cell of an IQFileListWidget: the photo or album it shows. The cell keeps no picture of its
// own: its icon is looked up in the shared IQThumbnailCache under thumbnailKey each time it is
// asked for, and is empty (the cell paints nothing) while the thumbnail is on its way or after
// it left the cache. Alignment and size are the same for every cell and are answered without
// being stored; the name and tool tip are set by the list when the thumbnail first arrives.
class IQListWidgetItem : public QListWidgetItem
{
public:
    IQListWidgetItem();
    ~IQListWidgetItem() override;

    // Whether the cell shows a favorite photo (bool); the icon then carries a star badge.
    static constexpr int favoriteRole = Qt::UserRole + 20;

    QVariant data(int role) const override;
    // By rank: how IQFileListWidget::reorder sorts its cells.
    bool operator<(const QListWidgetItem& other) const override;

    bool isFavorite() const;

    std::shared_ptr<IQBaseImageItem> object;
    // object's thumbnailKey, read once when the cell is made.
    QString thumbnailKey;
    // Where the cell goes when its list is put in a new order.
    int rank = 0;
};
