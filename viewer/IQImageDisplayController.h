#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class IQImageScene;
class QGraphicsPixmapItem;
class QGraphicsView;

// Shows one photo in a view at a given scale. It owns the view's scene (an IQImageScene) with a
// single pixmap item, and keeps the point at the centre of the view roughly in place whenever
// the scale changes. Every scaled pixmap is a smooth scaling of the photo itself, never of an
// earlier scaled pixmap, so zooming back and forth loses no quality.
class IQImageDisplayController : public QObject
{
    Q_OBJECT

public:
    explicit IQImageDisplayController(QGraphicsView* view, QObject* parent = nullptr);
    ~IQImageDisplayController() override;

    const QImage& currentImage() const { return image; }
    const QPixmap& currentPixmap() const { return displayedPixmap; }
    double currentScale() const { return scale; }
    IQImageScene* imageScene() const { return scene; }

    // A scroll bar's new value when the content grows by factor and the centre should stay.
    static int scrollValueAfterScaling(int value, int pageStep, double factor);

public slots:
    // Shows image at scale 1.0; a null image empties the view.
    virtual void setImage(const QImage& image);
    virtual void scaleBy(double factor);
    virtual void setScale(double scale);

private:
    void rescale();
    void showPixmap();
    void adjustScrollBars(double factor);

    QPointer<QGraphicsView> view;
    QImage image;
    IQImageScene* scene = nullptr;
    QPixmap displayedPixmap;
    double scale = 1.0;
    QGraphicsPixmapItem* item = nullptr;
    QPixmap sourcePixmap;
};
