#include "support/ModalDriver.h"
#include "support/TestMain.h"

#include "app/IQAppSettings.h"
#include "library/IQFileListWidget.h"
#include "platform/Platform.h"
#include "security/IQPasswordManager.h"
#include "security/IQSecurityManager.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQImageFileItem.h"
#include "storage/VaultFixtures.h"
#include "viewer/IQFullViewFrame.h"
#include "viewer/IQImageDisplayController.h"
#include "viewer/IQPhotoInfoPanel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFont>
#include <QGraphicsView>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QTranslator>

#include <csignal>
#include <sys/resource.h>

namespace {

// An item whose full image is held back until the test releases it, to order decodes.
class GatedItem : public IQBaseImageItem
{
public:
    GatedItem(const QString& name, const QSize& size) : name(name), size(size) {}
    QImage thumbnail(int, int) override { return QImage(); }
    QString displayName() override { return name; }
    QImage image() override
    {
        gate.acquire();
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        return picture;
    }
    QSemaphore gate;
    QString name;
    QSize size;
};

// An item that counts its decodes and can hold them back until the test releases them.
class CountingItem : public IQBaseImageItem
{
public:
    CountingItem(const QString& name, const QSize& size, bool held)
        : name(name), size(size), held(held)
    {
    }
    QImage thumbnail(int, int) override { return QImage(); }
    QString displayName() override { return name; }
    QImage image() override { return viewImage(QSize(), nullptr, nullptr); }
    QImage viewImage(const QSize&, QSize* fullSize, const std::atomic_bool*) override
    {
        started.ref();
        if (held)
            gate.acquire();
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        if (fullSize)
            *fullSize = size;
        return picture;
    }
    QAtomicInt started;
    QSemaphore gate;
    QString name;
    QSize size;
    bool held;
};

// An item whose decode goes on until it is told to stop (or for a long time), as a large photo's
// would, and then gives nothing, as a stopped decode does.
class StoppableItem : public IQBaseImageItem
{
public:
    explicit StoppableItem(const QString& name) : name(name) {}
    QImage thumbnail(int, int) override { return QImage(); }
    QString displayName() override { return name; }
    QImage viewImage(const QSize&, QSize*, const std::atomic_bool* stop) override
    {
        started.ref();
        QElapsedTimer waited;
        waited.start();
        while (!(stop && stop->load()) && waited.elapsed() < 30000)
            QThread::msleep(1);
        if (stop && stop->load())
            stopped.ref();
        return QImage();
    }
    QAtomicInt started;
    QAtomicInt stopped;
    QString name;
};

QString writePhoto(const QString& name, const QSize& size, const QColor& colour)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    const QString path = QDir::currentPath() + QLatin1Char('/') + name;
    picture.save(path, "PNG");
    return path;
}

// Whether text is the export failure for path, with a reason.
bool tellsCannotWrite(const QString& text, const QString& path)
{
    const QString reason = QStringLiteral("REASON");
    const QString told =
        QObject::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
    const QString before = told.left(told.indexOf(reason));
    return text.startsWith(before) && text.size() > before.size();
}

} // namespace

class TestFullViewFrame : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void opensAtIndexWithNameThenSize();
    void rowChangeAndKeysPage();
    void pagingQuicklyDecodesOnlyTheLatest();
    void prefetchedNeighbourShowsWithoutDecode();
    void decodeNoLongerWantedIsStopped();
    void largePhotoOpensAtViewSizeUntilZoomed();
    void backClearsStripAndView();
    void exportWritesThePhotoShown();
    void exportAtHighLevelAsksFirst();
    void exportSuggestsThePhotosNameAndFormat();
    void exportOnAFullDiskKeepsTheFileItReplaces();
    void backTellsTheFailureOfAnExportStillRunning();
    void entriesThatAreNoPicturesSayWhy_data();
    void entriesThatAreNoPicturesSayWhy();
    void slideshowStepsPausesAndEnds();
    void slideshowDecodesTheFirstPhotoBeforeWrapping();
    void infoPanelTellsThePhotosFacts();
    void infoPanelInArabicAndJapanese_data();
    void infoPanelInArabicAndJapanese();

private:
    template <typename T>
    T* child(IQFullViewFrame& frame, const char* name)
    {
        return frame.findChild<T*>(QLatin1String(name));
    }
    QList<std::shared_ptr<IQBaseImageItem>> photos(int count);

    std::unique_ptr<QTemporaryDir> saveFolder;
};

