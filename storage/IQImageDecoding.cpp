#include "storage/IQImageDecoding.h"

#include <QImageReader>

namespace {

// Prepares reader and tells whether the picture may be decoded at all.
bool prepare(QImageReader& reader)
{
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return false;
    return isDecodableSize(reader.size());
}

} // namespace

bool isDecodableSize(const QSize& size)
{
    if (!size.isValid())
        return true;
    return qint64(size.width()) * qint64(size.height()) <= maxDecodablePixels;
}

QImage readUprightImage(QIODevice* device, const QByteArray& format)
{
    QImageReader reader(device, format);
    if (!prepare(reader))
        return QImage();
    return reader.read();
}

QImage readThumbnailImage(QIODevice* device, const QSize& box, QByteArray* detectedFormat)
{
    QImageReader reader(device);
    const bool decodable = prepare(reader);
    if (detectedFormat)
        *detectedFormat = reader.canRead() ? reader.format() : QByteArray();
    if (!decodable)
        return QImage();

    // The size is that of the stored pixels, before the orientation is applied, so a quarter
    // turn swaps the box's sides.
    const QSize stored = reader.size();
    const QSize storedBox = (reader.transformation() & QImageIOHandler::TransformationRotate90)
                                ? box.transposed()
                                : box;
    if (stored.isValid() &&
        (stored.width() > storedBox.width() || stored.height() > storedBox.height()) &&
        reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // A quality hint of 50 or more makes the JPEG reader smooth its last scaling step.
        reader.setQuality(90);
        reader.setScaledSize(stored.scaled(storedBox, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    const QImage picture = reader.read();
    if (picture.isNull())
        return picture;
    const QSize fitted = picture.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (picture.size() == fitted)
        return picture;
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
