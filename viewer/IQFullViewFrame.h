#pragma once

#include "storage/IQItemLists.h"
#include "viewer/IQImageFrame.h"

#include <QImage>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

namespace Ui {
class IQFullViewFrame;
}
class IQPhotoInfoPanel;
class IQPhotoLoader;

// The full-size viewer: one photo with zoom, its name and pixel size, and under it a one-row
// strip of the photos it was opened with. Only the photo of the current row is ever shown: a
// decode for a photo the user moved on from (or went back from) is stopped and not shown, and
// the photos passed while paging quickly never queue up decodes (see IQPhotoLoader). A photo is
// decoded at the size of the window first, and whole only once a zoom needs more pixels; its
// neighbours in the strip are decoded ahead once it shows and has been painted. An entry that
// gives no picture (not a picture at all, damaged, too large) shows a message in place of the
// picture.
//
// Export re-encodes the whole photo, upright, into a file named in the save dialog, which
// suggests the photo's own name and format. The photo is decoded, encoded and written on a
// thread of the frame's own (one export at a time), through a temporary file that replaces the
// target only when complete; a failure is told when it is known, or, if the frame was hidden
// meanwhile (locked), when it is shown again; a box that a lock took away unread is shown again
// too. Going back waits for an export still running, so its failure is told here.
//
// In full screen only the photo shows, on black: the toolbar, the status line and the strip are
// hidden (the window itself goes full screen and hides its menu, see MainWindow).
//
// The info panel beside the photo tells the facts of the photo shown (IQPhotoInfoPanel); full
// screen hides it until it ends.
//
// A slideshow moves to the next photo of the strip every interval, from the last back to the
// first; the photo due next is decoded ahead while the current one shows. The window shows it
// full screen and ends it when leaving full screen.
//
// Keys: Left/Right and Home/End move through the strip, Space pauses and resumes a slideshow,
// Escape leaves full screen or else goes back to the library.
class IQFullViewFrame : public IQImageFrame
{
    Q_OBJECT

public:
    explicit IQFullViewFrame(QWidget* parent = nullptr);
    ~IQFullViewFrame() override;

    // Fills the strip with list and shows the photo at index.
    void openItems(const QList<std::shared_ptr<IQBaseImageItem>>& list, int index);

    // Shows the photo alone on black, or the whole frame again.
    void setFullScreen(bool on);
    bool isFullScreen() const { return fullScreen; }

    // The photos' facts were read (in the background): the strip's photos take them over,
    // matched by id, and the info panel shows them for the photo shown.
    void updateFacts(const IQEncryptedFileList& photos);

    void setInfoPanelVisible(bool on);
    bool isInfoPanelVisible() const { return infoWanted; }

    void startSlideshow(int intervalMs);
    void setSlideshowInterval(int intervalMs);
    void stopSlideshow();
    int slideshowInterval() const { return slideTimer.interval(); }
    bool isSlideshowRunning() const { return slideshow; }
    bool isSlideshowPaused() const { return slideshow && !slideTimer.isActive(); }

public slots:
    // The slideshow's step: the next photo, or the first after the last.
    void showNextSlide();

signals:
    // Escape asks the window to leave full screen.
    void fullScreenLeaveRequested();
    void browserFinished(QFrame* frame);
    void lock(QFrame* frame);

private slots:
    void on_fileListWidget_currentRowChanged(int currentRow);
    void on_backButn_clicked();
    void on_lockButn_clicked();
    void on_exportButn_clicked();
    // A decode of the current row's photo arrived: for the view, or whole (full).
    void on_item_read_finished(QImage image, QSize fullSize, bool full);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showItem(const std::shared_ptr<IQBaseImageItem>& object);
    bool confirmPassword();
    void moveToRow(int row);
    void onExportFinished(const QString& path, const QString& error);
    void showExportFailures();
    // The size a photo is decoded at for the view: no larger than the window.
    QSize decodeBox() const;
    // Has the current photo's neighbours decoded ahead.
    void prefetchNeighbours();

    Ui::IQFullViewFrame* ui;
    IQPhotoLoader* loader;
    IQPhotoInfoPanel* infoPanel;
    bool infoWanted = false;
    // Exports run here, not on the global pool, so the frame can wait for them alone.
    QThreadPool exportPool;
    // Failures that arrived while the frame was hidden, told when it is shown again.
    QStringList pendingFailures;
    // A failure's box is up (the first of pendingFailures, which goes once it has been read).
    bool failureShown = false;
    bool fullScreen = false;
    bool slideshow = false;
    QTimer slideTimer;
    // Starts the prefetch of the neighbours after the photo shown has been painted.
    QTimer prefetchTimer;
};