void TestFullViewFrame::init()
{
    gSecurityManager->securityLevel = 0;
    // The save dialog starts in an empty folder: a file there of the suggested name would be
    // selected in the dialog's list, whatever name a test types.
    saveFolder = std::make_unique<QTemporaryDir>();
    gAppSettings->setLastSaveDir(saveFolder->path());
}

QList<std::shared_ptr<IQBaseImageItem>> TestFullViewFrame::photos(int count)
{
    QList<std::shared_ptr<IQBaseImageItem>> list;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("photo%1.png").arg(i, 2, 10, QLatin1Char('0'));
        list << std::make_shared<IQImageFileItem>(
            writePhoto(name, QSize(40 + i, 30 + i), QColor::fromHsv(i * 15, 200, 200)));
    }
    return list;
}

void TestFullViewFrame::opensAtIndexWithNameThenSize()
{
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.openItems(photos(20), 4);

    auto* strip = child<IQFileListWidget>(frame, "fileListWidget");
    QCOMPARE(strip->count(), 20);
    QCOMPARE(strip->currentRow(), 4);
    QCOMPARE(strip->hideNames, 1);
    // The name shows at once; the size follows the decode.
    QCOMPARE(child<QLabel>(frame, "nameLabel")->text(), QStringLiteral("photo04.png"));
    QTRY_COMPARE(child<QLabel>(frame, "sizeLabel")->text(), QStringLiteral("44 x 34 IDS_PIX"));
    QVERIFY(frame.image() && frame.image()->size() == QSize(44, 34));
}

void TestFullViewFrame::rowChangeAndKeysPage()
{
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.openItems(photos(5), 0);
    auto* strip = child<IQFileListWidget>(frame, "fileListWidget");
    auto* name = child<QLabel>(frame, "nameLabel");

    strip->setCurrentRow(2);
    QCOMPARE(name->text(), QStringLiteral("photo02.png"));
    QTRY_COMPARE(frame.image()->size(), QSize(42, 32));

    QWidget* view = child<QGraphicsView>(frame, "graphicsView");
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(strip->currentRow(), 3);
    QTest::keyClick(view, Qt::Key_End);
    QCOMPARE(strip->currentRow(), 4);
    QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(strip->currentRow(), 4);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(strip->currentRow(), 0);
    QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(strip->currentRow(), 0);

    QSignalSpy back(&frame, &IQFullViewFrame::browserFinished);
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(back.count(), 1);
}

void TestFullViewFrame::pagingQuicklyDecodesOnlyTheLatest()
{
    QList<std::shared_ptr<CountingItem>> items;
    IQItemList list;
    for (int i = 0; i < 10; ++i) {
        // The first photo is still decoding while the user pages on; the one paged to is held
        // too, to look at the frame before it shows.
        items << std::make_shared<CountingItem>(QStringLiteral("p%1").arg(i), QSize(40 + i, 30),
                                                i == 0 || i == 8);
        list << items.last();
    }
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    // Keys reach the frame's shortcuts only in the active window.
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.openItems(list, 0);
    QTRY_COMPARE(items[0]->started.loadAcquire(), 1);
    QWidget* view = child<QGraphicsView>(frame, "graphicsView");
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(view, Qt::Key_Right);
    QCOMPARE(child<QLabel>(frame, "nameLabel")->text(), QStringLiteral("p8"));

    // The first photo's decode ends after the user left it: it is not shown, and the photo
    // paged to is decoded next, with none of the photos passed on the way.
    items[0]->gate.release();
    QTRY_COMPARE(items[8]->started.loadAcquire(), 1);
    QCoreApplication::processEvents();
    QVERIFY(frame.image()->isNull());
    QVERIFY(child<QLabel>(frame, "sizeLabel")->text().isEmpty());
    for (int i = 1; i < 8; ++i)
        QCOMPARE(items[i]->started.loadAcquire(), 0);

    items[8]->gate.release();
    QTRY_COMPARE(child<QLabel>(frame, "sizeLabel")->text(), QStringLiteral("48 x 30 IDS_PIX"));
    QCOMPARE(frame.image()->size(), QSize(48, 30));
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    for (int i = 1; i < 7; ++i)
        QCOMPARE(items[i]->started.loadAcquire(), 0);
}

