#pragma once

#include <QFrame>
#include <QImage>
#include <QPointer>

#include <memory>

class IQImageDisplayController;
class QAction;
class QDoubleSlider;
class QGraphicsView;
class QLabel;

// Base of the full-size viewer: shows one photo in a view supplied by the subclass and zooms it
// between fitting the view (the lowest zoom) and the photo's own pixel size (the highest, 1.0),
// from the View-menu commands or from a zoom slider. The view and the slider belong to the
// subclass; the frame only steers them.
//
// zoomChanged() is emitted after Zoom In, Zoom Out and Fit In, after every slider move and after
// a resize that forces the fit mode. setImage() and Actual Size emit nothing: their callers set
// the actions themselves (the viewer after each photo, the main window after each command).
//
// The wheel over the view (with or without Ctrl) zooms in or out by one step per notch around
// the point under the cursor, which stays under it; a double-click toggles between the fit and
// the photo's own size, around the point clicked. Both emit zoomChanged(). A zoom label, when
// given, shows the scale as a percentage of the whole photo.
//
// Without a photo the commands still set their mode (the scale stays 1.0, so nothing grows) and
// updateZoomActions() disables all four actions; without a view (no setDisplayView yet) they do
// nothing at all.
class IQImageFrame : public QFrame
{
    Q_OBJECT

public:
    enum ZoomMode
    {
        Fit = 0,    // the photo fits the view; the lowest zoom
        Actual = 1, // exactly 1.0, reached by the Actual Size command or the slider
        Custom = 2, // in between
        Max = 3     // 1.0, reached by zooming in
    };

    explicit IQImageFrame(QWidget* parent = nullptr);
    ~IQImageFrame() override;

    // The scale at which a photo of imageSize fits area: 1.0 if it fits already, otherwise the
    // smaller of the two ratios less 0.001, so a fitted photo stays just inside the area, but never
    // below 0.0001 (an empty area would otherwise give a scale of zero or less).
    static double fitScaleFor(const QSize& imageSize, const QSize& area);

    // Shows image fitted to the view; a null image empties it.
    void setImage(const QImage& image);
    // Shows image, a decode of a photo of fullSize reduced to what the view needs, fitted to the
    // view. Scales and the slider stay relative to the whole photo; once a zoom or a resize needs
    // more pixels than image has, sharperImageWanted() is emitted (once per photo), and
    // setSharperImage() swaps the whole photo in without moving the zoom or the scroll position.
    void setImage(const QImage& image, const QSize& fullSize);
    void setSharperImage(const QImage& image);
    // The size of the whole photo shown (invalid without one).
    QSize photoSize() const;
    // The photo shown, or null before setDisplayView.
    const QImage* image() const;

    void zoomIn();
    void zoomOut();
    void zoomFit();
    void zoomActual();
    // Zooms by factor, clamped between the fit and 1.0, keeping the photo's point under viewPos
    // (in the view's viewport coordinates) in place.
    void zoomAround(const QPoint& viewPos, double factor);

    // The View-menu actions whose enabled state updateZoomActions() sets; any may be null.
    void setZoomActions(QAction* actualSize, QAction* fitIn, QAction* zoomIn, QAction* zoomOut);
    void updateZoomActions();

    ZoomMode zoomMode() const { return mode; }
    double zoomScale() const { return scale; }
    double fitZoomScale() const { return fitScale; }
    IQImageDisplayController* displayController() const { return controller.get(); }

public slots:
    virtual void setDisplayView(QGraphicsView* view);
    virtual void setZoomSlider(QDoubleSlider* slider);
    void setZoomLabel(QLabel* label);

signals:
    void zoomChanged();
    void sharperImageWanted();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onZoomSliderValueChanged(double value);

private:
    bool hasPhoto() const;
    QSize viewSize() const;
    void fitInView();
    // Scales the photo from the current scale to newScale and moves the slider there silently.
    void zoomTo(double newScale);
    void setSliderRange();
    void setSliderValue(double value);
    void updateZoomLabel();
    // Zooms to next, keeping the photo's point under viewPos in place; the mode is the caller's.
    void zoomKeeping(const QPoint& viewPos, double next);
    // Emits sharperImageWanted() when the current scale needs more pixels than are shown.
    void checkSharpness();

    QPointer<QAction> actualSizeAction;
    QPointer<QAction> fitInAction;
    QPointer<QAction> zoomInAction;
    QPointer<QAction> zoomOutAction;
    std::unique_ptr<IQImageDisplayController> controller;
    QPointer<QGraphicsView> view;
    QPointer<QDoubleSlider> slider;
    QPointer<QLabel> zoomLabel;
    ZoomMode mode = Fit;
    double scale = 1.0;
    double fitScale = 1.0;
    bool sharperWanted = false;
};
