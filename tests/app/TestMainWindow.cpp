#include "support/TestMain.h"

#include "app/MainWindow.h"
#include "library/IQLibraryFrame.h"
#include "library/IQListWidgetItem.h"
#include "storage/IQBaseImageItem.h"
#include "support/ModalDriver.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTranslator>
#include <QUrl>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void formAndMenus();
    void actionStatesFollowFrame_data();
    void actionStatesFollowFrame();
    void lockWindowOnlyFromLibraryOrViewer_data();
    void lockWindowOnlyFromLibraryOrViewer();
    void dragEnterOnlyInLibrary_data();
    void dragEnterOnlyInLibrary();
    void dropKeepsImagesInOrder();
    void libraryImportsMenuChoiceAndDrops();

private:
    static void setState(MainWindow& window, MainWindow::FrameState state)
    {
        window.frameState = state;
        window.updateActionStates();
    }
};

void TestMainWindow::formAndMenus()
{
    MainWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window.size(), QSize(1171, 644));
    QCOMPARE(window.minimumSize(), QSize(800, 560));
    QVERIFY(window.acceptDrops());
    QCOMPARE(window.windowTitle(), QGuiApplication::applicationDisplayName());
    QVERIFY(window.findChild<QWidget*>(QStringLiteral("centralWidget")));
    QVERIFY(window.findChild<QLayout*>(QStringLiteral("horizontalLayout")));

    QStringList menus;
    for (QAction* action : window.menuBar()->actions())
        menus << action->text();
    QCOMPARE(menus, (QStringList{"IDS_FILE", "IDS_VIEW", "IDS_HELP"}));
    QCOMPARE(window.importAction->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(window.lockAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(window.actualSizeAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    QCOMPARE(window.fitInAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+9")));
}

void TestMainWindow::actionStatesFollowFrame_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("import");
    QTest::addColumn<bool>("settings");
    QTest::addColumn<bool>("lock");
    QTest::newRow("login") << int(MainWindow::Login) << false << false << false;
    QTest::newRow("welcome") << int(MainWindow::Welcome) << false << false << false;
    QTest::newRow("library") << int(MainWindow::Library) << true << true << true;
    QTest::newRow("viewer") << int(MainWindow::FullView) << false << true << true;
}

void TestMainWindow::actionStatesFollowFrame()
{
    QFETCH(int, state);
    QFETCH(bool, import);
    QFETCH(bool, settings);
    QFETCH(bool, lock);
    MainWindow window;
    setState(window, MainWindow::FrameState(state));
    QCOMPARE(window.importAction->isEnabled(), import);
    QCOMPARE(window.settingsAction->isEnabled(), settings);
    QCOMPARE(window.lockAction->isEnabled(), lock);
    if (state != MainWindow::FullView) {
        for (QAction* zoom : {window.actualSizeAction, window.fitInAction, window.zoomInAction,
                              window.zoomOutAction})
            QVERIFY(!zoom->isEnabled());
    }
}

void TestMainWindow::lockWindowOnlyFromLibraryOrViewer_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("returnState");
    QTest::newRow("login") << int(MainWindow::Login) << int(MainWindow::Login)
                           << int(MainWindow::Library);
    QTest::newRow("welcome") << int(MainWindow::Welcome) << int(MainWindow::Welcome)
                             << int(MainWindow::Library);
    QTest::newRow("library") << int(MainWindow::Library) << int(MainWindow::Login)
                             << int(MainWindow::Library);
    QTest::newRow("viewer") << int(MainWindow::FullView) << int(MainWindow::Login)
                            << int(MainWindow::FullView);
}

void TestMainWindow::lockWindowOnlyFromLibraryOrViewer()
{
    QFETCH(int, state);
    QFETCH(int, after);
    QFETCH(int, returnState);
    MainWindow window;
    setState(window, MainWindow::FrameState(state));
    window.lockAction->setEnabled(true);
    window.lockWindow();
    QCOMPARE(int(window.frameState), after);
    QCOMPARE(int(window.returnState), returnState);
    QCOMPARE(window.importAction->isEnabled(), after == MainWindow::Library);
}

void TestMainWindow::dragEnterOnlyInLibrary_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("withUrls");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("library, files") << int(MainWindow::Library) << true << true;
    QTest::newRow("library, text") << int(MainWindow::Library) << false << false;
    QTest::newRow("viewer") << int(MainWindow::FullView) << true << false;
    QTest::newRow("login") << int(MainWindow::Login) << true << false;
    QTest::newRow("welcome") << int(MainWindow::Welcome) << true << false;
}