void TestFullViewFrame::prefetchedNeighbourShowsWithoutDecode()
{
    QList<std::shared_ptr<CountingItem>> items;
    IQItemList list;
    for (int i = 0; i < 4; ++i) {
        items << std::make_shared<CountingItem>(QStringLiteral("n%1").arg(i), QSize(50, 20 + i),
                                                false);
        list << items.last();
    }
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    // Keys reach the frame's shortcuts only in the active window.
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.openItems(list, 1);
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());
    // Once the photo shows, both neighbours are decoded ahead, and nothing further.
    QTRY_COMPARE(items[2]->started.loadAcquire(), 1);
    QTRY_COMPARE(items[0]->started.loadAcquire(), 1);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(items[3]->started.loadAcquire(), 0);

    // Right shows the next photo at once, without waiting for the event loop or a decode.
    QTest::keyClick(child<QGraphicsView>(frame, "graphicsView"), Qt::Key_Right);
    QCOMPARE(frame.image()->size(), QSize(50, 22));
    QCOMPARE(child<QLabel>(frame, "sizeLabel")->text(), QStringLiteral("50 x 22 IDS_PIX"));
    QCOMPARE(items[2]->started.loadAcquire(), 1);
    QTest::keyClick(child<QGraphicsView>(frame, "graphicsView"), Qt::Key_Left);
    QCOMPARE(frame.image()->size(), QSize(50, 21));
    QCOMPARE(items[1]->started.loadAcquire(), 1);
}

void TestFullViewFrame::decodeNoLongerWantedIsStopped()
{
    auto slow = std::make_shared<StoppableItem>(QStringLiteral("slow"));
    auto next = std::make_shared<CountingItem>(QStringLiteral("next"), QSize(60, 40), false);
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.openItems(IQItemList{slow, next}, 0);
    QTRY_COMPARE(slow->started.loadAcquire(), 1);

    // Paging on stops the decode of the photo left, so the next one starts at once and shows;
    // the stopped decode shows nothing, not even the message for a photo that cannot be shown.
    QTest::keyClick(child<QGraphicsView>(frame, "graphicsView"), Qt::Key_Right);
    QTRY_COMPARE(slow->stopped.loadAcquire(), 1);
    QTRY_COMPARE(child<QLabel>(frame, "sizeLabel")->text(), QStringLiteral("60 x 40 IDS_PIX"));
    QCOMPARE(frame.image()->size(), QSize(60, 40));
    QVERIFY(child<QLabel>(frame, "messageLabel")->isHidden());

    // Going back to the library stops a decode still running too.
    frame.openItems(IQItemList{slow}, 0);
    QTRY_COMPARE(slow->started.loadAcquire(), 2);
    child<QPushButton>(frame, "backButn")->click();
    QTRY_COMPARE(slow->stopped.loadAcquire(), 2);
    QThreadPool::globalInstance()->waitForDone();
}

void TestFullViewFrame::largePhotoOpensAtViewSizeUntilZoomed()
{
    // Stored sideways (EXIF orientation 6): shown upright, 2000 x 3000.
    QImage sideways(3000, 2000, QImage::Format_RGB32);
    sideways.fill(Qt::darkYellow);
    QImageWriter jpeg(QDir::currentPath() + QStringLiteral("/large.jpg"), "jpeg");
    jpeg.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(jpeg.write(sideways));

    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QSignalSpy sharper(&frame, &IQImageFrame::sharperImageWanted);
    frame.openItems(IQItemList{std::make_shared<IQImageFileItem>(jpeg.fileName())}, 0);
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());
    QTRY_COMPARE(child<QLabel>(frame, "sizeLabel")->text(), QStringLiteral("2000 x 3000 IDS_PIX"));

    // Decoded at the fewest eighths that still cover the photo fitted into the window (400 x 600):
    // a quarter, upright, while the zoom counts in whole-photo pixels.
    const QSize decoded = frame.image()->size();
    QCOMPARE(decoded, QSize(500, 750));
    QCOMPARE(frame.photoSize(), QSize(2000, 3000));
    QCOMPARE(sharper.count(), 0);

    // Zooming past the decode brings the whole photo, at the same zoom and on-screen size.
    while (sharper.isEmpty() && frame.zoomMode() != IQImageFrame::Max)
        frame.zoomIn();
    const double scale = frame.zoomScale();
    const QSize onScreen = frame.displayController()->currentPixmap().size();
    QCOMPARE(sharper.count(), 1);
    QVERIFY(onScreen.height() > decoded.height());
    QTRY_COMPARE(frame.image()->size(), QSize(2000, 3000));
    QCOMPARE(frame.zoomScale(), scale);
    QCOMPARE(frame.displayController()->currentPixmap().size(), onScreen);
    QCOMPARE(frame.zoomMode(), IQImageFrame::Custom);
}

