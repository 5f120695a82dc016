/*
 * Reads a plain image file for thumbnails, the whole picture or the screen view, each time opening
 * the file afresh and passing it to the shared decoding functions with the format detected from
 * content.
 */
#include "storage/IQImageFileItem.h"

#include "storage/IQImageDecoding.h"

#include <QFile>
#include <QFileInfo>

IQImageFileItem::IQImageFileItem(const QString& path) : path(path) {}

IQImageFileItem::~IQImageFileItem() = default;

QImage IQImageFileItem::thumbnail(int width, int height)
{
    QFile file(path);
    if (width <= 0 || height <= 0 || !file.open(QIODevice::ReadOnly))
        return QImage();
    const QImage picture = readThumbnailImage(&file, QSize(width, height));
    // A null result is passed back unconverted, so a refused or unreadable picture stays null.
    return picture.isNull() ? picture : picture.convertToFormat(QImage::Format_ARGB32);
}

QString IQImageFileItem::displayName()
{
    return QFileInfo(path).fileName();
}

QImage IQImageFileItem::image()
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return readUprightImage(&file, QByteArray());
}

QImage IQImageFileItem::viewImage(const QSize& box, QSize* fullSize, const std::atomic_bool* stop)
{
    // Cleared first, so a file that will not open also leaves fullSize invalid.
    if (fullSize)
        *fullSize = QSize();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return readViewImage(&file, QByteArray(), box, fullSize, stop);
}
