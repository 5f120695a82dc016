#pragma once

#include "storage/IQItemLists.h"

#include <QImage>
#include <QRunnable>
#include <QThread>

#include <atomic>
#include <memory>

// Decodes one item's image for the viewer on the global thread pool, emits imageRead and then
// readFinished exactly once each (a null image when decoding failed or was stopped) and is
// deleted by the pool (auto-delete on). Without a box it decodes the full image; with one, the
// image for a view of that size (see IQBaseImageItem::viewImage). Setting stop, when given, ends
// the decode early: the viewer stops decodes it no longer wants.
class IQItemThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit IQItemThread(std::shared_ptr<IQBaseImageItem> item, const QSize& box = QSize(),
                          std::shared_ptr<const std::atomic_bool> stop = nullptr);
    ~IQItemThread() override;

    void run() override;

signals:
    // image with the size of the full image (invalid when decoding failed).
    void imageRead(QImage image, QSize fullSize);
    void readFinished(QImage image);

private:
    std::shared_ptr<IQBaseImageItem> item;
    QSize box;
    std::shared_ptr<const std::atomic_bool> stop;
};
