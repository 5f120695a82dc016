/*
 * Tests IQImageDisplayController against a QGraphicsView set up like the viewer's. It covers five
 * things: the scroll arithmetic used when scaling, keeping the photo point under the viewport
 * centre while zooming, downscaled pixmap quality against a direct smooth scale, a null image, and
 * panning by mouse events sent straight to the controller's scene. Each view test builds a fresh
 * View, gives the controller a synthetic photo with setImage before any scaling, and reads back
 * scale, pixmap, scene rect and scroll bar values.
 */
#include "support/TestMain.h"

#include "viewer/IQImageDisplayController.h"
#include "viewer/IQImageScene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

namespace {

// A 400 x 300 view configured as the viewer's form configures it.
struct View
{
    // The controller is declared after the view, so the view is already constructed when the
    // controller's constructor receives it.
    QGraphicsView view;
    IQImageDisplayController controller{&view};

    View()
    {
        // With no frame and no scroll bars the viewport is the full 400 x 300, so the page steps
        // are 400 and 300, the figures the centre test relies on.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setMouseTracking(true);
        view.resize(400, 300);
        view.show();
    }
    QScrollBar* horizontal() const { return view.horizontalScrollBar(); }
    QScrollBar* vertical() const { return view.verticalScrollBar(); }
};

// Gradients, hard edges and fine lines, the detail where a poor downscale shows first.
QImage photo(const QSize& size)
{
    // RGB32 is the format the comparison reads scanlines in; the gradient fill covers every pixel,
    // since a new QImage holds no defined content.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, Qt::darkBlue);
    gradient.setColorAt(1, QColor(250, 200, 120));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(QPen(Qt::white, 1));
    for (int x = 0; x < size.width(); x += 7)
        painter.drawLine(x, 0, x + size.height() / 3, size.height());
    painter.setBrush(Qt::red);
    painter.drawEllipse(QRect(QPoint(size.width() / 4, size.height() / 4), size / 3));
    return image;
}

void sendMouse(QGraphicsScene* scene, QEvent::Type type, Qt::MouseButton button,
               const QGraphicsView& view, const QPoint& viewPoint)
{
    QGraphicsSceneMouseEvent event(type);
    event.setButton(button);
    // Buttons are empty on a release, as a real release reports them, so a handler checking held
    // buttons sees the drag end.
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : button);
    // The view point is mapped to both scene and screen coordinates, so whichever one the scene's
    // handlers read names the same place.
    event.setScenePos(view.mapToScene(viewPoint));
    event.setScreenPos(view.viewport()->mapToGlobal(viewPoint));
    // The event goes to the scene directly, not through the view, so the view's own mouse handling
    // plays no part.
    QCoreApplication::sendEvent(scene, &event);
}

} // namespace

class TestImageDisplay : public QObject
{
    Q_OBJECT

private slots:
    void scrollValueAfterScaling_data();
    void scrollValueAfterScaling();
    void scalingKeepsTheCentre();
    void scaledPixmapMatchesScalingThePhoto_data();
    void scaledPixmapMatchesScalingThePhoto();
    void nullImageShowsNothing();
    void dragPans_data();
    void dragPans();
};

void TestImageDisplay::scrollValueAfterScaling_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("pageStep");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("expected");
    // Every row fits (value + pageStep / 2) * factor - pageStep / 2 with the fraction cut toward
    // zero: here (100 + 500) * 2 - 500 = 700; in the last row 300 * 1.2 - 300 falls just short of
    // 60 in doubles.
    QTest::newRow("double") << 100 << 1000 << 2.0 << 700;
    QTest::newRow("unchanged") << 345 << 400 << 1.0 << 345;
    QTest::newRow("half") << 300 << 400 << 0.5 << 50;
    QTest::newRow("fraction dropped") << 333 << 10 << 0.8 << 265;         // 265.4
    QTest::newRow("negative toward zero") << 1 << 100 << 0.9 << -4;       // -4.1
    QTest::newRow("zoom in from the left edge") << 0 << 600 << 1.2 << 59; // 59.99999...
}

