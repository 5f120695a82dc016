#include "viewer/IQImageDisplayController.h"

#include "viewer/IQImageScene.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QScrollBar>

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
    image = newImage;
    sourcePixmap = QPixmap::fromImage(image);
    displayedPixmap = sourcePixmap;
    scale = 1.0;
    showPixmap();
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
    if (sourcePixmap.isNull()) {
        displayedPixmap = QPixmap();
    } else {
        const QSize target(qRound(sourcePixmap.width() * scale),
                           qRound(sourcePixmap.height() * scale));
        displayedPixmap =
            sourcePixmap.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    showPixmap();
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
