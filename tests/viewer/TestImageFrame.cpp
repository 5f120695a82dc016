/*
 * Drives IQImageFrame through a Viewer harness and checks its zoom behaviour: the fit scale, the
 * zoom mode, the scale, the zoom slider and label, the four zoom actions, and the zoomChanged
 * signal. Viewer builds the frame with a borderless view, no scroll bars, a slider, a label and
 * four actions. Its run method replays short command scripts. Each test case sets up a photo and
 * commands through the data tables, then compares the frame's state and the size of the pixmap the
 * display controller holds. The frame's fit scale is derived from the view size, so every case
 * first gets the view to the exact size it asks for.
 */
#include "support/TestMain.h"

#include "viewer/IQImageDisplayController.h"
#include "viewer/IQImageFrame.h"
#include "viewer/QDoubleSlider.h"

#include <QAction>
#include <QApplication>
#include <QGraphicsView>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

namespace {

using Mode = IQImageFrame::ZoomMode;

// A 0 x 0 size gives a null image.
QImage photo(const QSize& size)
{
    // A 0 x 0 size gives a null QImage, and fill then has no pixels to touch, so the null case
    // goes through the same path.
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(90, 140, 200));
    return image;
}

// Parses text such as "800x500" into QSize(800, 500). A missing or non-numeric part becomes 0
// through value() and toInt(), so "0x0" gives the null-photo size.
QSize sizeOf(const QString& text)
{
    const QStringList parts = text.split('x');
    return QSize(parts.value(0).toInt(), parts.value(1).toInt());
}

// A frame whose view fills it, as the viewer's form does, with its slider and the four actions.
struct Viewer
{
    // Declared first, so it is destroyed last. The view, slider and label are its Qt children and
    // are deleted with it.
    IQImageFrame frame;
    QGraphicsView* view = new QGraphicsView(&frame);
    QDoubleSlider* slider = new QDoubleSlider(&frame);
    QLabel* zoomLabel = new QLabel(&frame);
    // These have no parent and are only handed to the frame as pointers.
    QAction actualSize, fitIn, zoomIn, zoomOut;

    explicit Viewer(const QSize& viewSize)
    {
        auto* layout = new QVBoxLayout(&frame);
        // With no margins and no frame shape, the view gets exactly the frame's size, so the fit
        // scale in the tables follows from the size passed in.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        view->setFrameShape(QFrame::NoFrame);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        frame.setZoomSlider(slider);
        frame.setZoomLabel(zoomLabel);
        frame.setDisplayView(view);
        frame.setZoomActions(&actualSize, &fitIn, &zoomIn, &zoomOut);
        frame.resize(viewSize);
        frame.show();
    }

    // Moves the slider as a drag does: through its int position.
    void dragSliderTo(double value)
    {
        // The int conversion truncates toward zero, so the slider may land just below the
        // requested value by up to one step of its resolution.
        slider->setSliderPosition(int(value * QDoubleSlider::factor));
    }

    // Runs space-separated commands: in, out, fit, actual, slider:VALUE, slider:min or
    // show:WIDTHxHEIGHT (setImage with a photo of that size), each optionally repeated as
    // name*count.
    void run(const QString& commands)
    {
        // SkipEmptyParts lets an empty script run nothing and tolerates the trailing space in
        // "show:4000x3000 " + "".
        for (const QString& word : commands.split(' ', Qt::SkipEmptyParts)) {
            const QStringList parts = word.split('*');
            // "in*8" runs zoomIn eight times; "in*" parses an empty count as 0 and runs nothing.
            const int times = parts.size() > 1 ? parts[1].toInt() : 1;
            for (int i = 0; i < times; ++i) {
                const QString& command = parts[0];
                if (command == "in")
                    frame.zoomIn();
                else if (command == "out")
                    frame.zoomOut();
                else if (command == "fit")
                    frame.zoomFit();
                else if (command == "actual")
                    frame.zoomActual();
                else if (command == "slider:min")
                    slider->setSliderPosition(slider->QSlider::minimum());
                else if (command.startsWith("slider:"))
                    dragSliderTo(command.mid(7).toDouble());
                else if (command.startsWith("show:"))
                    frame.setImage(photo(sizeOf(command.mid(5))));
                else
                    qFatal("unknown command %s", qPrintable(command));
            }
        }
    }

