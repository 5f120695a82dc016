#pragma once

#include "storage/IQBaseImageItem.h"

#include <QString>

// A plain, unencrypted image file on disk. Thumbnail and image are read upright (EXIF
// orientation applied); a file that cannot be read gives a null image.
class IQImageFileItem : public IQBaseImageItem
{
public:
    explicit IQImageFileItem(const QString& path = QString());
    ~IQImageFileItem() override;

    // The picture scaled to fit width x height, aspect kept, smooth, as Format_ARGB32.
    QImage thumbnail(int width, int height) override;
    // The file name part of path.
    QString displayName() override;
    QImage image() override;
    QImage viewImage(const QSize& box, QSize* fullSize, const std::atomic_bool* stop) override;

    QString path;
};
