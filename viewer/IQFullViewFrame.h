#pragma once

#include "storage/IQItemLists.h"
#include "viewer/IQImageFrame.h"

#include <QImage>
#include <QStringList>
#include <QThreadPool>

namespace Ui {
class IQFullViewFrame;
}

// The full-size viewer: one photo with zoom, its name and pixel size, and under it a one-row
// strip of the photos it was opened with. Only the photo of the current row is ever shown: a
// decode that finishes after the user moved on (or went back) is dropped. An entry that gives no
// picture (not a picture at all, damaged, too large) shows a message in place of the picture.
//
// Export re-encodes the photo shown into a file named in the save dialog, which suggests the
// photo's own name and format. The file is encoded and written on a thread of the frame's own
// (one export at a time), through a temporary file that replaces the target only when complete;
// a failure is told when it is known, or, if the frame was hidden meanwhile (locked), when it is
// shown again. Going back waits for an export still running, so its failure is told here.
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

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showItem(const std::shared_ptr<IQBaseImageItem>& object);
    bool confirmPassword();
    void moveToRow(int row);
    void onExportFinished(const QString& path, const QString& error);
    void showExportFailures();

    Ui::IQFullViewFrame* ui;
    // Counts decode requests; a result is shown only when it answers the latest one.
    quint64 latestRequest = 0;
    // Exports run here, not on the global pool, so the frame can wait for them alone.
    QThreadPool exportPool;
    // Failures that arrived while the frame was hidden, told when it is shown again.
    QStringList pendingFailures;
};