void TestFullViewFrame::backClearsStripAndView()
{
    auto held = std::make_shared<GatedItem>(QStringLiteral("held"), QSize(50, 50));
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.openItems(photos(3), 1);
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());

    // A decode still running when the user goes back never shows up afterwards.
    frame.openItems(IQItemList{held}, 0);
    QSignalSpy back(&frame, &IQFullViewFrame::browserFinished);
    child<QPushButton>(frame, "backButn")->click();
    QCOMPARE(back.count(), 1);
    QCOMPARE(back.first().first().value<QFrame*>(), static_cast<QFrame*>(&frame));
    QCOMPARE(child<IQFileListWidget>(frame, "fileListWidget")->count(), 0);
    QVERIFY(frame.image()->isNull());
    held->gate.release();
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QVERIFY(frame.image()->isNull());

    frame.openItems(photos(2), 1);
    QCOMPARE(child<IQFileListWidget>(frame, "fileListWidget")->count(), 2);
}

void TestFullViewFrame::exportWritesThePhotoShown()
{
    // A photo stored sideways (EXIF orientation 6) is exported as it is shown: upright, and
    // whole, although the view holds a copy reduced to the window.
    QImage sideways(3000, 1000, QImage::Format_RGB32);
    sideways.fill(Qt::red);
    QImageWriter jpeg(QDir::currentPath() + QStringLiteral("/sideways.jpg"), "jpeg");
    jpeg.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(jpeg.write(sideways));

    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.openItems(IQItemList{std::make_shared<IQImageFileItem>(jpeg.fileName())}, 0);
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());
    QVERIFY(frame.image()->height() < 3000);
    QCOMPARE(frame.image()->width() * 3, frame.image()->height());

    const QString target = QDir::currentPath() + QStringLiteral("/out/shown.png");
    QDir().mkpath(QFileInfo(target).path());
    ModalDriver driver;
    QString preselected;
    driver.armFor<QFileDialog>([&](QWidget* modal) {
        auto* dialog = static_cast<QFileDialog*>(modal);
        preselected = dialog->selectedNameFilter();
        // Typed as a person would: the whole path into the name field.
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(target);
        // QFileDialog hides accept(); through QDialog it still runs its own.
        static_cast<QDialog*>(dialog)->accept();
    });
    child<QPushButton>(frame, "exportButn")->click();
    QVERIFY(driver.answered());
    // The photo's own format is offered; the typed name decides.
    QCOMPARE(preselected, QStringLiteral("JPEG Image (*.jpeg *.jpg)"));
    QCOMPARE(gAppSettings->lastSaveDir(), QFileInfo(target).path());
    // Written off the interface thread, and only ever complete under its name.
    QTRY_VERIFY(QFileInfo::exists(target));
    QCOMPARE(QImageReader(target).size(), QSize(1000, 3000));
    QCOMPARE(QImageReader::imageFormat(target), QByteArray("png"));
}

void TestFullViewFrame::exportAtHighLevelAsksFirst()
{
    gSecurityManager->securityLevel = 1;
    gPasswordManager->setCredentials(currentUserName(), QStringLiteral("secret-words"));
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.openItems(photos(1), 0);
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());

    // Cancel is a cancel: no message, and no save dialog follows.
    ModalDriver prompt;
    prompt.armInputDialog(QStringLiteral("secret-words"), false);
    ModalDriver warning;
    warning.armMessageBox();
    ModalDriver saveDialog;
    saveDialog.armFor<QFileDialog>([](QWidget* modal) { modal->close(); });
    child<QPushButton>(frame, "exportButn")->click();
    QVERIFY(prompt.answered());
    QVERIFY(!warning.answered());
    QVERIFY(!saveDialog.answered());

    // Compared exactly as typed: with a blank after it, the password is wrong.
    prompt.armInputDialog(QStringLiteral("secret-words "));
    child<QPushButton>(frame, "exportButn")->click();
    QCOMPARE(prompt.answers(), 2);
    QVERIFY(warning.answered());
    QCOMPARE(warning.lastText, IQFullViewFrame::tr("IDS_PASSWORD_INCORRECT"));
    QVERIFY(!saveDialog.answered());
}

