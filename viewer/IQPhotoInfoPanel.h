#pragma once

#include "storage/IQItemLists.h"

#include <QFrame>
#include <QSize>

#include <memory>

namespace Ui {
class IQPhotoInfoPanel;
}

// The viewer's side panel of facts about the photo shown: its name, its size in bytes, its
// pixel size (once decoded), the file's date and the albums that hold it. Only photos of the
// vault have a size, a date and albums; for other entries those rows stay empty. The albums are
// looked up in the catalogue, read only, when a photo is shown while the panel is visible or
// when the panel is shown.
class IQPhotoInfoPanel : public QFrame
{
    Q_OBJECT

public:
    explicit IQPhotoInfoPanel(QWidget* parent = nullptr);
    ~IQPhotoInfoPanel() override;

    void showPhoto(const std::shared_ptr<IQBaseImageItem>& item);
    // The whole photo's pixel size; invalid empties the row.
    void setDimensions(const QSize& size);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();

    Ui::IQPhotoInfoPanel* ui;
    std::shared_ptr<IQBaseImageItem> photo;
};