void TestMainWindow::dragEnterOnlyInLibrary()
{
    QFETCH(int, state);
    QFETCH(bool, withUrls);
    QFETCH(bool, accepted);
    MainWindow window;
    setState(window, MainWindow::FrameState(state));
    QMimeData data;
    if (withUrls)
        data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))});
    else
        data.setText(QStringLiteral("just text"));
    QDragEnterEvent event(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    event.setAccepted(false);
    QCoreApplication::sendEvent(&window, &event);
    QCOMPARE(event.isAccepted(), accepted);
}

void TestMainWindow::dropKeepsImagesInOrder()
{
    const QString dir = QDir::currentPath();
    auto writeImage = [&](const QString& name, const char* format) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(dir + QLatin1Char('/') + name, format));
    };
    writeImage(QStringLiteral("b.png"), "PNG");
    writeImage(QStringLiteral("a.jpg"), "JPEG");
    // A picture behind a misleading name is still recognised by its content.
    writeImage(QStringLiteral("picture.dat"), "PNG");
    QFile text(dir + QStringLiteral("/notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture\n");
    text.close();

    const QList<QUrl> urls = {
        QUrl::fromLocalFile(dir + QStringLiteral("/b.png")),
        QUrl::fromLocalFile(dir + QStringLiteral("/notes.txt")),
        QUrl(QStringLiteral("https://example.org/remote.png")),
        QUrl::fromLocalFile(dir + QStringLiteral("/a.jpg")),
        QUrl::fromLocalFile(dir + QStringLiteral("/picture.dat")),
    };
    QCOMPARE(MainWindow::importableImageFiles(urls),
             (QStringList{dir + "/b.png", dir + "/a.jpg", dir + "/picture.dat"}));
}

void TestMainWindow::libraryImportsMenuChoiceAndDrops()
{
    // The library's counts and messages need their English texts.
    QTranslator english;
    QVERIFY(english.load(catalogueName(QLocale::English)));
    QCoreApplication::installTranslator(&english);
    MainWindow window;
    window.switchTo(nullptr, MainWindow::Library);
    IQLibraryFrame* library = window.libraryFrame();
    QVERIFY(library);
    QCOMPARE(window.libraryFrame(), library);
    QVERIFY(window.findChild<QLayout*>(QStringLiteral("horizontalLayout"))->indexOf(library) >= 0);

    // Import... opens the library's file dialog.
    ModalDriver driver;
    QString dialogClass;
    driver.arm([&](QWidget* modal) {
        dialogClass = QString::fromLatin1(modal->metaObject()->className());
        static_cast<QDialog*>(modal)->reject();
    });
    window.importAction->trigger();
    QTRY_VERIFY(driver.answered());
    QCOMPARE(dialogClass, QStringLiteral("QFileDialog"));

    // Dropped pictures are imported in drop order; the rest is left out.
    const QString dir = QDir::currentPath();
    for (const char* name : {"z.png", "y.png"}) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QVERIFY(image.save(dir + QLatin1Char('/') + QLatin1String(name), "PNG"));
    }
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir + "/z.png"), QUrl::fromLocalFile(dir + "/none.txt"),
                  QUrl::fromLocalFile(dir + "/y.png")});
    QString notification;
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) { // the import's progress dialog comes first
            driver.arm(answer);
            return;
        }
        notification = box->text();
        box->accept();
    };
    driver.arm(answer);
    // A drop goes where the drag entered, as on the desktop: without the enter, Qt would hand it
    // to whatever window took the last drag (one of an earlier test).
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    QTRY_VERIFY_WITH_TIMEOUT(!notification.isEmpty(), 30000);
    QCOMPARE(notification,
             QStringLiteral("2 photo(s) have been encrypted and imported into the library."));
    auto* grid = library->findChild<QListWidget*>(QStringLiteral("listWidget"));
    QCOMPARE(grid->count(), 2);
    QCOMPARE(static_cast<IQListWidgetItem*>(grid->item(0))->object->displayName(),
             QStringLiteral("z.png"));
    QCOMPARE(static_cast<IQListWidgetItem*>(grid->item(1))->object->displayName(),
             QStringLiteral("y.png"));
}

LUMENCACHE_TEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
