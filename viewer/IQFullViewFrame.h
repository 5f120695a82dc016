#pragma once

#include "storage/IQItemLists.h"
#include "viewer/IQImageFrame.h"

#include <QImage>

namespace Ui {
class IQFullViewFrame;
}

// The full-size viewer: one photo with zoom, its name and pixel size, and under it a one-row
// strip of the photos it was opened with. Only the photo of the current row is ever shown: a
// decode that finishes after the user moved on (or went back) is dropped.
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
    // A decoded photo arrived (only ever the current row's).
    void on_item_read_finished(QImage image);

private:
    void showItem(const std::shared_ptr<IQBaseImageItem>& object);
    bool confirmPassword();
    void moveToRow(int row);

    Ui::IQFullViewFrame* ui;
    // Counts decode requests; a result is shown only when it answers the latest one.
    quint64 latestRequest = 0;
};
