#pragma once

#include "storage/IQItemLists.h"
#include "viewer/IQImageFrame.h"

#include <QImage>

namespace Ui {
class IQFullViewFrame;
}
class IQPhotoLoader;

// The full-size viewer: one photo with zoom, its name and pixel size, and under it a one-row
// strip of the photos it was opened with. Only the photo of the current row is ever shown: a
// decode that finishes after the user moved on (or went back) is not shown, and the photos
// passed while paging quickly are not decoded at all (see IQPhotoLoader). A photo is decoded at
// the size of the window first, and whole only once a zoom needs more pixels; its neighbours
// in the strip are decoded ahead once it shows.
//
// Keys: Left/Right and Home/End move through the strip, Escape goes back to the library.
class IQFullViewFrame : public IQImageFrame
{
    Q_OBJECT

public:
    explicit IQFullViewFrame(QWidget* parent = nullptr);
    ~IQFullViewFrame() override;

    // Fills the strip with list and shows the photo at index.
    void openItems(const QList<std::shared_ptr<IQBaseImageItem>>& list, int index);

signals:
    void browserFinished(QFrame* frame);
    void lock(QFrame* frame);

private slots:
    void on_fileListWidget_currentRowChanged(int currentRow);
    void on_backButn_clicked();
    void on_lockButn_clicked();
    void on_exportButn_clicked();
    // A decode of the current row's photo arrived: for the view, or whole (full).
    void on_item_read_finished(QImage image, QSize fullSize, bool full);

private:
    void showItem(const std::shared_ptr<IQBaseImageItem>& object);
    bool confirmPassword();
    void moveToRow(int row);
    // The size a photo is decoded at for the view: no larger than the window.
    QSize decodeBox() const;

    Ui::IQFullViewFrame* ui;
    IQPhotoLoader* loader;
};