void TestFullViewFrame::exportSuggestsThePhotosNameAndFormat()
{
    // A JPEG of the vault: the dialog suggests its name with the JPEG filter, and it stays JPEG.
    const QString source = QDir::currentPath() + QStringLiteral("/holiday.jpg");
    QVERIFY(QImage(writePhoto(QStringLiteral("holiday.png"), QSize(64, 48), Qt::blue))
                .save(source, "JPEG"));
    const auto photo = IQEncryptedFile::create(source);
    QVERIFY(photo);
    QCOMPARE(photo->fileUTI, QStringLiteral("jpeg"));
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.openItems(IQItemList{photo}, 0);
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());
    ModalDriver driver;
    QString suggested;
    QString filter;
    driver.armFor<QFileDialog>([&](QWidget* modal) {
        auto* dialog = static_cast<QFileDialog*>(modal);
        suggested = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        filter = dialog->selectedNameFilter();
        // Accepting without a name would leave the dialog open.
        if (suggested.isEmpty())
            dialog->reject();
        else
            static_cast<QDialog*>(dialog)->accept();
    });
    child<QPushButton>(frame, "exportButn")->click();
    QVERIFY(driver.answered());
    QCOMPARE(suggested, QStringLiteral("holiday.jpg"));
    QCOMPARE(filter, QStringLiteral("JPEG Image (*.jpeg *.jpg)"));
    const QString written = saveFolder->filePath(QStringLiteral("holiday.jpg"));
    QTRY_VERIFY(QFileInfo::exists(written));
    QCOMPARE(QImageReader::imageFormat(written), QByteArray("jpeg"));
    QCOMPARE(QImageReader(written).size(), QSize(64, 48));
}

void TestFullViewFrame::exportOnAFullDiskKeepsTheFileItReplaces()
{
    // Noise does not compress: its PNG is far larger than files may grow below.
    QImage noise(300, 300, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            line[x] = 0xff000000u | (QRandomGenerator::global()->generate() & 0xffffffu);
    }
    const QString picture = QDir::currentPath() + QStringLiteral("/noise.bmp");
    QVERIFY(noise.save(picture, "BMP"));
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("keep.png"));
    const QByteArray before = fixtures::encode(noise.copy(0, 0, 16, 16), "png");
    QVERIFY(fixtures::writeFile(target, before));

    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.openItems(IQItemList{std::make_shared<IQImageFileItem>(picture)}, 0);
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());

    // The dialog asks before replacing; the failure is told when it is known.
    ModalDriver dialog;
    dialog.armFor<QFileDialog>([&](QWidget* modal) {
        modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(target);
        static_cast<QDialog*>(modal)->accept();
    });
    ModalDriver boxes;
    QStringList texts;
    ModalDriver::Answer answer = [&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        texts.append(box->text());
        if (QAbstractButton* replace = box->button(QMessageBox::Yes)) {
            replace->click();
            boxes.armFor<QMessageBox>(answer);
        } else {
            box->button(QMessageBox::Ok)->click();
        }
    };
    boxes.armFor<QMessageBox>(answer);

    // Files may grow to 64 KiB: the new file stops part-way, as on a full disk.
    rlimit saved = {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    child<QPushButton>(frame, "exportButn")->click();
    QTRY_COMPARE(boxes.answers(), 2);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(dialog.answered());
    QVERIFY2(tellsCannotWrite(texts.last(), target), qPrintable(texts.last()));
    QCOMPARE(fixtures::readFile(target), before);
    // No temporary file is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList(QStringLiteral("keep.png")));
}

void TestFullViewFrame::backTellsTheFailureOfAnExportStillRunning()
{
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.openItems(photos(1), 0);
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());
    // A plain file where the folder should be: the write fails.
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath(QStringLiteral("plain"));
    QVERIFY(fixtures::writeFile(notAFolder, "plain"));
    const QString target = notAFolder + QStringLiteral("/photo.png");

    ModalDriver dialog;
    dialog.armFor<QFileDialog>([&](QWidget* modal) {
        modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(target);
        static_cast<QDialog*>(modal)->accept();
    });
    child<QPushButton>(frame, "exportButn")->click();
    QVERIFY(dialog.answered());

    // Back right away: the failure is told before the frame makes way for the library.
    ModalDriver failure;
    failure.armMessageBox();
    QSignalSpy back(&frame, &IQFullViewFrame::browserFinished);
    connect(&frame, &IQFullViewFrame::browserFinished, this, [&] { QVERIFY(failure.answered()); });
    child<QPushButton>(frame, "backButn")->click();
    QCOMPARE(back.count(), 1);
    QVERIFY(failure.answered());
    QVERIFY2(tellsCannotWrite(failure.lastText, target), qPrintable(failure.lastText));
    QVERIFY(!QFileInfo::exists(target));
}