    // The point of the whole photo under pos of the view's viewport.
    QPointF photoPointAt(const QPoint& pos) const
    {
        // Dividing the scene point by the zoom scale gives photo pixels. This assumes the scene is
        // laid out in pixels of the photo scaled by zoomScale, as the pixmap size checks elsewhere
        // expect.
        return view->mapToScene(pos) / frame.zoomScale();
    }

    void wheel(const QPoint& pos, int angle, Qt::KeyboardModifiers modifiers)
    {
        // Only the angle delta is set, vertically. By Qt convention 120 is one notch, so 240 is
        // two notches and -600 is five notches out.
        QWheelEvent event(pos, view->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, angle),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        // Sent straight to the viewport and handled synchronously, so the zoom has changed by the
        // time wheel returns.
        QApplication::sendEvent(view->viewport(), &event);
    }

    // Enabled state of Fit In, Actual Size, Zoom In, Zoom Out as four '0'/'1' characters.
    QString actionStates()
    {
        // Refreshes the actions first, so the string reflects the frame's current mode rather than
        // a stale state.
        frame.updateZoomActions();
        QString states;
        // The order is Fit In, Actual Size, Zoom In, Zoom Out, not the order the actions are
        // passed to setZoomActions.
        for (QAction* action : {&fitIn, &actualSize, &zoomIn, &zoomOut})
            states += action->isEnabled() ? '1' : '0';
        return states;
    }
};

} // namespace

class TestImageFrame : public QObject
{
    Q_OBJECT

private slots:
    void fitScale_data();
    void fitScale();
    void zoomCommands_data();
    void zoomCommands();
    void resizing_data();
    void resizing();
    void nullImageClearsTheView();
    void withoutDisplayViewNothingHappens();
    void wheelZoomsAroundTheCursor_data();
    void wheelZoomsAroundTheCursor();
    void zoomLabelShowsThePercentage();
    void doubleClickTogglesFitAndActualSize();
};

void TestImageFrame::fitScale_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<double>("expected");
    // The fit scale sits 0.001 below the limiting ratio. Here 600 / 3000 = 0.2 gives 0.199, and
    // below 1000 / 4000 = 0.25 gives 0.249.
    QTest::newRow("height limits") << QSize(4000, 3000) << QSize(1000, 600) << 0.199;
    QTest::newRow("width limits") << QSize(4000, 1000) << QSize(1000, 600) << 0.249;
    QTest::newRow("fits exactly") << QSize(1000, 600) << QSize(1000, 600) << 1.0;
    // A photo that already fits is shown at 1.0 and never enlarged.
    QTest::newRow("smaller") << QSize(300, 200) << QSize(1000, 600) << 1.0;
    QTest::newRow("one pixel too wide")
        << QSize(1001, 600) << QSize(1000, 600) << 1000.0 / 1001 - 0.001;
    QTest::newRow("null image") << QSize(0, 0) << QSize(1000, 600) << 1.0;
    // An empty or tiny area gives the floor 0.0001 rather than zero or a negative scale.
    QTest::newRow("empty area") << QSize(4000, 3000) << QSize(0, 0) << 0.0001;
    QTest::newRow("area below the margin") << QSize(4000, 3000) << QSize(2, 2) << 0.0001;
}

void TestImageFrame::fitScale()
{
    QFETCH(QSize, image);
    QFETCH(QSize, area);
    QFETCH(double, expected);
    // QCOMPARE on doubles is fuzzy, so 0.199 matches the computed value.
    QCOMPARE(IQImageFrame::fitScaleFor(image, area), expected);
}

