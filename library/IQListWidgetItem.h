#pragma once

#include <QListWidgetItem>

#include <memory>

class IQBaseImageItem;

// One cell of an IQFileListWidget: the photo or album it shows. Everything else the cell carries
// (alignment, size, thumbnail worker, icon, name) lives in its data roles, set by the list.
class IQListWidgetItem : public QListWidgetItem
{
public:
    IQListWidgetItem();
    ~IQListWidgetItem() override;

    std::shared_ptr<IQBaseImageItem> object;
};
