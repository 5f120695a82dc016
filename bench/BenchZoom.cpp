// Cost of zooming in the photo viewer: one slider step on a 24 MP photo (each step rescales the
// photo) for a sweep of slider positions from the fit scale to 1.0, and one photo switch
// (setImage of a 12 MP photo, with and without the repaint that shows it). Runs offscreen.

#include "viewer/IQImageFrame.h"
#include "viewer/QDoubleSlider.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Number of slider positions sampled. Position i is first + (last - first) * (i + 1) / 50, so the
// last sample lands exactly on the maximum and the minimum itself is never sampled.
constexpr int sliderSteps = 50;
// Even rounds set photoA and odd rounds photoB, so every setImage replaces a different photo.
constexpr int switchRounds = 8;
// Each figure in the sweep and resize tables keeps the smallest time over this many rounds.
constexpr int rounds = 3;

// Smooth gradients under per-pixel noise, so the photo neither compresses nor scales trivially.
QImage makePhoto(int width, int height, quint32 seed)
{
    QImage photo(width, height, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, width, height);
    sky.setColorAt(0, QColor(30, 60, 140));
    sky.setColorAt(0.5, QColor(220, 170, 90));
    sky.setColorAt(1, QColor(20, 90, 40));
    painter.fillRect(photo.rect(), sky);
    QRadialGradient sun(width * 0.7, height * 0.3, height * 0.4);
    sun.setColorAt(0, QColor(255, 250, 220, 230));
    sun.setColorAt(1, QColor(255, 250, 220, 0));
    painter.fillRect(photo.rect(), sun);
    painter.end();

    // The noise pass runs after the painter has ended, so writing through scanLine changes the
    // finished gradient image.
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 noise = random.generate();
            // Adds six bits of noise at the given shift, less 32, giving an offset of -32 to 31
            // clamped to 0..255. For value 250 and bits 63 it gives 281, clamped to 255.
            const auto jitter = [&](int value, int shift) {
                return std::clamp(value + int((noise >> shift) & 63) - 32, 0, 255);
            };
            const QRgb pixel = line[x];
            line[x] =
                qRgb(jitter(qRed(pixel), 0), jitter(qGreen(pixel), 8), jitter(qBlue(pixel), 16));
        }
    }
    return photo;
}

// Wall time of work in milliseconds, kept fractional by reading nanoseconds.
double milliseconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

// Takes the times by value and sorts the copy. For an even count the median is the upper middle
// element, for example index 4 of 8.
void printSummary(const char* what, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    std::printf("%s: mean %.1f ms, median %.1f ms, min %.1f ms, max %.1f ms\n", what,
                sum / times.size(), times[times.size() / 2], times.front(), times.back());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    IQImageFrame frame;
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new QGraphicsView(&frame);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(view);
    auto* slider = new QDoubleSlider;
    frame.setZoomSlider(slider);
    frame.setDisplayView(view);
    frame.resize(1400, 900);
    frame.show();
    QApplication::processEvents();

    const QImage big = makePhoto(6000, 4000, 1);
    const QImage photoA = makePhoto(4000, 3000, 2);
    const QImage photoB = makePhoto(4000, 3000, 3);
    // What every scaling cost before the halvings were kept: the whole photo at once.
    const QPixmap wholePhoto = QPixmap::fromImage(big);
    // Times a smooth scale of the whole pixmap to the given zoom, for the reference column; the
    // scaled pixmap is thrown away. Scale 0.2 of 6000x4000 gives a target of 1200x800.
    const auto scaleWholePhoto = [&](double scale) {
        const QSize target(qRound(big.width() * scale), qRound(big.height() * scale));
        return milliseconds(
            [&] { wholePhoto.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation); });
    };
    std::printf("The machine is shared: every figure is the best of %d rounds. Second column: "
                "the same scaling done on the whole photo.\n",
                rounds);

    // Starting at 1e9 makes the first round's time always become the minimum.
    double showBig = 1e9;
    std::vector<double> steps(sliderSteps, 1e9);
    std::vector<double> direct(sliderSteps, 1e9);
    std::vector<double> scales(sliderSteps);
    for (int round = 0; round < rounds; ++round) {
        showBig = std::min(showBig, milliseconds([&] { frame.setImage(big); }));
        // A drag moves the slider's int position; every position is one rescale of the photo.
        const int first = slider->QSlider::minimum();
        const int last = slider->QSlider::maximum();
        for (int i = 0; i < sliderSteps; ++i) {
            // The product is computed in qint64 so that a wide slider range times i + 1 cannot
            // overflow int.
            const int position = first + int(qint64(last - first) * (i + 1) / sliderSteps);
            steps[i] =
                std::min(steps[i], milliseconds([&] { slider->setSliderPosition(position); }));
            // The scale the frame reached is recorded and then used to time the whole-photo
            // reference at that same scale.
            scales[i] = frame.zoomScale();
            direct[i] = std::min(direct[i], scaleWholePhoto(scales[i]));
        }
    }
    std::printf("setImage 6000x4000 in a %dx%d view: %.1f ms (fit scale %.4f)\n", view->width(),
                view->height(), showBig, frame.fitZoomScale());
    std::printf("slider sweep from the fit scale to 1.0 (scale: ms per step, ms whole photo)\n");
    for (int i = 0; i < sliderSteps; ++i)
        std::printf("  %.4f: %6.1f %6.1f%s", scales[i], steps[i], direct[i],
                    (i + 1) % 4 == 0 ? "\n" : "");
    std::printf("\n");
    printSummary("slider step", steps);
    printSummary("whole photo", direct);

    // Dragging the window's corner in fit mode: every resize refits the photo.
    const QSize sizes[] = {{1400, 900}, {1200, 750}, {1000, 620},
                           {900, 500},  {800, 450},  {700, 400}};
    std::printf("window resizes in fit mode, 6000x4000 (view: ms per resize, ms whole photo)\n");
    for (const QSize& size : sizes) {
        double resized = 1e9;
        double whole = 1e9;
        for (int round = 0; round < rounds; ++round) {
            // Making the frame 40 px larger and refitting first means the timed resize is always a
            // real size change in fit mode.
            frame.resize(size + QSize(40, 40));
            frame.zoomFit();
            resized = std::min(resized, milliseconds([&] { frame.resize(size); }));
            whole = std::min(whole, scaleWholePhoto(frame.zoomScale()));
        }
        std::printf("  %dx%d (scale %.4f): %6.1f %6.1f\n", size.width(), size.height(),
                    frame.zoomScale(), resized, whole);
    }
    // Returns to the size used by the sweep, so the switch timings also run in the 1400x900 view.
    frame.resize(1400, 900);

    std::vector<double> switches;
    std::vector<double> shown;
    for (int i = 0; i < switchRounds; ++i) {
        const QImage& next = i % 2 ? photoB : photoA;
        switches.push_back(milliseconds([&] { frame.setImage(next); }));
        // repaint paints synchronously, so its time plus the setImage time just recorded is the
        // cost until the new photo is on screen.
        shown.push_back(milliseconds([&] { view->viewport()->repaint(); }) + switches.back());
    }
    printSummary("photo switch, setImage 4000x3000", switches);
    printSummary("photo switch, setImage 4000x3000 + repaint", shown);
    return 0;
}
