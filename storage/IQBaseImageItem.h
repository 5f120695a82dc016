#pragma once

#include <QImage>
#include <QString>

#include <atomic>

// What the thumbnail lists, the viewer and the workers know of an item: its thumbnail, its name
// and its full image. Items are held in std::shared_ptr and handed between threads; their fields
// are not written once an item has been handed to a worker.
class IQBaseImageItem
{
public:
    IQBaseImageItem();
    virtual ~IQBaseImageItem();

    virtual QImage thumbnail(int width, int height) = 0;
    virtual QString displayName() = 0;
    // Names the thumbnail this item shows, so that lists showing the same thumbnail share one
    // decoded copy: the stored thumbnail's path where there is one, otherwise the uuid.
    virtual QString thumbnailKey();
    // A null image unless the kind of item has a full image.
    virtual QImage image();
    // The image for showing in a view of box, for the viewer: reduced towards box when the kind
    // of item can decode it smaller (a photo larger than box; see readViewImage for how close),
    // otherwise, and always without a valid box, the full image. fullSize, when given, receives
    // the full image's size (invalid when nothing was decoded). A set stop (when given) asks the
    // decode to end early with a null image; kinds that cannot stop a decode midway ignore it.
    virtual QImage viewImage(const QSize& box, QSize* fullSize, const std::atomic_bool* stop);

    // Run-time identity, unique within the process ("{item N}"), never stored; matches a decoded
    // thumbnail to its entry.
    QString uuid;
};
