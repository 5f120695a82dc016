#pragma once

#include "storage/IQItemLists.h"

#include <QImage>
#include <QRunnable>
#include <QThread>

// Decodes one item's full image for the viewer on the global thread pool, emits readFinished
// exactly once (a null image when decoding failed) and is deleted by the pool (auto-delete on).
class IQItemThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit IQItemThread(std::shared_ptr<IQBaseImageItem> item);
    ~IQItemThread() override;

    void run() override;

signals:
    void readFinished(QImage image);

private:
    std::shared_ptr<IQBaseImageItem> item;
};
