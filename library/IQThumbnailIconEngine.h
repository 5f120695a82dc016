#pragma once

#include <QIconEngine>
#include <QImage>

// The icon of a thumbnail-list cell. It looks exactly like IQFileListWidget::iconPixmap (the
// thumbnail centred in the box (5, 0, 110, 110) of a transparent 120 x 120 square, shrunk to fit
// and never enlarged) but only shares the decoded thumbnail (no copy) and paints it straight into
// the cell. Made from a paintReady image, a cell at its natural size is a plain copy of pixels.
class IQThumbnailIconEngine : public QIconEngine
{
public:
    // favorite: a small star badge sits in the top right corner of the image box.
    explicit IQThumbnailIconEngine(const QImage& thumbnail, bool favorite = false);

    // Paints the favorite star for the 120 x 120 square laid onto rect.
    static void paintFavoriteBadge(QPainter* painter, const QRectF& rect);

    // The thumbnail as it is painted: shrunk to fit the 110 x 110 box (never enlarged) and in
    // the painter's native format (RGB32, or premultiplied ARGB32 with transparency). Meant for
    // the decoding thread, so that painting a cell converts and scales nothing.
    static QImage paintReady(const QImage& thumbnail);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QImage thumbnail;
    bool favorite = false;
};
