#include "support/TestMain.h"

#include "app/MainWindow.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QFile>
#include <QImage>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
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

LUMENCACHE_TEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
