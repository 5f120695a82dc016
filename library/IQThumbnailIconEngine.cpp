/*
 * Paints a cached thumbnail as an icon on the grid's 120 by 120 square. The picture is shrunk to
 * fit a 110 by 110 box that starts 5 in from the left and sits flush with the top, and is centred
 * in that box. A favourite gets a star badge in the box's top right corner. paint draws straight
 * onto the requested rect, while pixmap and actualSize behave like a fixed 120 by 120 pixmap.
 */
#include "library/IQThumbnailIconEngine.h"

#include "library/IQFileListWidget.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

namespace {
constexpr qreal side = 120.0;
constexpr qreal inset = 5.0;
constexpr qreal box = 110.0;
} // namespace

IQThumbnailIconEngine::IQThumbnailIconEngine(const QImage& image, bool favorite)
    : thumbnail(image), favorite(favorite)
{
}

void IQThumbnailIconEngine::paintFavoriteBadge(QPainter* painter, const QRectF& rect)
{
    // A five-pointed star on a dark disc, so it reads on light and dark pictures alike.
    const qreal scale = rect.width() / side;
    const qreal radius = 9.0 * scale;
    // At scale 1 the disc has radius 9 and is centred at (104, 11), 11 in from the box's right
    // edge and from the top.
    const QPointF centre(rect.x() + (inset + box - 11.0) * scale, rect.y() + 11.0 * scale);
    QPolygonF star;
    // Ten points 36 degrees apart, starting straight up, alternate between radius 7 (tips) and
    // radius 3 (notches).
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = (i % 2 == 0 ? 7.0 : 3.0) * scale;
        star << centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0, 0, 0, 160));
    painter->drawEllipse(centre, radius, radius);
    painter->setBrush(QColor(255, 200, 0));
    painter->drawPolygon(star);
    painter->restore();
}

QImage IQThumbnailIconEngine::paintReady(const QImage& image)
{
    if (image.isNull())
        return image;
    const QImage::Format native =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    // The thumbnails' own decoder already gives RGB32: then this converts nothing.
    QImage ready = image.format() == native ? image : image.convertToFormat(native);
    // Aspect is kept: a 300 by 150 image becomes 110 by 55, while one already within 110 by 110
    // keeps its size.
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
    if (favorite)
        paintFavoriteBadge(painter, QRectF(rect));
}

QPixmap IQThumbnailIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State)
{
    QPixmap canvas = IQFileListWidget::iconPixmap(thumbnail);
    // The badge goes on the full-size canvas before any scaling, so it shrinks along with the
    // picture.
    if (favorite) {
        QPainter painter(&canvas);
        paintFavoriteBadge(&painter, QRectF(canvas.rect()));
    }
    const QSize wanted = actualSize(size, QIcon::Normal, QIcon::Off);
    return wanted == canvas.size()
               ? canvas
               : canvas.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize IQThumbnailIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State)
{
    // Like a 120 x 120 pixmap: never larger than itself, shrunk to fit a smaller request.
    const QSize full = QSize(120, 120);
    // A 200 by 100 request is too short, so it gets 100 by 100; a 60 by 80 request gets 60 by 60.
    if (size.width() >= full.width() && size.height() >= full.height())
        return full;
    return full.scaled(size, Qt::KeepAspectRatio);
}

QIconEngine* IQThumbnailIconEngine::clone() const
{
    return new IQThumbnailIconEngine(thumbnail, favorite);
}

QString IQThumbnailIconEngine::key() const
{
    return QStringLiteral("IQThumbnailIconEngine");
}
