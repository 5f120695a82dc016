// Paging in the photo viewer on vault photos, each figure beside its reference from the same run:
// holding Right through 15 photos of 12 MP, Right to a neighbour after the viewer had time to
// prefetch it, opening a 24 MP photo against a plain decode of the unencrypted file, and the
// peak memory while paging through 24 MP photos. The photos are noise JPEGs made here, stored in
// a vault under a temporary home. Runs offscreen. A figure and its reference are measured a round
// of each in turn and compared by their medians, so a machine shared with other work weighs on
// both alike; waiting for a photo sleeps in the event loop, as the program does.

#include "ProcessMemory.h"

#include "storage/CoreStartup.h"
#include "storage/IQEncryptedFile.h"
#include "viewer/IQFullViewFrame.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

constexpr int holdCount = 15;
constexpr int keyIntervalMs = 33;
constexpr int pagingCount = 12;
constexpr int rounds = 5;

// Coarse colour blocks under per-pixel noise: compresses and decodes like a detailed photo.
QString writeNoisePhoto(const QString& directory, int width, int height, quint32 seed)
{
    QImage photo(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const quint32 noise = random.generate();
            const int base = ((x / 256 + y / 256 + int(seed)) % 4) * 40;
            line[x] = qRgb(base + int(noise & 63), base + int((noise >> 8) & 63),
                           base + int((noise >> 16) & 63));
        }
    }
    const QString path =
        QStringLiteral("%1/noise-%2x%3-%4.jpg").arg(directory).arg(width).arg(height).arg(seed);
    QImageWriter writer(path, "jpeg");
    writer.setQuality(90);
    return writer.write(photo) ? path : QString();
}

// count vault photos stored from the given sources in turn.
QList<std::shared_ptr<IQBaseImageItem>> storePhotos(const QStringList& sources, int count)
{
    QList<std::shared_ptr<IQBaseImageItem>> list;
    for (int i = 0; i < count; ++i) {
        auto photo = IQEncryptedFile::create(sources.at(i % sources.size()));
        if (!photo)
            return {};
        photo->fileDisplayName = QStringLiteral("photo-%1").arg(i);
        list << photo;
    }
    return list;
}

class Viewer
{
public:
    Viewer()
    {
        frame.resize(1400, 900);
        frame.show();
        QApplication::processEvents();
        view = frame.findChild<QGraphicsView*>(QStringLiteral("graphicsView"));
        strip = frame.findChild<QListWidget*>(QStringLiteral("fileListWidget"));
        name = frame.findChild<QLabel*>(QStringLiteral("nameLabel"));
    }

    qint64 shownKey() const
    {
        const QImage* image = frame.image();
        return image && !image->isNull() ? image->cacheKey() : 0;
    }

