#include "library/IQListWidgetItem.h"

#include "storage/IQBaseImageItem.h"

IQListWidgetItem::IQListWidgetItem() : QListWidgetItem(nullptr, QListWidgetItem::Type) {}

IQListWidgetItem::~IQListWidgetItem() = default;
