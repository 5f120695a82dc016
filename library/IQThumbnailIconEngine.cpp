#include "library/IQThumbnailIconEngine.h"

#include "library/IQFileListWidget.h"

#include <QPainter>
#include <QPixmap>

namespace {
constexpr qreal side = 120.0;
constexpr qreal inset = 5.0;
constexpr qreal box = 110.0;
} // namespace

IQThumbnailIconEngine::IQThumbnailIconEngine(const QImage& image) : thumbnail(image) {}

QImage IQThumbnailIconEngine::paintReady(const QImage& image)
{
    if (image.isNull())
        return image;
    const QImage::Format native =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // The thumbnails' own decoder already gives RGB32: then this converts nothing.
    QImage ready = image.format() == native ? image : image.convertToFormat(native);
    if (ready.width() > box || ready.height() > box)
        ready = ready.scaled(int(box), int(box), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return ready;
}

void IQThumbnailIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State)
{
    if (thumbnail.isNull() || rect.isEmpty())
        return;
    // Geometry of the 120 x 120 square, then the square scaled onto rect as a pixmap icon would be.
    const qreal fit = qMin(1.0, qMin(box / thumbnail.width(), box / thumbnail.height()));
    const qreal scaleX = rect.width() / side;
    const qreal scaleY = rect.height() / side;
    const QSizeF size(thumbnail.width() * fit * scaleX, thumbnail.height() * fit * scaleY);
    const QRectF area(rect.x() + inset * scaleX, rect.y(), box * scaleX, box * scaleY);
    const QRectF target(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, thumbnail);
    painter->restore();
}

QPixmap IQThumbnailIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    const QPixmap canvas = IQFileListWidget::iconPixmap(thumbnail);
    const QSize wanted = actualSize(size, QIcon::Normal, QIcon::Off);
    return wanted == canvas.size()
               ? canvas
               : canvas.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize IQThumbnailIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // Like a 120 x 120 pixmap: never larger than itself, shrunk to fit a smaller request.
    const QSize full = QSize(120, 120);
    if (size.width() >= full.width() && size.height() >= full.height())
        return full;
    return full.scaled(size, Qt::KeepAspectRatio);
}

QIconEngine* IQThumbnailIconEngine::clone() const
{
    return new IQThumbnailIconEngine(thumbnail);
}

QString IQThumbnailIconEngine::key() const
{
    return QStringLiteral("IQThumbnailIconEngine");
}
