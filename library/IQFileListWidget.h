#pragma once

#include "storage/IQItemLists.h"

#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QThreadPool>

class IQListWidgetItem;

// The icon list of the library grid and of the viewer's strip: one IQListWidgetItem per object,
// shown at once as an empty 120 x 140 cell, whose thumbnail is decoded off the interface thread.
//
// Thumbnails are decoded for what is on screen and a look-ahead around it, nothing else: the
// cells on screen first, in reading order, then outwards in both directions, one screen (at
// least lookAheadCells) each way. At most decodeThreads decodes of this list run at once; the
// rest of the wanted cells are not queued anywhere but worked out again whenever a decode
// finishes or the view scrolls, resizes or changes its cells. So a request that scrolled away is
// dropped before it starts, and a jump to the bottom decodes the bottom screen next. The
// screen's decodes run at the interface thread's priority, on a machine kept busy by other
// programs too; the look-ahead's run lowered, on threads of their own.
//
// Decoded thumbnails go to the one IQThumbnailCache of the program, bounded by bytes, which
// cells paint from; a thumbnail already there or being decoded by another list is not decoded
// again. Results are matched to cells by thumbnail key through a hash of the cells that exist,
// so a result whose cell is gone lands nowhere (it still fills the cache). Nothing needs
// stopping: a running decode is left to finish, and the list waits for its own pools only when
// it is destroyed.
class IQFileListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit IQFileListWidget(QWidget* parent = nullptr);
    ~IQFileListWidget() override;

    // Appends one cell per object; thumbnails of the cells that come into view get decoded.
    void addItems(const QList<std::shared_ptr<IQBaseImageItem>>& list);
    // clearItems, then addItems.
    void setItems(const QList<std::shared_ptr<IQBaseImageItem>>& list);
    // Removes every cell; no decode of them starts any more. Emits nothing.
    void clearItems();
    // Puts the cells in the order their objects have in order, moving them rather than making
    // them anew, so the selection, the current cell and the scroll position stay. Cells whose
    // object order does not hold go last.
    void reorder(const QList<std::shared_ptr<IQBaseImageItem>>& order);
    // Deletes the selected cells; their decodes not started yet never start. Signals stay open:
    // itemSelectionChanged comes once per removed cell.
    void removeSelected();

    // Names the cells of this thumbnail and repaints them: the cache has it now.
    void onThumbnailReady(const QString& key);

    // The 120 x 120 icon for a thumbnail: transparent, image centred in the box (5, 0, 110, 110),
    // shrunk to fit keeping its aspect ratio and never enlarged.
    static QPixmap iconPixmap(const QImage& image);

    // name shortened once to fit width in font: the end of the stem gives way to "…" and the
    // extension stays ("Bridge_by_the….jpg"); a name that fits is left whole.
    static QString elidedName(const QString& name, const QFontMetrics& font, int width);

    // Shown in the middle of the list while it has no cells (nothing when empty).
    void setEmptyText(const QString& text);
    QString emptyText() const { return emptyHint; }

    // Decodes this list has started whose results have not come back yet.
    int decodesInFlight() const { return inFlight; }

    // The objects of all cells, in the order they were added.
    QList<std::shared_ptr<IQBaseImageItem>> objects;
    // 0: cells show their (shortened) name under the icon; non-zero: no text, tool tip only.
    int hideNames = 0;

    static constexpr int maxDecodes = 10;
    static constexpr int lookAheadCells = 40;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    class Worker;

    void scheduleDecodes();
    void startDecodes();
    void decodeFinished();
    void nameCell(IQListWidgetItem* cell);
    // Rows [first, last] that intersect the viewport; last < first when none does.
    void visibleRows(int* first, int* last);

    QString emptyHint;
    // The screen's decodes, at the interface's own priority: they are what the user waits for.
    QThreadPool pool;
    // The look-ahead's, lowered: nobody waits for them yet.
    QThreadPool aheadPool;
    QMultiHash<QString, IQListWidgetItem*> cellsByKey;
    // Keys this list started since the view last moved: with a cache too small for the wanted
    // cells, a thumbnail pushed out again is not decoded over and over.
    QSet<QString> startedHere;
    int inFlight = 0;
    bool schedulePosted = false;

    friend class TestFileListWidget;
};