void TestImageFrame::zoomCommands_data()
{
    QTest::addColumn<QSize>("photoSize");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("actions"); // Fit In, Actual Size, Zoom In, Zoom Out
    QTest::addColumn<int>("zoomChanges");

    // The view is 1000 x 600, so a 4000 x 3000 photo fits at 0.199. Showing a photo and Actual
    // Size emit no zoomChanged; every other command and every slider move emits one.
    const QSize large(4000, 3000);
    QTest::newRow("shown") << large << "" << int(Mode::Fit) << 0.199 << "0110" << 0;
    // One step multiplies by 1.2: 0.199 * 1.2 = 0.2388.
    QTest::newRow("zoom in") << large << "in" << int(Mode::Custom) << 0.2388 << "1111" << 1;
    QTest::newRow("zoom in 8 times")
        << large << "in*8" << int(Mode::Custom)
        << 0.199 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 * 1.2 << "1111" << 8;
    // The ninth step would reach 0.199 * 1.2^9 ≈ 1.03, so it clamps to 1.0 in Max mode. Zoom In
    // turns off while Actual Size stays on.
    QTest::newRow("zoom in to the top") << large << "in*9" << int(Mode::Max) << 1.0 << "1101" << 9;
    QTest::newRow("zoom in past the top")
        << large << "in*12" << int(Mode::Max) << 1.0 << "1101" << 12;
    QTest::newRow("actual size at the top")
        << large << "in*9 actual" << int(Mode::Actual) << 1.0 << "1011" << 9;
    QTest::newRow("zoom in from actual")
        << large << "actual in" << int(Mode::Max) << 1.0 << "1101" << 1;
    // Zoom Out from the slider at 0.25 is expected to land on 0.2.
    QTest::newRow("zoom out") << large << "slider:0.25 out" << int(Mode::Custom) << 0.2 << "1111"
                              << 2;
    QTest::newRow("zoom out clamps to fit")
        << large << "slider:0.25 out out" << int(Mode::Fit) << 0.199 << "0110" << 3;
    QTest::newRow("fit in") << large << "in in fit" << int(Mode::Fit) << 0.199 << "0110" << 3;
    QTest::newRow("slider in between")
        << large << "slider:0.5" << int(Mode::Custom) << 0.5 << "1111" << 1;
    QTest::newRow("slider at 1.0")
        << large << "slider:1.0" << int(Mode::Actual) << 1.0 << "1011" << 1;
    // Moving the slider to its left end counts as fitting, not as a custom scale.
    QTest::newRow("slider at its left end")
        << large << "in in slider:min" << int(Mode::Fit) << 0.199 << "0110" << 3;

    const QSize small(800, 500);
    QTest::newRow("small shown") << small << "" << int(Mode::Fit) << 1.0 << "0110" << 0;
    // When the photo already fits, the fit scale and the top are both 1.0, so Zoom In only changes
    // the mode to Max.
    QTest::newRow("small zoom in") << small << "in" << int(Mode::Max) << 1.0 << "1101" << 1;
    QTest::newRow("small zoom in, out")
        << small << "in out" << int(Mode::Fit) << 1.0 << "0110" << 2;
    QTest::newRow("small actual size")
        << small << "actual" << int(Mode::Actual) << 1.0 << "1011" << 0;
    // The slider's minimum jumps from 0.199 to 1.0 past its value; the photo that fits is still
    // shown in Fit mode, not taken for a slider move to 1.0 (Actual).
    QTest::newRow("small after a zoomed large photo")
        << small << "show:4000x3000 slider:0.5 show:800x500" << int(Mode::Fit) << 1.0 << "0110"
        << 1;

    // Without a photo the commands set their mode; the scale stays 1.0 and the actions stay off.
    const QSize none(0, 0);
    QTest::newRow("no photo") << none << "" << int(Mode::Fit) << 1.0 << "0000" << 0;
    // The mode still changes and is signalled, but no action turns on.
    QTest::newRow("no photo, zoom in") << none << "in" << int(Mode::Max) << 1.0 << "0000" << 1;
    QTest::newRow("no photo, zoom in, out")
        << none << "in out" << int(Mode::Fit) << 1.0 << "0000" << 2;
    QTest::newRow("no photo, actual size")
        << none << "actual" << int(Mode::Actual) << 1.0 << "0000" << 0;
    QTest::newRow("no photo, actual size, fit in")
        << none << "actual fit" << int(Mode::Fit) << 1.0 << "0000" << 1;
}

