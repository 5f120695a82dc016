#pragma once

#include "storage/IQItemLists.h"

#include <QFrame>
#include <QSize>

#include <memory>

class QLabel;

namespace Ui {
class IQPhotoInfoPanel;
}

// The viewer's side panel of facts about the photo shown: its name, the date it was taken and
// the camera (from its EXIF), its pixel size (as decoded, else as its facts have it), its size
// in bytes, the file's date and the albums that hold it. Only photos of the vault have these;
// for other entries those rows stay empty, and a fact a vault photo does not have shows a dash.
// The albums are looked up in the catalogue, read only, when a photo is shown while the panel
// is visible or when the panel is shown. Its width is fixed (in the form): the photo beside it
// keeps its place from photo to photo, and a pixel size stays on one line beside the longest
// caption also in Japanese.
class IQPhotoInfoPanel : public QFrame
{
    Q_OBJECT

public:
    explicit IQPhotoInfoPanel(QWidget* parent = nullptr);
    ~IQPhotoInfoPanel() override;

    void showPhoto(const std::shared_ptr<IQBaseImageItem>& item);
    // The whole photo's pixel size as decoded; invalid shows what the photo's facts say.
    void setDimensions(const QSize& size);
    // The shown photo's facts were read meanwhile.
    void updateFacts();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void showDimensions();
    static void setValue(QLabel* label, const QString& text);

    Ui::IQPhotoInfoPanel* ui;
    std::shared_ptr<IQBaseImageItem> photo;
    QSize decodedSize;
};