void TestFullViewFrame::entriesThatAreNoPicturesSayWhy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("inVault");
    QTest::newRow("text file in the vault")
        << "notes.txt" << QByteArray("Shopping list\n- film\n- batteries\n") << true;
    QTest::newRow("damaged picture")
        << "damaged.png" << (QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x')) << false;
    QTest::newRow("picture too large to open")
        << "huge.png" << fixtures::blackPng(16000, 16000) << true;
}

void TestFullViewFrame::entriesThatAreNoPicturesSayWhy()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, inVault);
    const QString path = QDir::currentPath() + QLatin1Char('/') + name;
    QVERIFY(fixtures::writeFile(path, bytes));
    std::shared_ptr<IQBaseImageItem> entry;
    if (inVault)
        entry = IQEncryptedFile::create(path);
    else
        entry = std::make_shared<IQImageFileItem>(path);
    QVERIFY(entry);

    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.openItems(IQItemList{entry, photos(1).first()}, 0);
    auto* message = child<QLabel>(frame, "messageLabel");
    QTRY_VERIFY(message->isVisible());
    QCOMPARE(message->text(), QCoreApplication::translate("IQFullViewFrame", "IDS_CANNOT_SHOW"));
    QCOMPARE(child<QLabel>(frame, "nameLabel")->text(), name);
    QVERIFY(frame.image()->isNull());
    QCOMPARE(child<QLabel>(frame, "sizeLabel")->text(), QString());
    // It stands where the picture would be.
    QCOMPARE(message->geometry(), child<QGraphicsView>(frame, "graphicsView")->geometry());

    // A picture next to it shows as usual, without the message.
    child<IQFileListWidget>(frame, "fileListWidget")->setCurrentRow(1);
    QTRY_VERIFY(!frame.image()->isNull());
    QVERIFY(!message->isVisible());
}

void TestFullViewFrame::slideshowStepsPausesAndEnds()
{
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    frame.openItems(photos(3), 1);
    auto* strip = child<IQFileListWidget>(frame, "fileListWidget");
    QWidget* view = child<QGraphicsView>(frame, "graphicsView");
    view->setFocus();
    // Space means nothing without a slideshow.
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(!frame.isSlideshowRunning() && !frame.isSlideshowPaused());

    frame.setFullScreen(true);
    // The timer drives the steps: a short interval moves on by itself.
    frame.startSlideshow(1);
    QVERIFY(frame.isSlideshowRunning());
    QTRY_COMPARE(strip->currentRow(), 2);
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(frame.isSlideshowPaused());
    // Each step goes on to the next photo, from the last to the first.
    const int row = strip->currentRow();
    frame.showNextSlide();
    QCOMPARE(strip->currentRow(), (row + 1) % 3);
    frame.setSlideshowInterval(60000);
    QTest::keyClick(view, Qt::Key_Space);
    QVERIFY(frame.isSlideshowRunning() && !frame.isSlideshowPaused());

    QSignalSpy leave(&frame, &IQFullViewFrame::fullScreenLeaveRequested);
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(leave.count(), 1);
    frame.stopSlideshow();
    QVERIFY(!frame.isSlideshowRunning());
}

void TestFullViewFrame::slideshowDecodesTheFirstPhotoBeforeWrapping()
{
    QList<std::shared_ptr<CountingItem>> items;
    IQItemList list;
    for (int i = 0; i < 4; ++i) {
        items << std::make_shared<CountingItem>(QStringLiteral("s%1").arg(i), QSize(60, 20 + i),
                                                false);
        list << items.last();
    }
    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.openItems(list, 3);
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());
    QTRY_COMPARE(items[2]->started.loadAcquire(), 1);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(items[0]->started.loadAcquire(), 0);

    // The last photo shows: the first is due next and is decoded ahead.
    frame.startSlideshow(60000);
    QTRY_COMPARE(items[0]->started.loadAcquire(), 1);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    frame.showNextSlide();
    QCOMPARE(frame.image()->size(), QSize(60, 20));
    QCOMPARE(items[0]->started.loadAcquire(), 1);
    frame.stopSlideshow();
}