void TestImageFrame::zoomCommands()
{
    QFETCH(QSize, photoSize);
    QFETCH(QString, commands);
    QFETCH(int, mode);
    QFETCH(double, scale);
    QFETCH(QString, actions);
    QFETCH(int, zoomChanges);

    Viewer viewer(QSize(1000, 600));
    // The expected fit scales assume the layout gave the view the whole 1000 x 600 frame.
    QCOMPARE(viewer.view->size(), QSize(1000, 600));
    QSignalSpy zoomChanged(&viewer.frame, &IQImageFrame::zoomChanged);
    viewer.frame.setImage(photo(photoSize));
    // Showing a photo never counts as a zoom change, so later counts measure only the commands.
    QCOMPARE(zoomChanged.count(), 0);

    viewer.run(commands);
    QCOMPARE(int(viewer.frame.zoomMode()), mode);
    // The slider's left end lies up to 0.0001 below the fit scale.
    QVERIFY2(qAbs(viewer.frame.zoomScale() - scale) < 1e-4,
             qPrintable(QString::number(viewer.frame.zoomScale(), 'g', 10)));
    QCOMPARE(viewer.actionStates(), actions);
    QCOMPARE(zoomChanged.count(), zoomChanges);

    // The slider shows the scale (truncated to its resolution) and the photo is shown at it,
    // never larger than its own pixels.
    const double sliderValue = viewer.slider->value();
    QVERIFY(sliderValue <= viewer.frame.zoomScale() + 1e-12);
    QVERIFY(viewer.frame.zoomScale() - sliderValue < 1e-4);
    // The expected pixmap is the photo scaled at the given scale, keeping its aspect ratio. A 4000
    // x 3000 photo at 0.199 gives 796 x 597; one pixel of rounding is allowed.
    const QSize expected = photoSize.scaled(
        QSize(qRound(photoSize.width() * scale), qRound(photoSize.height() * scale)),
        Qt::KeepAspectRatio);
    const QSize shown = viewer.frame.displayController()->currentPixmap().size();
    QVERIFY2(qAbs(shown.width() - expected.width()) <= 1 &&
                 qAbs(shown.height() - expected.height()) <= 1,
             qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
    QVERIFY(shown.width() <= photoSize.width() && shown.height() <= photoSize.height());
}

void TestImageFrame::resizing_data()
{
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QSize>("newViewSize");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("sliderMinimum");

    // A 4000 x 3000 photo in a 1000 x 600 view: the fit scale is 0.199.
    QTest::newRow("fit, enlarged: refits")
        << "" << QSize(2000, 1200) << int(Mode::Fit) << 0.399 << 0.399;
    QTest::newRow("fit, shrunk: refits")
        << "" << QSize(500, 300) << int(Mode::Fit) << 0.099 << 0.099;
    QTest::newRow("custom, enlarged below it: kept")
        << "slider:0.5" << QSize(2000, 1200) << int(Mode::Custom) << 0.5 << 0.399;
    // The new fit of 1800 / 3000 minus 0.001 = 0.599 exceeds the custom 0.5, so the frame returns
    // to Fit.
    QTest::newRow("custom, enlarged past it: refits")
        << "slider:0.5" << QSize(3000, 1800) << int(Mode::Fit) << 0.599 << 0.599;
    QTest::newRow("custom, shrunk: kept")
        << "slider:0.5" << QSize(500, 300) << int(Mode::Custom) << 0.5 << 0.099;
    QTest::newRow("max, photo fits now: kept")
        << "in*9" << QSize(5000, 4000) << int(Mode::Max) << 1.0 << 1.0;
    // The slider's minimum reaches 1.0: still the fit mode, so a later shrink refits.
    QTest::newRow("fit, enlarged until the photo fits: refits")
        << "" << QSize(5000, 4000) << int(Mode::Fit) << 1.0 << 1.0;
    QTest::newRow("custom, enlarged until the photo fits: refits")
        << "slider:0.5" << QSize(5000, 4000) << int(Mode::Fit) << 1.0 << 1.0;
}

void TestImageFrame::resizing()
{
    QFETCH(QString, commands);
    QFETCH(QSize, newViewSize);
    QFETCH(int, mode);
    QFETCH(double, scale);
    QFETCH(double, sliderMinimum);

    Viewer viewer(QSize(1000, 600));
    viewer.frame.setImage(photo(QSize(4000, 3000)));
    viewer.run(commands);
    const Mode before = viewer.frame.zoomMode();
    QSignalSpy zoomChanged(&viewer.frame, &IQImageFrame::zoomChanged);

    viewer.frame.resize(newViewSize);
    QCOMPARE(viewer.view->size(), newViewSize);
    QCOMPARE(int(viewer.frame.zoomMode()), mode);
    QVERIFY(qAbs(viewer.frame.zoomScale() - scale) < 1e-9);
    QVERIFY(qAbs(viewer.frame.fitZoomScale() - sliderMinimum) < 1e-9);
    // The slider follows the fit only to its own resolution, and its top stays at 1.0.
    QVERIFY(qAbs(viewer.slider->minimum() - sliderMinimum) < 1e-4);
    QCOMPARE(viewer.slider->maximum(), 1.0);
    // zoomChanged fires only when the mode changes. A refit that keeps Fit mode but changes the
    // scale emits nothing.
    QCOMPARE(zoomChanged.count(), int(before != viewer.frame.zoomMode()));
    const QSize shown = viewer.frame.displayController()->currentPixmap().size();
    // At a scale of 0.399 the shown pixmap is qRound(4000 * 0.399) = 1596 pixels wide.
    QCOMPARE(shown.width(), qRound(4000 * scale));
}

void TestImageFrame::nullImageClearsTheView()
{
    Viewer viewer(QSize(1000, 600));
    viewer.frame.setImage(photo(QSize(4000, 3000)));
    viewer.run("in in");
    QSignalSpy zoomChanged(&viewer.frame, &IQImageFrame::zoomChanged);

    viewer.frame.setImage(QImage());
    QCOMPARE(zoomChanged.count(), 0);
    // With a display view, image() returns a pointer even for a null photo, so callers can tell
    // "cleared" from "no view".
    QVERIFY(viewer.frame.image() && viewer.frame.image()->isNull());
    QCOMPARE(int(viewer.frame.zoomMode()), int(Mode::Fit));
    QCOMPARE(viewer.frame.zoomScale(), 1.0);
    QCOMPARE(viewer.frame.fitZoomScale(), 1.0);
    QCOMPARE(viewer.slider->minimum(), 1.0);
    QCOMPARE(viewer.slider->maximum(), 1.0);
    QVERIFY(viewer.frame.displayController()->currentPixmap().isNull());
    QCOMPARE(viewer.actionStates(), QStringLiteral("0000"));

    // A slider move without a photo is ignored.
    viewer.slider->setRange(0.1, 1.0);
    viewer.dragSliderTo(0.5);
    QCOMPARE(int(viewer.frame.zoomMode()), int(Mode::Fit));
    QCOMPARE(viewer.frame.zoomScale(), 1.0);
    QCOMPARE(zoomChanged.count(), 0);
}

void TestImageFrame::withoutDisplayViewNothingHappens()
{
    IQImageFrame frame;
    QDoubleSlider slider;
    QAction actions[4];
    frame.setZoomSlider(&slider);
    frame.setZoomActions(&actions[0], &actions[1], &actions[2], &actions[3]);
    // Without setDisplayView, image() stays null even after setImage, and the zoom commands leave
    // Fit mode unchanged.
    QCOMPARE(frame.image(), nullptr);

    frame.setImage(photo(QSize(400, 300)));
    frame.zoomIn();
    slider.setValue(0.5);
    frame.resize(300, 200);
    frame.show();
    QCOMPARE(frame.image(), nullptr);
    QCOMPARE(int(frame.zoomMode()), int(Mode::Fit));
    frame.updateZoomActions();
    for (const QAction& action : actions)
        QVERIFY(!action.isEnabled());

    // Actions may also be left unset.
    frame.setZoomActions(nullptr, nullptr, nullptr, nullptr);
    frame.updateZoomActions();
}

void TestImageFrame::wheelZoomsAroundTheCursor_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("angle");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<double>("expected");
    QTest::addColumn<int>("mode");
    // At the fit the photo is centred in the view, where no point can be kept.
    // The view is 400 x 300, the photo 4000 x 3000: the fit is 0.099.
    QTest::newRow("in from the fit, top left")
        << "" << QPoint(20, 20) << 120 << false << 0.099 * 1.2 << int(Mode::Custom);
    QTest::newRow("in, centre") << "slider:0.3" << QPoint(200, 150) << 120 << false << 0.36
                                << int(Mode::Custom);
    QTest::newRow("in, bottom right")
        << "slider:0.3" << QPoint(390, 290) << 240 << false << 0.3 * 1.44 << int(Mode::Custom);
    QTest::newRow("out, top right with Ctrl")
        << "slider:0.5" << QPoint(380, 10) << -120 << true << 0.5 / 1.2 << int(Mode::Custom);
    // Three notches from 0.9 would give about 1.56, so the zoom stops at 1.0 in Max mode.
    QTest::newRow("in stops at 1.0")
        << "slider:0.9" << QPoint(100, 250) << 360 << false << 1.0 << int(Mode::Max);
    // Five notches out from 0.2 fall below 0.099, so the zoom returns to Fit mode and its centred
    // layout.
    QTest::newRow("out stops at the fit")
        << "slider:0.2" << QPoint(50, 100) << -600 << false << 0.099 << int(Mode::Fit);
}

