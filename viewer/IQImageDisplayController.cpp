#include "viewer/IQImageDisplayController.h"

#include "viewer/IQImageScene.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QScrollBar>

namespace {
// How many pixels of a halving, per target pixel and axis, it must keep to be scaled from. A
// scaling from a halving weighs whole 2 x 2 blocks where the photo would weigh single pixels at
// the edges of each target pixel; with four or more per axis that blur stays within rounding
// (mean error 0.5 levels against 0.4 for scaling the photo itself on fine lines), while starting
// from any halving at least the target size measured 3 to 6 levels: visibly softer.
constexpr int coverage = 4;
} // namespace

IQImageDisplayController::IQImageDisplayController(QGraphicsView* view, QObject* parent)
    : QObject(parent), view(view), scene(new IQImageScene(view))
{
    item = scene->addPixmap(displayedPixmap);
    item->setZValue(-1.0);
}

IQImageDisplayController::~IQImageDisplayController()
{
    delete scene;
}

int IQImageDisplayController::scrollValueAfterScaling(int value, int pageStep, double factor)
{
    return int((factor - 1.0) * pageStep * 0.5 + value * factor);
}

void IQImageDisplayController::setImage(const QImage& newImage)
{
    setReducedImage(newImage, newImage.size(), 1.0);
}

void IQImageDisplayController::setReducedImage(const QImage& newImage, const QSize& photo,
                                               double newScale)
{
    takeImage(newImage, photo);
    scale = newScale;
    rescale();
}

void IQImageDisplayController::setSharperImage(const QImage& sharper)
{
    if (image.isNull() || sharper.isNull())
        return;
    takeImage(sharper, fullSize);
    rescale();
}

void IQImageDisplayController::takeImage(const QImage& newImage, const QSize& photo)
{
    image = newImage;
    fullSize = newImage.isNull() ? QSize() : photo;
    // Converted once here rather than by the scaler on every step; a no-op for most decodes.
    sourceImage = image.convertToFormat(
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    halvedSources.clear();
    useHalvings = false;
}

void IQImageDisplayController::setScale(double newScale)
{
    if (image.isNull())
        return;
    scale = newScale;
    rescale();
    adjustScrollBars(newScale);
}

void IQImageDisplayController::scaleBy(double factor)
{
    scale *= factor;
    rescale();
    adjustScrollBars(factor);
}

void IQImageDisplayController::rescale()
{
    if (sourceImage.isNull()) {
        displayedPixmap = QPixmap();
    } else {
        // Scales are relative to the whole photo, also while a reduced decode stands in for it.
        const QSize rounded(qRound(fullSize.width() * scale), qRound(fullSize.height() * scale));
        const QSize target = fullSize.scaled(rounded, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        if (sourceImage.size() == target) {
            displayedPixmap = QPixmap::fromImage(sourceImage);
        } else {
            const QImage& from = useHalvings ? scalingSourceFor(target) : sourceImage;
            useHalvings = true;
            // A scaled copy is handed over whole: the pixmap takes its pixels without copying.
            displayedPixmap = from.size() == target
                                  ? QPixmap::fromImage(from)
                                  : QPixmap::fromImage(from.scaled(target, Qt::IgnoreAspectRatio,
                                                                   Qt::SmoothTransformation));
        }
    }
    showPixmap();
}

const QImage& IQImageDisplayController::scalingSourceFor(const QSize& target)
{
    const QImage* from = &sourceImage;
    for (size_t level = 0;; ++level) {
        const QSize half = from->size() / 2;
        if (half.width() < coverage * target.width() || half.height() < coverage * target.height())
            return *from;
        if (level == halvedSources.size()) {
            QImage halved = from->scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            halvedSources.push_back(std::move(halved));
        }
        from = &halvedSources[level];
    }
}

void IQImageDisplayController::showPixmap()
{
    item->setPixmap(displayedPixmap);
    scene->setSceneRect(displayedPixmap.rect());
}

void IQImageDisplayController::adjustScrollBars(double factor)
{
    if (!view)
        return;
    for (QScrollBar* bar : {view->horizontalScrollBar(), view->verticalScrollBar()})
        bar->setValue(scrollValueAfterScaling(bar->value(), bar->pageStep(), factor));
}
