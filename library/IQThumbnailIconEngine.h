#pragma once

#include <QIconEngine>
#include <QImage>

// The icon of a thumbnail-list cell. It looks exactly like IQFileListWidget::iconPixmap (the
// thumbnail centred in the box (5, 0, 110, 110) of a transparent 120 x 120 square, shrunk to fit
// and never enlarged) but keeps only the decoded thumbnail, in a compact pixel format, and paints
// it straight into the cell. A grid of ten thousand photos then holds about half the memory that
// ready-made 120 x 120 pixmaps would take.
class IQThumbnailIconEngine : public QIconEngine
{
public:
    explicit IQThumbnailIconEngine(const QImage& thumbnail);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;

private:
    QImage thumbnail;
};