void TestImageFrame::wheelZoomsAroundTheCursor()
{
    QFETCH(QString, before);
    QFETCH(QPoint, pos);
    QFETCH(int, angle);
    QFETCH(bool, ctrl);
    QFETCH(double, expected);
    QFETCH(int, mode);
    Viewer viewer(QSize(400, 300));
    viewer.run("show:4000x3000 " + before);
    const QPointF anchor = viewer.photoPointAt(pos);
    QSignalSpy zoomChanged(&viewer.frame, &IQImageFrame::zoomChanged);

    viewer.wheel(pos, angle, ctrl ? Qt::ControlModifier : Qt::NoModifier);

    QVERIFY(qAbs(viewer.frame.zoomScale() - expected) < 0.001);
    QCOMPARE(int(viewer.frame.zoomMode()), mode);
    // A wheel event of several notches still emits a single zoomChanged.
    QCOMPARE(zoomChanged.count(), 1);
    // In Fit mode the photo is re-centred, so the anchor check does not apply.
    if (mode == int(Mode::Fit))
        return;
    // The scroll bars move in whole pixels of the view: the point stays within one of them.
    const QPointF after = viewer.photoPointAt(pos);
    // 1.5 view pixels expressed in photo pixels; at 0.36 that is about 4.2 photo pixels.
    const double tolerance = 1.5 / viewer.frame.zoomScale();
    QVERIFY2(qAbs(after.x() - anchor.x()) <= tolerance && qAbs(after.y() - anchor.y()) <= tolerance,
             qPrintable(QString("(%1, %2) moved to (%3, %4)")
                            .arg(anchor.x())
                            .arg(anchor.y())
                            .arg(after.x())
                            .arg(after.y())));
}