void TestFullViewFrame::infoPanelTellsThePhotosFacts()
{
    auto photo = IQEncryptedFile::create(writePhoto("beach.png", QSize(64, 48), Qt::yellow));
    QVERIFY(photo);
    photo->fileDisplayName = QStringLiteral("beach.png");
    photo->fileModificationDate = QDateTime(QDate(2024, 7, 14), QTime(18, 30));
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    QVERIFY(catalogue->insertFiles({photo}));
    QList<int> albumIds;
    for (const char* name : {"Holidays", "Work", "Family"}) {
        QVERIFY(catalogue->insertAlbum(QString::fromLatin1(name)));
        albumIds << catalogue->albumByName(QString::fromLatin1(name))->id;
    }
    QVERIFY(catalogue->addFilesToAlbum({photo}, albumIds[0]));
    QVERIFY(catalogue->addFilesToAlbum({photo}, albumIds[2]));

    IQFullViewFrame frame;
    frame.resize(900, 600);
    frame.show();
    frame.openItems({photo}, 0);
    auto value = [&](const char* name) { return child<QLabel>(frame, name); };
    QVERIFY(!frame.isInfoPanelVisible() && !value("nameValue")->isVisible());
    frame.setInfoPanelVisible(true);
    QVERIFY(value("nameValue")->isVisible());
    QCOMPARE(value("nameCaption")->text(),
             QCoreApplication::translate("IQPhotoInfoPanel", "IDS_INFO_NAME"));
    QCOMPARE(value("nameValue")->text(), QStringLiteral("beach.png"));
    QCOMPARE(value("sizeValue")->text(),
             QCoreApplication::translate("IQPhotoInfoPanel", "IDS_INFO_BYTES")
                 .arg(QLocale().toString(photo->fileSize)));
    QVERIFY(photo->fileSize > 0);
    QCOMPARE(value("dateValue")->text(),
             QLocale().toString(photo->fileModificationDate, QLocale::ShortFormat));
    QCOMPARE(value("albumsValue")->text(), QStringLiteral("Holidays\nFamily"));
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());
    QCOMPARE(value("dimensionsValue")->text(), QStringLiteral("64 x 48 IDS_PIX"));
    // A picture without EXIF: no date taken, no camera.
    QCOMPARE(value("dateTakenValue")->text(), QStringLiteral("\u2013"));
    QCOMPARE(value("cameraValue")->text(), QStringLiteral("\u2013"));
    QCOMPARE(value("dateTakenCaption")->text(),
             QCoreApplication::translate("IQPhotoInfoPanel", "IDS_INFO_DATE_TAKEN"));
    QCOMPARE(value("cameraCaption")->text(),
             QCoreApplication::translate("IQPhotoInfoPanel", "IDS_INFO_CAMERA"));

    // Facts read in the background arrive for the photo shown (a fresh object of the same id).
    auto read = std::make_shared<IQEncryptedFile>();
    read->id = photo->id;
    read->facts.read = true;
    read->facts.dateTaken = QDateTime(QDate(2019, 7, 14), QTime(18, 30, 5));
    read->facts.camera = QStringLiteral("<b>Canon</b> EOS 80D");
    read->facts.width = 6000;
    read->facts.height = 4000;
    frame.updateFacts({read});
    QCOMPARE(value("dateTakenValue")->text(),
             QLocale().toString(read->facts.dateTaken, QLocale::ShortFormat));
    // Text from the picture is shown as it is, never as markup.
    QCOMPARE(value("cameraValue")->text(), read->facts.camera);
    QCOMPARE(value("cameraValue")->textFormat(), Qt::PlainText);
    // The decoded size stands; the facts' size shows until a photo is decoded.
    QCOMPARE(value("dimensionsValue")->text(), QStringLiteral("64 x 48 IDS_PIX"));
    IQPhotoInfoPanel* panel = frame.findChild<IQPhotoInfoPanel*>();
    QVERIFY(panel);
    panel->showPhoto(photo);
    QCOMPARE(value("dimensionsValue")->text(), QStringLiteral("6000 x 4000 IDS_PIX"));

    // Full screen hides the panel until it ends.
    frame.setFullScreen(true);
    QVERIFY(!value("nameValue")->isVisible());
    frame.setFullScreen(false);
    QVERIFY(value("nameValue")->isVisible());
    frame.setInfoPanelVisible(false);
    QVERIFY(!value("nameValue")->isVisible());

    QVERIFY(catalogue->deleteAlbums(albumIds));
    QVERIFY(catalogue->deleteFiles({photo}));
}