    // Processes events until the photo named photoName shows in place of the one of key before.
    // Gives the time of the timer when it shows. Between events it sleeps in the event loop, as
    // the program does: a loop spinning here would take one of the two cores from the decoder.
    double waitShown(const QElapsedTimer& timer, const QString& photoName, qint64 before)
    {
        // Wakes the loop now and then for the time limit.
        QTimer tick;
        tick.start(100);
        for (;;) {
            const qint64 key = shownKey();
            if (key != 0 && key != before && name->text() == photoName) {
                view->viewport()->repaint();
                return timer.nsecsElapsed() / 1e6;
            }
            if (timer.elapsed() > 60000)
                return -1;
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }

    // Lets the viewer finish what it started after a photo showed (its prefetches, each started
    // when the one before ends), after ms of processing events.
    void settle(int ms)
    {
        QElapsedTimer timer;
        timer.start();
        waitUntil(timer, ms);
        do {
            QThreadPool::globalInstance()->waitForDone();
            QApplication::processEvents();
        } while (QThreadPool::globalInstance()->activeThreadCount() > 0);
    }

    // Processes events, sleeping between them, until timer reaches ms.
    static void waitUntil(const QElapsedTimer& timer, qint64 ms)
    {
        const qint64 left = ms - timer.elapsed();
        if (left <= 0)
            return;
        QEventLoop loop;
        QTimer::singleShot(int(left), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void press(Qt::Key key) { QTest::keyClick(view, key); }

    IQFullViewFrame frame;
    QGraphicsView* view = nullptr;
    QListWidget* strip = nullptr;
    QLabel* name = nullptr;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds of processor time the whole process (every thread) has used.
double processorMs()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

// Opens list at index in a fresh viewer and gives the milliseconds until it shows; cpu, when
// given, receives the processor time used meanwhile.
double openTime(const QList<std::shared_ptr<IQBaseImageItem>>& list, int index,
                double* cpu = nullptr)
{
    Viewer viewer;
    viewer.settle(0);
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = processorMs();
    viewer.frame.openItems(list, index);
    const double shown = viewer.waitShown(timer, list.at(index)->displayName(), 0);
    if (cpu)
        *cpu = processorMs() - cpuBefore;
    viewer.settle(0);
    return shown;
}

double plainDecodeTime(const QString& path, double* cpu)
{
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = processorMs();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (reader.read().isNull())
        return -1;
    *cpu = processorMs() - cpuBefore;
    return timer.nsecsElapsed() / 1e6;
}

// Holds Right through list from its first photo, a key every 33 ms, and gives the milliseconds
// from the last key until the last photo shows.
double holdTime(const QList<std::shared_ptr<IQBaseImageItem>>& list)
{
    Viewer viewer;
    QElapsedTimer timer;
    timer.start();
    viewer.frame.openItems(list, 0);
    viewer.waitShown(timer, list.first()->displayName(), 0);
    timer.restart();
    for (int i = 1; i < list.size(); ++i) {
        Viewer::waitUntil(timer, qint64(i) * keyIntervalMs);
        viewer.press(Qt::Key_Right);
    }
    const double lastPress = timer.nsecsElapsed() / 1e6;
    const qint64 before = viewer.shownKey();
    const double shown = viewer.waitShown(timer, list.last()->displayName(), before);
    viewer.settle(0);
    return shown - lastPress;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registerResources();
    registerMetaTypes();

    std::printf("Making noise JPEGs of 12 and 24 MP in a temporary vault ...\n");
    std::fflush(stdout);
    const QString sources = home.filePath(QStringLiteral("sources"));
    QDir().mkpath(sources);
    QStringList mid;
    QStringList big;
    for (quint32 seed = 1; seed <= 3; ++seed) {
        mid << writeNoisePhoto(sources, 4000, 3000, seed);
        big << writeNoisePhoto(sources, 6000, 4000, seed + 10);
    }
    if (mid.contains(QString()) || big.contains(QString()))
        return 1;
    const auto midPhotos = storePhotos(mid, holdCount);
    const auto bigPhotos = storePhotos(big, pagingCount);
    if (midPhotos.isEmpty() || bigPhotos.isEmpty())
        return 1;
    std::printf("Viewer 1400 x 900, offscreen; times are medians of %d rounds.\n\n", rounds);

    // One decode time (opening a 12 MP photo in a fresh viewer) and holding Right, a round of
    // each in turn, so both meet the same load of a shared machine.
    std::vector<double> opens;
    std::vector<double> holds;
    for (int round = 0; round < rounds; ++round) {
        opens.push_back(openTime(midPhotos, round));
        holds.push_back(holdTime(midPhotos));
    }
    const double decodeMid = median(opens);
    std::printf("hold Right through %d photos of 12 MP: last photo %.0f ms after the last press "
                "(one decode, opening a 12 MP photo: %.0f ms; target: within one decode)\n",
                holdCount, median(holds), decodeMid);

    // Right after the viewer had time to prefetch the neighbour.
    std::vector<double> steps;
    {
        Viewer viewer;
        QElapsedTimer timer;
        timer.start();
        viewer.frame.openItems(midPhotos, 0);
        viewer.waitShown(timer, midPhotos.first()->displayName(), 0);
        for (int i = 1; i <= 5; ++i) {
            viewer.settle(1500);
            const qint64 before = viewer.shownKey();
            timer.restart();
            viewer.press(Qt::Key_Right);
            steps.push_back(viewer.waitShown(timer, midPhotos.at(i)->displayName(), before));
        }
        viewer.settle(0);
    }
    std::printf("Right to a prefetched 12 MP photo: %.1f ms (target < 30 ms; one decode %.0f ms)\n",
                median(steps), decodeMid);

    // Opening a 24 MP photo against a plain decode of the same unencrypted file, in turn. The
    // processor time beside them tells how much of a difference is work rather than waiting for
    // a core that other programs hold.
    opens.clear();
    std::vector<double> plains;
    std::vector<double> openCpu;
    std::vector<double> plainCpu;
    for (int round = 0; round < rounds; ++round) {
        double cpu = 0;
        opens.push_back(openTime(bigPhotos, round, &cpu));
        openCpu.push_back(cpu);
        plains.push_back(plainDecodeTime(big.at(round % big.size()), &cpu));
        plainCpu.push_back(cpu);
    }
    std::printf("open a 24 MP photo: %.0f ms; plain QImageReader decode of the unencrypted file: "
                "%.0f ms; ratio %.2f (target <= 0.70); processor time, all threads: %.0f against "
                "%.0f ms, ratio %.2f\n",
                median(opens), median(plains), median(opens) / median(plains), median(openCpu),
                median(plainCpu), median(openCpu) / median(plainCpu));

    // Peak memory paging through 24 MP photos, each shown before the next key.
    {
        Viewer viewer;
        viewer.settle(0);
        const double resident = statusMegabytes("VmRSS");
        resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        viewer.frame.openItems(bigPhotos, 0);
        viewer.waitShown(timer, bigPhotos.first()->displayName(), 0);
        for (int i = 1; i < bigPhotos.size(); ++i) {
            const qint64 before = viewer.shownKey();
            viewer.press(Qt::Key_Right);
            viewer.waitShown(timer, bigPhotos.at(i)->displayName(), before);
            viewer.settle(100);
        }
        std::printf("paging through %d photos of 24 MP: peak %.0f MB (resident before %.0f MB; "
                    "target < 250 MB)\n",
                    int(bigPhotos.size()), statusMegabytes("VmHWM"), resident);
    }
    return 0;
}