void TestImageDisplay::scrollValueAfterScaling()
{
    QFETCH(int, value);
    QFETCH(int, pageStep);
    QFETCH(double, factor);
    QFETCH(int, expected);
    QCOMPARE(IQImageDisplayController::scrollValueAfterScaling(value, pageStep, factor), expected);
}

void TestImageDisplay::scalingKeepsTheCentre()
{
    View v;
    v.controller.setImage(photo(QSize(2000, 1500)));
    v.controller.setScale(0.5);
    // The scene rect follows the pixmap, so scene coordinates are pixmap pixels.
    QCOMPARE(v.controller.currentPixmap().size(), QSize(1000, 750));
    QCOMPARE(v.view.sceneRect(), QRectF(0, 0, 1000, 750));
    v.horizontal()->setValue(200);
    v.vertical()->setValue(100);
    // Dividing by the scale turns the scene point under the viewport centre into a photo pixel,
    // which scaleBy must keep under the centre.
    const QPointF centre = v.view.mapToScene(v.view.viewport()->rect().center()) / 0.5;

    v.controller.scaleBy(1.5);
    QCOMPARE(v.controller.currentScale(), 0.75);
    QCOMPARE(v.controller.currentPixmap().size(), QSize(1500, 1125));
    // Half the page step times (factor - 1) plus value times factor: 200 * 0.5 + 200 * 1.5 = 400
    // across, and 75 + 150 = 225 down.
    QCOMPARE(v.horizontal()->value(), int(0.5 * 400 * 0.5 + 200 * 1.5));
    QCOMPARE(v.vertical()->value(), int(0.5 * 300 * 0.5 + 100 * 1.5));
    const QPointF after = v.view.mapToScene(v.view.viewport()->rect().center()) / 0.75;
    // The tolerance allows for the fraction that truncating the scroll values drops.
    QVERIFY((after - centre).manhattanLength() < 2);
}

void TestImageDisplay::scaledPixmapMatchesScalingThePhoto_data()
{
    QTest::addColumn<QList<double>>("scales");
    // The first scaling of a photo reads it directly; later ones start from a halving once that
    // keeps four pixels per target pixel (below an eighth for one halving).
    QTest::newRow("first scaling") << QList<double>{0.3};
    // At 0.12 the target is 144 x 108 and one halving, 600 x 450, still gives over four pixels per
    // target pixel across; at 0.3 (360 x 270) no halving does.
    QTest::newRow("above an eighth") << QList<double>{0.9, 0.3};
    QTest::newRow("one halving") << QList<double>{0.9, 0.12};
    QTest::newRow("two halvings") << QList<double>{0.9, 0.06};
    QTest::newRow("three halvings") << QList<double>{0.9, 0.03};
    // The final 0.8 is compared with the full photo, so a pixmap built from the small halvings
    // made for 0.03 would fail.
    QTest::newRow("down and up again") << QList<double>{0.9, 0.03, 0.8};
    // At 1.0 the expected image is the photo at its own size.
    QTest::newRow("actual size") << QList<double>{0.3, 1.0};
}

void TestImageDisplay::scaledPixmapMatchesScalingThePhoto()
{
    QFETCH(QList<double>, scales);
    // Odd sizes, so halvings drop a row and a column.
    const QImage image = photo(QSize(1201, 901));
    View v;
    v.controller.setImage(image);
    for (double s : scales)
        v.controller.setScale(s);

    const double s = scales.last();
    // Each side is rounded, e.g. 1201 * 0.3 = 360.3 gives 360 and 901 * 0.3 = 270.3 gives 270.
    const QImage expected = image.scaled(QSize(qRound(1201 * s), qRound(901 * s)),
                                         Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const QImage shown =
        v.controller.currentPixmap().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), expected.size());
    QCOMPARE(v.view.sceneRect(), QRectF(QPointF(0, 0), QSizeF(expected.size())));

    // Averaging the halvings averages the photo: only rounding may differ, and the slight blur
    // of weighing whole blocks at the edges of each target pixel.
    qint64 total = 0;
    int worst = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            // Each colour channel's difference counts on its own toward the total and the worst.
            for (int d : {qRed(a[x]) - qRed(b[x]), qGreen(a[x]) - qGreen(b[x]),
                          qBlue(a[x]) - qBlue(b[x])}) {
                total += qAbs(d);
                worst = qMax(worst, qAbs(d));
            }
        }
    }
    // The mean is per channel, over every pixel.
    const double mean = double(total) / (3.0 * shown.width() * shown.height());
    // Scaling from any halving at least the target size gives a mean of 3 to 8 and a worst of 30 to
    // 60 here.
    QVERIFY2(mean < 1.5 && worst < 12,
             qPrintable(QStringLiteral("mean %1, worst %2").arg(mean).arg(worst)));
}

