#include "viewer/IQImageFrame.h"

#include "viewer/IQImageDisplayController.h"
#include "viewer/QDoubleSlider.h"

#include <QAction>
#include <QGraphicsView>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr double zoomInFactor = 1.2;
constexpr double zoomOutFactor = 0.8;
// A fitted photo stays this much below the exact ratio, so it never touches the view's edges.
constexpr double fitMargin = 0.001;
// The slider's resolution; keeps the scale positive in a view too small for the margin.
constexpr double minimumScale = 1.0 / QDoubleSlider::factor;
} // namespace

IQImageFrame::IQImageFrame(QWidget* parent) : QFrame(parent) {}

IQImageFrame::~IQImageFrame() = default;

double IQImageFrame::fitScaleFor(const QSize& imageSize, const QSize& area)
{
    if (imageSize.width() <= area.width() && imageSize.height() <= area.height())
        return 1.0;
    const double s = std::min(double(area.width()) / imageSize.width(),
                              double(area.height()) / imageSize.height());
    return std::max(s - fitMargin, minimumScale);
}

void IQImageFrame::setDisplayView(QGraphicsView* newView)
{
    if (view)
        view->viewport()->removeEventFilter(this);
    view = newView;
    // The viewport receives the wheel and the clicks before the view scrolls with them.
    if (view)
        view->viewport()->installEventFilter(this);
    controller = std::make_unique<IQImageDisplayController>(newView);
}

void IQImageFrame::setZoomSlider(QDoubleSlider* newSlider)
{
    if (slider)
        disconnect(slider, nullptr, this, nullptr);
    slider = newSlider;
    if (slider)
        connect(slider, &QDoubleSlider::valueChanged, this,
                &IQImageFrame::onZoomSliderValueChanged);
}

void IQImageFrame::setZoomLabel(QLabel* label)
{
    zoomLabel = label;
    updateZoomLabel();
}

void IQImageFrame::setZoomActions(QAction* actualSize, QAction* fitIn, QAction* zoomIn,
                                  QAction* zoomOut)
{
    actualSizeAction = actualSize;
    fitInAction = fitIn;
    zoomInAction = zoomIn;
    zoomOutAction = zoomOut;
}

const QImage* IQImageFrame::image() const
{
    return controller ? &controller->currentImage() : nullptr;
}

void IQImageFrame::setImage(const QImage& image)
{
    setImage(image, image.size());
}

void IQImageFrame::setImage(const QImage& image, const QSize& fullSize)
{
    if (!controller)
        return;
    sharperWanted = false;
    mode = Fit;
    // Shown straight at the fit: one scaling and one pixmap per photo.
    fitScale = scale = fitScaleFor(image.isNull() ? QSize() : fullSize, viewSize());
    controller->setReducedImage(image, fullSize, scale);
    setSliderRange();
    setSliderValue(fitScale);
    checkSharpness();
}

void IQImageFrame::setSharperImage(const QImage& image)
{
    if (hasPhoto() && image.size() == photoSize())
        controller->setSharperImage(image);
}

QSize IQImageFrame::photoSize() const
{
    return controller ? controller->photoSize() : QSize();
}

void IQImageFrame::checkSharpness()
{
    if (sharperWanted || !hasPhoto())
        return;
    const QImage& shown = controller->currentImage();
    if (shown.size() == photoSize())
        return;
    // The fitted scale of a photo decoded for the view needs no more than the decode has.
    const QSize needed(qRound(photoSize().width() * scale), qRound(photoSize().height() * scale));
    if (needed.width() > shown.width() || needed.height() > shown.height()) {
        sharperWanted = true;
        emit sharperImageWanted();
    }
}

void IQImageFrame::zoomIn()
{
    if (!controller)
        return;
    mode = Custom;
    double next = zoomInFactor * scale;
    if (next > 1.0) {
        mode = Max;
        next = 1.0;
    }
    zoomTo(next);
    emit zoomChanged();
}

void IQImageFrame::zoomOut()
{
    if (!controller)
        return;
    mode = Custom;
    double next = zoomOutFactor * scale;
    if (fitScale > next) {
        mode = Fit;
        next = fitScale;
    }
    zoomTo(next);
    emit zoomChanged();
}

void IQImageFrame::zoomFit()
{
    if (!controller)
        return;
    mode = Fit;
    fitInView();
    fitScale = scale;
    setSliderRange();
    setSliderValue(fitScale);
    emit zoomChanged();
}

