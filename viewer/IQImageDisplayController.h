#pragma once

#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <vector>

class IQImageScene;
class QGraphicsPixmapItem;
class QGraphicsView;

// Shows one photo in a view at a given scale. It owns the view's scene (an IQImageScene) with a
// single pixmap item, and keeps the point at the centre of the view roughly in place whenever
// the scale changes.
//
// Every scaled pixmap is a smooth (area-averaging) scaling of the photo, never of an earlier
// scaled pixmap, so zooming back and forth loses no quality. To keep zooming and resizing
// responsive on photos many times larger than the view, the photo's successive smooth halvings
// are kept, each made once on first need, and a scale starts from the smallest of them that
// still has four pixels per target pixel along each axis: a box average of box averages is the
// box average of the photo, so the result matches scaling the photo itself within rounding while
// reading a quarter of the pixels or fewer per halving. The first scaling of a photo (its fit
// when it is shown) reads the photo directly, which costs less than halving it, so a photo that
// is only looked at never pays for the halvings.
class IQImageDisplayController : public QObject
{
    Q_OBJECT

public:
    explicit IQImageDisplayController(QGraphicsView* view, QObject* parent = nullptr);
    ~IQImageDisplayController() override;

    const QImage& currentImage() const { return image; }
    // The size of the whole photo that scales are relative to: the image's own size, or the
    // size given to setReducedImage.
    QSize photoSize() const { return fullSize; }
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

public:
    // Shows image, a reduced decode of a photo of fullSize, at scale of that photo: scales stay
    // relative to the whole photo, so a sharper decode can replace it without a jump. Makes the
    // one pixmap shown, at that scale.
    void setReducedImage(const QImage& image, const QSize& fullSize, double scale);
    // Replaces the photo's pixels by a sharper decode of the same photo, keeping the scale and
    // the scroll position.
    void setSharperImage(const QImage& image);

private:
    void takeImage(const QImage& image, const QSize& fullSize);
    void rescale();
    // The photo or the smallest of its halvings that still covers target with margin to spare,
    // halving as needed.
    const QImage& scalingSourceFor(const QSize& target);
    void showPixmap();
    void adjustScrollBars(double factor);

    QPointer<QGraphicsView> view;
    QImage image;
    QSize fullSize;
    IQImageScene* scene = nullptr;
    QPixmap displayedPixmap;
    double scale = 1.0;
    QGraphicsPixmapItem* item = nullptr;
    // The photo in the pixel format that the smooth scaler and the pixmap use without converting,
    // and its halvings: halvedSources[i] is sourceImage halved i + 1 times.
    QImage sourceImage;
    std::vector<QImage> halvedSources;
    bool useHalvings = false;
};