void TestImageDisplay::nullImageShowsNothing()
{
    View v;
    v.controller.setImage(photo(QSize(800, 600)));
    v.controller.setImage(QImage());
    v.controller.setScale(0.5);
    // After the null image, setScale leaves no pixmap, an empty scene rect and a reported scale of
    // 1.0.
    QVERIFY(v.controller.currentPixmap().isNull());
    QCOMPARE(v.controller.currentScale(), 1.0);
    QCOMPARE(v.view.sceneRect(), QRectF());
    // The view keeps the controller's scene, which still holds one item rather than being cleared
    // or replaced.
    QCOMPARE(v.view.scene(), v.controller.imageScene());
    QCOMPARE(v.controller.imageScene()->items().size(), 1);
}

void TestImageDisplay::dragPans_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("releaseFirst");
    QTest::addColumn<QList<QPoint>>("moves");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");

    // The press is at (200, 150) of the 400 x 300 view; both bars stand at 500.
    const int left = Qt::LeftButton;
    // Each move shifts a bar by 10 against the mouse's direction on that axis, however far it
    // goes: one pixel right and 199 right both give -10, and moving up gives +10.
    QTest::newRow("one pixel right") << left << false << QList<QPoint>{{201, 150}} << -10 << 0;
    QTest::newRow("far up and right") << left << false << QList<QPoint>{{399, 0}} << -10 << 10;
    QTest::newRow("down and left, twice")
        << left << false << QList<QPoint>{{190, 160}, {150, 290}} << 20 << -20;
    // Each move is measured from the previous one, so returning to the press point undoes the
    // first step.
    QTest::newRow("back and forth")
        << left << false << QList<QPoint>{{250, 150}, {200, 150}} << 0 << 0;
    QTest::newRow("no movement") << left << false << QList<QPoint>{{200, 150}} << 0 << 0;
    // Only the left button pans, and nothing pans once the button has been released.
    QTest::newRow("right button") << int(Qt::RightButton) << false << QList<QPoint>{{300, 250}} << 0
                                  << 0;
    QTest::newRow("after release") << left << true << QList<QPoint>{{300, 250}} << 0 << 0;
}

void TestImageDisplay::dragPans()
{
    QFETCH(int, button);
    QFETCH(bool, releaseFirst);
    QFETCH(QList<QPoint>, moves);
    QFETCH(int, dx);
    QFETCH(int, dy);

    View v;
    v.controller.setImage(photo(QSize(2000, 1500)));
    v.horizontal()->setValue(500);
    v.vertical()->setValue(500);
    QGraphicsScene* scene = v.controller.imageScene();
    const auto mouseButton = Qt::MouseButton(button);

    sendMouse(scene, QEvent::GraphicsSceneMousePress, mouseButton, v.view, QPoint(200, 150));
    if (releaseFirst)
        sendMouse(scene, QEvent::GraphicsSceneMouseRelease, mouseButton, v.view, QPoint(200, 150));
    for (const QPoint& point : moves)
        sendMouse(scene, QEvent::GraphicsSceneMouseMove, mouseButton, v.view, point);
    QCOMPARE(v.horizontal()->value(), 500 + dx);
    QCOMPARE(v.vertical()->value(), 500 + dy);
}

LUMENCACHE_TEST_MAIN(TestImageDisplay)
#include "TestImageDisplay.moc"