void TestFullViewFrame::infoPanelInArabicAndJapanese_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    QTest::newRow("Arabic") << int(QLocale::Arabic) << int(QLocale::Egypt);
    QTest::newRow("Japanese") << int(QLocale::Japanese) << int(QLocale::Japan);
}

void TestFullViewFrame::infoPanelInArabicAndJapanese()
{
    QFETCH(int, language);
    QFETCH(int, country);
    // The program's own catalogue, which lays Arabic out right to left.
    const QLocale locale{QLocale::Language(language), QLocale::Country(country)};
    const QLocale previous;
    QTranslator catalogue;
    QVERIFY(catalogue.load(catalogueName(locale.language())));
    const QFont previousFont = QApplication::font();
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&catalogue);
        QLocale::setDefault(previous);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QApplication::setFont(previousFont);
    });
    // The program's font.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QLocale::setDefault(locale);
    QCoreApplication::installTranslator(&catalogue);
    const bool rightToLeft = language == QLocale::Arabic;
    QTRY_COMPARE(QGuiApplication::layoutDirection(),
                 rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    auto photo = IQEncryptedFile::create(writePhoto("beach.png", QSize(64, 48), Qt::yellow));
    QVERIFY(photo);
    photo->facts.width = 6000;
    photo->facts.height = 4000;
    IQDatabaseMgr* catalogued = IQDatabaseMgr::instance();
    QVERIFY(catalogued->insertFiles({photo}));
    QVERIFY(catalogued->insertAlbum(QStringLiteral("Holidays")));
    const int album = catalogued->albumByName(QStringLiteral("Holidays"))->id;
    QVERIFY(catalogued->addFilesToAlbum({photo}, album));
    const auto forget = qScopeGuard([&] {
        catalogued->deleteAlbums({album});
        catalogued->deleteFiles({photo});
    });
    IQFullViewFrame frame;
    frame.resize(1171, 600);
    frame.show();
    frame.openItems({photo}, 0);
    frame.setInfoPanelVisible(true);
    QTRY_VERIFY(frame.image() && !frame.image()->isNull());

    // Lines that begin with a number follow the interface's direction; the size under the photo
    // keeps its plain digits, the panel's are the locale's, without separators of thousands.
    const QString mark = rightToLeft ? QString(QChar(0x200F)) : QString();
    QCOMPARE(child<QLabel>(frame, "sizeLabel")->text(),
             mark + QStringLiteral("64 x 48 ") +
                 QCoreApplication::translate("IQFullViewFrame", "IDS_PIX"));
    IQPhotoInfoPanel* panel = frame.findChild<IQPhotoInfoPanel*>();
    QVERIFY(panel);
    panel->showPhoto(photo);
    QLocale digits = locale;
    digits.setNumberOptions(QLocale::OmitGroupSeparator);
    auto* dimensions = child<QLabel>(frame, "dimensionsValue");
    QCOMPARE(dimensions->text(),
             mark + QStringLiteral("%1 x %2 ").arg(digits.toString(6000), digits.toString(4000)) +
                 QCoreApplication::translate("IQPhotoInfoPanel", "IDS_PIX"));
    // Right to left, every value (a Latin name, a size beginning with digits) stands against its
    // caption and reads in the interface's order.
    for (const char* name : {"nameValue", "cameraValue", "sizeValue", "dateValue", "albumsValue"}) {
        const QString text = child<QLabel>(frame, name)->text();
        QVERIFY2(!text.isEmpty() && text.startsWith(QChar(0x200F)) == rightToLeft, name);
    }
    // A pixel size stays on one line beside the longest caption.
    panel->layout()->activate();
    QVERIFY2(dimensions->height() < 2 * dimensions->fontMetrics().lineSpacing(),
             qPrintable(QStringLiteral("%1 pixels high").arg(dimensions->height())));
}

LUMENCACHE_TEST_MAIN(TestFullViewFrame)
#include "TestFullViewFrame.moc"