void TestImageFrame::zoomLabelShowsThePercentage()
{
    Viewer viewer(QSize(400, 300));
    QCOMPARE(viewer.zoomLabel->text(), QString());
    viewer.run("show:4000x3000");
    // The fit scale of 0.099 is shown rounded to 10%.
    QCOMPARE(viewer.zoomLabel->text(), QString("10%"));
    viewer.run("slider:0.5");
    QCOMPARE(viewer.zoomLabel->text(), QString("50%"));
    viewer.run("in");
    QCOMPARE(viewer.zoomLabel->text(), QString("60%"));
    viewer.run("actual");
    QCOMPARE(viewer.zoomLabel->text(), QString("100%"));
    viewer.wheel(QPoint(200, 150), -120, Qt::NoModifier);
    // One notch out from 1.0 gives 1 / 1.2 ≈ 0.833, shown as 83%.
    QCOMPARE(viewer.zoomLabel->text(), QString("83%"));
    viewer.run("fit");
    QCOMPARE(viewer.zoomLabel->text(), QString("10%"));
    viewer.run("show:0x0");
    // A null photo clears the label instead of showing a percentage.
    QCOMPARE(viewer.zoomLabel->text(), QString());
}

void TestImageFrame::doubleClickTogglesFitAndActualSize()
{
    Viewer viewer(QSize(400, 300));
    viewer.run("show:4000x3000");
    QSignalSpy zoomChanged(&viewer.frame, &IQImageFrame::zoomChanged);
    const QPoint pos(300, 80);
    const QPointF anchor = viewer.photoPointAt(pos);

    // The first double click goes from Fit to Actual and keeps the photo point under the cursor.
    // At 1.0, view pixels and photo pixels are the same, so 1.5 is the tolerance.
    QTest::mouseDClick(viewer.view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(int(viewer.frame.zoomMode()), int(Mode::Actual));
    QCOMPARE(viewer.frame.zoomScale(), 1.0);
    QCOMPARE(viewer.zoomLabel->text(), QString("100%"));
    const QPointF after = viewer.photoPointAt(pos);
    QVERIFY(qAbs(after.x() - anchor.x()) <= 1.5 && qAbs(after.y() - anchor.y()) <= 1.5);

    QTest::mouseDClick(viewer.view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QCOMPARE(int(viewer.frame.zoomMode()), int(Mode::Fit));
    QCOMPARE(viewer.frame.zoomScale(), 0.099);
    // Unlike the Actual Size command, both double clicks are signalled.
    QCOMPARE(zoomChanged.count(), 2);
}

LUMENCACHE_TEST_MAIN(TestImageFrame)
#include "TestImageFrame.moc"