void IQImageFrame::zoomActual()
{
    if (!controller)
        return;
    mode = Actual;
    zoomTo(1.0);
}

void IQImageFrame::updateZoomActions()
{
    const bool photo = hasPhoto();
    const auto enable = [](QAction* action, bool on) {
        if (action)
            action->setEnabled(on);
    };
    enable(fitInAction, photo && mode != Fit);
    enable(actualSizeAction, photo && mode != Actual);
    enable(zoomInAction, photo && mode != Max);
    enable(zoomOutAction, photo && mode != Fit);
}

void IQImageFrame::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (!controller)
        return;
    fitScale = fitScaleFor(photoSize(), viewSize());
    setSliderRange();
    // Once the fit scale passes a closer zoom, the photo is refitted; a closer zoom that still
    // lies above it is kept.
    const bool forcedFit = mode != Fit && hasPhoto() && fitScale > scale;
    if (forcedFit)
        mode = Fit;
    if (mode == Fit) {
        scale = fitScale;
        controller->setScale(scale);
        setSliderValue(scale);
    }
    checkSharpness();
    if (forcedFit)
        emit zoomChanged();
}

void IQImageFrame::onZoomSliderValueChanged(double value)
{
    if (!hasPhoto())
        return;
    if (fitScale >= value)
        mode = Fit;
    else
        mode = value >= 1.0 ? Max : Custom;
    if (std::abs(value - 1.0) < 1e-6)
        mode = Actual;
    controller->scaleBy(value / scale);
    scale = value;
    updateZoomLabel();
    checkSharpness();
    emit zoomChanged();
}

bool IQImageFrame::hasPhoto() const
{
    return controller && !controller->currentImage().isNull();
}

QSize IQImageFrame::viewSize() const
{
    return view ? view->rect().size() : QSize();
}

void IQImageFrame::fitInView()
{
    scale = std::min(fitScaleFor(photoSize(), viewSize()), 1.0);
    controller->setScale(scale);
}

void IQImageFrame::zoomTo(double newScale)
{
    controller->scaleBy(newScale / scale);
    scale = newScale;
    setSliderValue(newScale);
    checkSharpness();
}

void IQImageFrame::setSliderRange()
{
    if (!slider)
        return;
    // The range moves silently: the caller decides the zoom mode and sets the value itself. Open,
    // a minimum raised past the value would come back as a slider move, and a move to 1.0 means
    // Actual: a photo that fits the view (shown after a zoomed one, or once the window grows)
    // would leave the fit mode and no longer refit when the window shrinks.
    const QSignalBlocker blocker(slider.data());
    slider->setMinimum(fitScale);
    slider->setMaximum(1.0);
}

void IQImageFrame::setSliderValue(double value)
{
    if (slider)
        slider->setValue(value, true);
    updateZoomLabel();
}

void IQImageFrame::updateZoomLabel()
{
    if (!zoomLabel)
        return;
    // The locale's digits and percent sign (Arabic has its own).
    const QLocale locale;
    zoomLabel->setText(hasPhoto() ? locale.toString(qRound(scale * 100)) + locale.percent()
                                  : QString());
}

void IQImageFrame::zoomAround(const QPoint& viewPos, double factor)
{
    if (!hasPhoto() || !view)
        return;
    const double next = std::clamp(scale * factor, fitScale, 1.0);
    if (next <= fitScale)
        mode = Fit;
    else
        mode = next >= 1.0 ? Max : Custom;
    zoomKeeping(viewPos, next);
    emit zoomChanged();
}

void IQImageFrame::zoomKeeping(const QPoint& viewPos, double next)
{
    // The point of the whole photo under the cursor, in the photo's own pixels.
    const QPointF anchor = view->mapToScene(viewPos) / scale;
    zoomTo(next);
    const QPoint drift = view->mapFromScene(anchor * scale) - viewPos;
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + drift.x());
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + drift.y());
}

bool IQImageFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (!view || watched != view->viewport())
        return QFrame::eventFilter(watched, event);
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // One notch (120 units) is one step of the zoom commands; touchpads send fractions.
        const double notches = wheel->angleDelta().y() / 120.0;
        if (notches != 0.0)
            zoomAround(wheel->position().toPoint(), std::pow(zoomInFactor, notches));
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() != Qt::LeftButton || !hasPhoto())
            return false;
        if (mode == Fit) {
            mode = Actual;
            zoomKeeping(click->pos(), 1.0);
            emit zoomChanged();
        } else {
            zoomFit();
        }
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
