/*
 * Checks that a QIcon built on IQThumbnailIconEngine can stand in for the square icon pixmap that
 * IQFileListWidget::iconPixmap makes from the same image. For each thumbnail shape and cell side,
 * a gradient photo is wrapped both ways. The pixmap a caller asks for and the reported size must
 * match exactly. The two icons painted onto transparent canvases are compared more loosely, by
 * mean channel difference and by how many pixels differ in coverage.
 */
#include "support/TestMain.h"

#include "library/IQFileListWidget.h"
#include "library/IQThumbnailIconEngine.h"

#include <QIcon>
#include <QPainter>
#include <QTest>

namespace {

QImage photo(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // A diagonal gradient changes colour along both axes, so a drawing that is shifted or scaled
    // differently changes the colours compared below.
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, Qt::darkCyan);
    gradient.setColorAt(1, QColor(250, 120, 40));
    painter.fillRect(image.rect(), gradient);
    return image;
}

QImage painted(const QIcon& icon, int side)
{
    // Starting fully transparent means any pixel an icon leaves uncovered keeps alpha 0 and shows
    // up in the test's alpha count.
    QImage canvas(side, side, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    icon.paint(&painter, canvas.rect());
    return canvas;
}

// Mean difference per channel between two images of the same size.
double meanDifference(const QImage& a, const QImage& b)
{
    // Sums the absolute difference of all four channels; b is read at a's coordinates, so it must
    // be at least as large as a.
    qint64 total = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            total += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                     std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha());
        }
    }
    // Divides by four channels per pixel: a 120 x 120 canvas gives 57600 values, so the test's
    // mean below 2.0 allows a total under 115200.
    return double(total) / (4.0 * a.width() * a.height());
}

} // namespace

class TestThumbnailIcon : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeTheSquareIcon_data();
    void looksLikeTheSquareIcon();
};

// Landscape, portrait and a thumbnail smaller than the cell, each painted at a 120 and a 72 pixel
// side.
void TestThumbnailIcon::looksLikeTheSquareIcon_data()
{
    QTest::addColumn<QSize>("thumbnail");
    QTest::addColumn<int>("side");
    QTest::newRow("landscape, grid") << QSize(120, 90) << 120;
    QTest::newRow("portrait, grid") << QSize(90, 120) << 120;
    QTest::newRow("small, grid") << QSize(40, 30) << 120;
    QTest::newRow("landscape, strip") << QSize(120, 90) << 72;
    QTest::newRow("small, strip") << QSize(40, 30) << 72;
}

void TestThumbnailIcon::looksLikeTheSquareIcon()
{
    QFETCH(QSize, thumbnail);
    QFETCH(int, side);
    const QImage image = photo(thumbnail);
    // QIcon takes ownership of the engine and deletes it with the last icon that shares it.
    const QIcon compact(new IQThumbnailIconEngine(image));
    const QIcon square(IQFileListWidget::iconPixmap(image));

    // The pixmap a caller asks for is the square icon itself.
    QCOMPARE(compact.pixmap(120, 120).toImage(), square.pixmap(120, 120).toImage());
    // The size each icon reports for a cell must agree, so a layout that asks actualSize places
    // both alike.
    QCOMPARE(compact.actualSize(QSize(side, side)), square.actualSize(QSize(side, side)));
    // Painted into a cell, it covers the same place with the same colours; smooth scaling may
    // blend the outermost pixels a little differently.
    const QImage drawn = painted(compact, side);
    const QImage reference = painted(square, side);
    const double mean = meanDifference(drawn, reference);
    QVERIFY2(mean < 2.0, qPrintable(QString::number(mean)));
    int differing = 0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            differing += drawn.pixelColor(x, y).alpha() != reference.pixelColor(x, y).alpha();
    // Coverage may differ only along edges: at side 120 up to 240 pixels may differ in alpha,
    // about half of the 476 pixels in a one-pixel border.
    QVERIFY2(differing <= 2 * side, qPrintable(QString::number(differing)));
}

LUMENCACHE_TEST_MAIN(TestThumbnailIcon)
#include "TestThumbnailIcon.moc"
