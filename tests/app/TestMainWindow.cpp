/*
 * Drives MainWindow through its frame states (Login, Welcome, Library, FullView) and checks the
 * following: which actions, menus and drops each state allows; how imports and exports behave when
 * the window is closed or locked part way through; full screen, slideshow and idle locking; and
 * that a lock removes every window opened above the main one. The tests reach MainWindow's members
 * directly and answer modal dialogs with ModalDriver, whose armed callback runs while the dialog
 * is up and may re-arm the driver for the next one. JobHold(n) lets n items of a job finish and
 * keeps the rest waiting until release, so a test can act with the job half done. init empties the
 * catalogue before each test.
 */
#include "support/TestMain.h"

#include "app/IQAppSettings.h"
#include "app/IQIdleTimer.h"
#include "app/MainWindow.h"
#include "library/IQFolderImportDialog.h"
#include "library/IQJobProgressDialog.h"
#include "library/IQLibraryFrame.h"
#include "library/IQListWidgetItem.h"
#include "platform/IQSessionWatch.h"
#include "security/IQChangePasswordDialog.h"
#include "security/IQLoginFrame.h"
#include "security/IQSecurityManager.h"
#include "security/IQSettingsDialog.h"
#include "storage/IQBaseImageItem.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQImageFileItem.h"
#include "storage/IQVaultJournal.h"
#include "support/ChildLookup.h"
#include "support/JobHold.h"
#include "support/ModalDriver.h"
#include "support/VaultContents.h"
#include "viewer/IQFullViewFrame.h"

#include <QAction>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formAndMenus();
    void aboutShowsVersion();
    void actionStatesFollowFrame_data();
    void actionStatesFollowFrame();
    void lockWindowOnlyFromLibraryOrViewer_data();
    void lockWindowOnlyFromLibraryOrViewer();
    void dragEnterOnlyInLibrary_data();
    void dragEnterOnlyInLibrary();
    void dropKeepsImagesInOrder();
    void libraryImportsMenuChoiceAndDrops();
    void droppedFoldersAskThenImport();
    void firstUnlockClearsOldTrash();
    void closingDuringJobAsks_data();
    void closingDuringJobAsks();
    void lockDuringImportHidesProgressAndReport();
    void fullScreenShowsThePhotoAlone();
    void slideshowRunsFullScreenAtTheChosenInterval();
    void idleLocksTheOpenVault();
    void lockTakesAwayEveryOtherWindow_data();
    void lockTakesAwayEveryOtherWindow();
    void lockWhileAskingToStopAJobKeepsTheJob();
    void lockKeepsTheViewersExportFailureForLater();

private:
    // Sets the frame state directly, without switching frames, then refreshes the actions. This
    // lets a test check what each state enables without building the vault's frames.
    static void setState(MainWindow& window, MainWindow::FrameState state)
    {
        window.frameState = state;
        window.updateActionStates();
    }
    // Pictures named prefix0.png, prefix1.png, ... in folder.
    static QStringList writePictures(const QTemporaryDir& folder, const QString& prefix, int count);
};

void TestMainWindow::initTestCase()
{
    // Views show as soon as read, as a small library's do in use, whatever the machine's load.
    IQLibraryFrame::viewWaitMs = 60000;
    // Windows closed here must not end the test run's event loops.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // Both are set to 0 for the whole run. Only lockDuringImportHidesProgressAndReport turns
    // lockOnMinimize on, around the one check that needs it, and sets it back.
    gSecurityManager->securityLevel = 0;
    gSecurityManager->lockOnMinimize = 0;
}

QStringList TestMainWindow::writePictures(const QTemporaryDir& folder, const QString& prefix,
                                          int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        QImage image(40, 30, QImage::Format_RGB32);
        // Each picture gets hue i * 30 wrapped at 360, so the 12 pictures i = 0 to 11 differ,
        // while i = 13 gives hue 30, the same as i = 1. Calls with the same index give the same
        // colour, which matters wherever identical content is stored once.
        image.fill(QColor::fromHsv(i * 30 % 360, 180, 200));
        paths << folder.filePath(prefix + QString::number(i) + QStringLiteral(".png"));
        image.save(paths.last(), "PNG");
    }
    return paths;
}

void TestMainWindow::init()
{
    // Every test that imports starts from an empty library.
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // deleteFiles on the full list empties the catalogue. If it fails, the test about to run fails
    // at once.
    QVERIFY(catalogue->deleteFiles(catalogue->allFiles()));
}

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
    QCOMPARE(menus, (QStringList{"IDS_FILE", "IDS_VIEW", "IDS_TOOLS", "IDS_HELP"}));
    QStringList fileEntries;
    // The first menu-bar entry is File. Separators become "|", so the expected list shows where
    // they fall.
    for (QAction* action : window.menuBar()->actions().first()->menu()->actions())
        fileEntries << (action->isSeparator() ? QStringLiteral("|") : action->text());
    // The IDS_ keys come back unchanged because no translator is installed here, and tr then
    // returns the source text. Exit is compared through window.tr because its source text is
    // "E&xit".
    QCOMPARE(fileEntries, (QStringList{"IDS_IMPORT", "IDS_IMPORT_FOLDER", "|", "IDS_BACK_UP_VAULT",
                                       "IDS_RESTORE_FROM_BACKUP", "|", "IDS_SETTINGS", "|",
                                       window.tr("E&xit")}));
    QCOMPARE(window.importAction->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(window.importFolderAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+O")));
    QCOMPARE(window.lockAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(window.actualSizeAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));
    QCOMPARE(window.fitInAction->shortcut(), QKeySequence(QStringLiteral("Ctrl+9")));
}

void TestMainWindow::aboutShowsVersion()
{
    MainWindow window;
    ModalDriver driver;
    driver.armMessageBox();
    window.about();
    QVERIFY(driver.answered());
    // Checks that the version macro starts with digits, a dot and digits, so the containment check
    // below cannot pass on an empty or malformed version.
    QVERIFY(QStringLiteral(LUMENCACHE_VERSION)
                .contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+"))));
    QVERIFY2(driver.lastText.contains(window.tr("IDS_VERSION") + QLatin1Char(' ') +
                                      QStringLiteral(LUMENCACHE_VERSION)),
             qPrintable(driver.lastText));
}

void TestMainWindow::actionStatesFollowFrame_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("import");
    QTest::addColumn<bool>("settings");
    QTest::addColumn<bool>("lock");
    // The Tools menu is there only while the vault is open.
    QTest::addColumn<bool>("tools");
    // Each row is a frame state and whether import, settings, lock and the Tools menu are
    // available in it. Only Library enables imports, while the viewer keeps settings and lock.
    QTest::newRow("login") << int(MainWindow::Login) << false << false << false << false;
    QTest::newRow("welcome") << int(MainWindow::Welcome) << false << false << false << false;
    QTest::newRow("library") << int(MainWindow::Library) << true << true << true << true;
    QTest::newRow("viewer") << int(MainWindow::FullView) << false << true << true << true;
}

void TestMainWindow::actionStatesFollowFrame()
{
    QFETCH(int, state);
    QFETCH(bool, import);
    QFETCH(bool, settings);
    QFETCH(bool, lock);
    QFETCH(bool, tools);
    MainWindow window;
    setState(window, MainWindow::FrameState(state));
    QCOMPARE(window.importAction->isEnabled(), import);
    QCOMPARE(window.importFolderAction->isEnabled(), import);
    QCOMPARE(window.toolsMenu->menuAction()->isVisible(), tools);
    // Like the imports, the check starts from the library only.
    QCOMPARE(window.checkVaultAction->isEnabled(), import);
    // Backup and restore are library jobs, as imports are.
    QCOMPARE(window.backupAction->isEnabled(), import);
    QCOMPARE(window.restoreAction->isEnabled(), import);
    QCOMPARE(window.settingsAction->isEnabled(), settings);
    QCOMPARE(window.lockAction->isEnabled(), lock);
    // Outside the viewer every zoom action must be off. The FullView row leaves zoom unchecked.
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
    // The lock action is forced on so that Login and Welcome still reach lockWindow. lockWindow
    // must then refuse by itself, leaving the state as it was and returnState at Library.
    window.lockAction->setEnabled(true);
    window.lockWindow();
    QCOMPARE(int(window.frameState), after);
    QCOMPARE(int(window.returnState), returnState);
    // Imports are on only if the window ended in Library, which shows that lockWindow refreshed
    // the actions after it switched.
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
    // Cleared first, so an accepted event can only come from the window's own handler. Only
    // Library with file URLs accepts.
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
    // Files are written into the current directory; b.png is listed before a.jpg in the drop.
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
    // The remote URL and the text file are left out. b.png stays ahead of a.jpg, so the order is
    // the drop's and not the names'.
    QCOMPARE(MainWindow::importableImageFiles(urls),
             (QStringList{dir + "/b.png", dir + "/a.jpg", dir + "/picture.dat"}));
}

void TestMainWindow::libraryImportsMenuChoiceAndDrops()
{
    // The library's counts and messages need their English texts.
    QTranslator english;
    // The English catalogue turns the library's IDS_ keys into the sentences compared below. The
    // translator removes itself from the application when it is destroyed at the end of the test.
    QVERIFY(english.load(catalogueName(QLocale::English)));
    QCoreApplication::installTranslator(&english);
    MainWindow window;
    // libraryFrame returns the same frame when asked twice, and that frame sits in the window's
    // central layout.
    window.switchTo(nullptr, MainWindow::Library);
    IQLibraryFrame* library = window.libraryFrame();
    QVERIFY(library);
    QCOMPARE(window.libraryFrame(), library);
    QVERIFY(window.findChild<QLayout*>(QStringLiteral("horizontalLayout"))->indexOf(library) >= 0);

    // Import... opens the library's file dialog.
    ModalDriver driver;
    QString dialogClass;
    // Records the modal's class and rejects it, so no file is chosen and nothing is imported.
    driver.arm([&](QWidget* modal) {
        dialogClass = QString::fromLatin1(modal->metaObject()->className());
        static_cast<QDialog*>(modal)->reject();
    });
    window.importAction->trigger();
    QTRY_VERIFY(driver.answered());
    QCOMPARE(dialogClass, QStringLiteral("QFileDialog"));

    // Dropped pictures are imported in drop order; the rest is left out.
    const QString dir = QDir::currentPath();
    // Two different pictures: the same one twice would be stored once.
    for (const char* name : {"z.png", "y.png"}) {
        QImage image(8, 8, QImage::Format_RGB32);
        // The first character picks the fill, so z.png and y.png hold different pixels.
        image.fill(name[0] == 'z' ? Qt::darkCyan : Qt::darkYellow);
        QVERIFY(image.save(dir + QLatin1Char('/') + QLatin1String(name), "PNG"));
    }
    QMimeData data;
    // none.txt does not exist and is not a picture. It must be left out, while z.png and y.png
    // keep their drop order.
    data.setUrls({QUrl::fromLocalFile(dir + "/z.png"), QUrl::fromLocalFile(dir + "/none.txt"),
                  QUrl::fromLocalFile(dir + "/y.png")});
    QString notification;
    // Held in a std::function so the lambda can re-arm the driver with itself. A dialog that is
    // not a message box, such as the progress dialog, is left alone. The closing message box has
    // its text kept and is accepted.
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
    // Waits up to 30 seconds for the import to end and its message to be answered.
    QTRY_VERIFY_WITH_TIMEOUT(!notification.isEmpty(), 30000);
    QCOMPARE(notification,
             QStringLiteral("2 photo(s) have been encrypted and imported into the library."));
    auto* grid = library->findChild<QListWidget*>(QStringLiteral("listWidget"));
    // Two grid items, with z.png in row 0 and y.png in row 1, match the drop order.
    QCOMPARE(grid->count(), 2);
    QCOMPARE(static_cast<IQListWidgetItem*>(grid->item(0))->object->displayName(),
             QStringLiteral("z.png"));
    QCOMPARE(static_cast<IQListWidgetItem*>(grid->item(1))->object->displayName(),
             QStringLiteral("y.png"));
}

void TestMainWindow::droppedFoldersAskThenImport()
{
    QTranslator english;
    QVERIFY(english.load(catalogueName(QLocale::English)));
    QCoreApplication::installTranslator(&english);
    MainWindow window;
    window.switchTo(nullptr, MainWindow::Library);
    IQLibraryFrame* library = window.libraryFrame();

    // Import Folder... asks for a folder in the program's own dialog, titled for the purpose.
    ModalDriver driver;
    QString title;
    // Only the folder dialog is answered: its title is recorded and it is rejected, so nothing is
    // imported by the menu choice.
    driver.armFor<QFileDialog>([&](QWidget* modal) {
        title = modal->windowTitle();
        static_cast<QDialog*>(modal)->reject();
    });
    window.importFolderAction->trigger();
    QTRY_VERIFY(driver.answered());
    QCOMPARE(title, QCoreApplication::translate("IQLibraryFrame", "IDS_IMPORT_FOLDER_TITLE"));

    // A dropped folder (with a picture beside it) asks first, then comes in with the picture.
    QTemporaryDir folder;
    QTemporaryDir beside;
    // inside0.png and inside1.png get hues 0 and 30.
    writePictures(folder, QStringLiteral("inside"), 2);
    // Another colour than the folder's pictures: a content is stored once.
    const QString picture = writePictures(beside, QStringLiteral("beside"), 3).last();
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("Sub"))));
    QImage deeper(8, 8, QImage::Format_RGB32);
    // Dark magenta is another content again. A picture one folder down shows that the dropped
    // folder is searched below its top level.
    deeper.fill(Qt::darkMagenta);
    QVERIFY(deeper.save(folder.filePath(QStringLiteral("Sub/deeper.png")), "PNG"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(folder.path()), QUrl::fromLocalFile(picture)});
    bool asked = false;
    QString notification;
    // The import's progress may come between the question and the closing message.
    std::function<void(QWidget*)> answer = [&](QWidget* modal) {
        // The folder question is accepted and the driver re-armed. A message box ends the chain,
        // and anything else, such as progress, just re-arms.
        if (auto* dialog = qobject_cast<IQFolderImportDialog*>(modal)) {
            asked = true;
            dialog->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            notification = box->text();
            box->accept();
            return;
        }
        driver.arm(answer);
    };
    driver.arm(answer);
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    QVERIFY(drop.isAccepted());
    QTRY_VERIFY_WITH_TIMEOUT(!notification.isEmpty(), 30000);
    QVERIFY(asked);
    // 4 counts inside0, inside1, deeper and beside2.
    QCOMPARE(notification,
             QStringLiteral("4 photo(s) have been encrypted and imported into the library."));
    QStringList names;
    for (const auto& photo : IQDatabaseMgr::instance()->allFiles())
        names << photo->fileDisplayName;
    // The catalogue's list is compared in name order, with beside2.png first although the folder
    // was dropped before it.
    QCOMPARE(names, (QStringList{"beside2.png", "deeper.png", "inside0.png", "inside1.png"}));
    // Waits until the library's job is over before the window is destroyed.
    QTRY_VERIFY(!library->jobRunning());
}

void TestMainWindow::firstUnlockClearsOldTrash()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    IQEncryptedFileList photos;
    for (const QString& path : writePictures(folder, QStringLiteral("trashed"), 2))
        photos << IQEncryptedFile::create(path);
    QVERIFY(catalogue->insertFiles(photos));
    const QDateTime now = QDateTime::currentDateTime();
    // One photo was trashed 31 days ago and one 2 days ago. With the default of 30 days, only the
    // first is past the limit.
    QVERIFY(catalogue->setFilesTrashed({photos[0]}, now.addDays(-31)));
    QVERIFY(catalogue->setFilesTrashed({photos[1]}, now.addDays(-2)));

    // Once the library is there, the photo past the default 30 days goes, the other stays.
    MainWindow window;
    window.show();
    // Right after the switch both photos are still in the trash, so the clean-up runs later from
    // the event loop. QTRY then waits for it.
    window.switchTo(window.loginFrame(), MainWindow::Library);
    QCOMPARE(catalogue->trashedFiles().size(), 2);
    QTRY_COMPARE(catalogue->trashedFiles().size(), 1);
    QCOMPARE(catalogue->trashedFiles().first()->id, photos[1]->id);
    // The old photo's file is gone from disk as well, and the recent one's file is kept.
    QVERIFY(!QFile::exists(photos[0]->filePath) && QFile::exists(photos[1]->filePath));
}

void TestMainWindow::closingDuringJobAsks_data()
{
    // Each row is an import or an export, a close by Ctrl+Q in the progress dialog or by the
    // window, and whether the stop question is answered Yes or No.
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<bool>("byKey"); // Ctrl+Q in the progress dialog, or the window's close
    QTest::addColumn<bool>("stop");
    QTest::newRow("import, close, Yes") << false << false << true;
    QTest::newRow("import, Ctrl+Q, No") << false << true << false;
    QTest::newRow("import, Ctrl+Q, Yes") << false << true << true;
    QTest::newRow("export, close, No") << true << false << false;
    QTest::newRow("export, Ctrl+Q, Yes") << true << true << true;
}

void TestMainWindow::closingDuringJobAsks()
{
    QFETCH(bool, exporting);
    QFETCH(bool, byKey);
    QFETCH(bool, stop);
    // Of 8 pictures, JobHold lets 3 finish before the job waits, so the close comes with the job
    // part way through.
    const int count = 8;
    const int held = 3;
    QTemporaryDir folder;
    QTemporaryDir target;
    const QStringList paths = writePictures(folder, QStringLiteral("j"), count);
    // An export needs the photos in the catalogue first, inserted one at a time.
    if (exporting) {
        for (const QString& path : paths)
            QVERIFY(IQDatabaseMgr::instance()->insertFiles({IQEncryptedFile::create(path)}));
    }
    MainWindow window;
    window.show();
    window.switchTo(nullptr, MainWindow::Library);
    IQLibraryFrame* library = window.libraryFrame();

    JobHold hold(held);
    ModalDriver driver;
    if (exporting) {
        library->findChild<QListWidget*>(QStringLiteral("listWidget"))->selectAll();
        // Points the export's folder dialog at target and accepts it. For an export, this dialog
        // is the driver's first answer.
        driver.armFor<QFileDialog>([&](QWidget* modal) {
            static_cast<QFileDialog*>(modal)->setDirectory(target.path());
            static_cast<QDialog*>(modal)->accept();
        });
        library->findChild<QPushButton*>(QStringLiteral("exportButn"))->click();
        QVERIFY(driver.answered());
    } else {
        library->importFiles(paths);
    }
    auto* dialog = window.findChild<IQJobProgressDialog*>();
    QVERIFY(dialog);
    // Waits until exactly the held number is done, so the question comes while the job is stopped
    // at 3.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->doneCount(), held, 30000);

    QString question;
    bool defaultIsNo = false;
    // Records the question and whether No is the default button, then clicks Yes or No according
    // to the row.
    driver.armFor<QMessageBox>([&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        question = box->text();
        defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
        box->button(stop ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    if (byKey) {
        // The progress dialog is made active so the key press goes to it.
        QApplication::setActiveWindow(dialog);
        QTest::keyClick(dialog, Qt::Key_Q, Qt::ControlModifier);
    } else {
        // close returns true only when the job was stopped. On No the window stays open.
        QCOMPARE(window.close(), stop);
    }
    // An export's count includes its folder dialog, hence 2 answers against 1 for an import.
    QCOMPARE(driver.answers(), exporting ? 2 : 1);
    QCOMPARE(question,
             QCoreApplication::translate("IQLibraryFrame", exporting ? "IDS_STOP_EXPORT_QUESTION"
                                                                     : "IDS_STOP_IMPORT_QUESTION"));
    // No as the default button means the question's default answer keeps the job running.
    QVERIFY(defaultIsNo);

    if (stop) {
        // Closed only once the job had ended, with nothing half-done and nothing to report.
        QVERIFY(!window.isVisible());
        QVERIFY(!library->jobRunning());
        QVERIFY(!QApplication::activeModalWidget());
        if (exporting) {
            // Only the 3 photos exported before the stop are in target, each with the same bytes
            // as its source. Hidden files are listed too, so a leftover partial file would show
            // up.
            QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden),
                     (QStringList{"j0.png", "j1.png", "j2.png"}));
            for (int i = 0; i < held; ++i) {
                QFile exported(target.filePath(QStringLiteral("j%1.png").arg(i)));
                QFile source(paths.at(i));
                QVERIFY(exported.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
                QCOMPARE(exported.readAll(), source.readAll());
            }
        } else {
            // An import stopped after 3 keeps those 3 in the catalogue. The vault's files match
            // the catalogue, and IQVaultJournal::names is empty.
            QCOMPARE(IQDatabaseMgr::instance()->allFiles().size(), held);
            QCOMPARE(vaultFiles(), cataloguedVaultFiles());
            QCOMPARE(IQVaultJournal::names(), QStringList());
        }
        return;
    }

    // No: the window stays and the job runs to its end.
    QVERIFY(window.isVisible());
    QVERIFY(library->jobRunning());
    QVERIFY(dialog->isVisible());
    // Either job ends with a message: what came in, or where the photos went.
    driver.armMessageBox();
    // Lets the remaining 5 of the 8 items go on.
    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(!library->jobRunning(), 30000);
    if (exporting) {
        // All 8 pictures reach the target folder.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files).size(), count);
        // The folder dialog, the close question, then the notice.
        QTRY_VERIFY(driver.answers() == 3);
        QVERIFY(driver.lastText.startsWith(QLatin1String("IDS_EXPORT_DONE")));
    } else {
        // For an import, the driver answers the stop question and then the finish notice, whose
        // count is 8.
        QTRY_VERIFY(driver.answers() == 2);
        QCOMPARE(
            driver.lastText,
            QCoreApplication::translate("IQLibraryFrame", "IDS_FINISH_NOTIFICATION").arg(count));
        QCOMPARE(IQDatabaseMgr::instance()->allFiles().size(), count);
    }
}

void TestMainWindow::lockDuringImportHidesProgressAndReport()
{
    QTemporaryDir folder;
    const QStringList paths = writePictures(folder, QStringLiteral("k"), 6);
    MainWindow window;
    window.show();
    window.switchTo(nullptr, MainWindow::Library);
    IQLibraryFrame* library = window.libraryFrame();
    // Of 6 pictures, 2 finish before the job waits.
    JobHold hold(2);
    library->importFiles(paths);
    auto* dialog = window.findChild<IQJobProgressDialog*>();
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(dialog->doneCount(), 2, 30000);
    QVERIFY(dialog->isVisible());

    // Ctrl+L reaches the window from the progress dialog, which goes with the library.
    QApplication::setActiveWindow(dialog);
    QTest::keyClick(dialog, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(window.frameState, MainWindow::Login);
    QVERIFY(!library->isVisible());
    QVERIFY(!dialog->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    // The lock hides the job's progress but does not stop the job.
    QVERIFY(library->jobRunning());

    // Unlocked while the job runs: its progress is back.
    window.wizardFinished(window.login);
    // wizardFinished with the login frame unlocks here and returns to the remembered Library,
    // where the progress dialog shows again.
    QCOMPARE(window.frameState, MainWindow::Library);
    QVERIFY(dialog->isVisible());

    // Locked again (the library's own button), the job ends unseen: its report waits.
    ModalDriver driver;
    // Armed before the lock so that any report shown while locked would be answered and counted.
    // answered() still false after the job ends shows that none was shown.
    driver.armMessageBox();
    library->findChild<QPushButton*>(QStringLiteral("lockButn"))->click();
    QCOMPARE(window.frameState, MainWindow::Login);
    QVERIFY(!dialog->isVisible());
    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(!library->jobRunning(), 30000);
    QCOMPARE(IQDatabaseMgr::instance()->allFiles().size(), 6);
    QVERIFY(!driver.answered());

    // Shown again with the library; a lock (here on minimising) while it is up takes it away
    // unread, and it comes back with the library once more.
    gSecurityManager->lockOnMinimize = 1;
    QString shown;
    bool leftOpen = false;
    driver.armFor<QMessageBox>([&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        shown = box->text();
        // With lockOnMinimize at 1, minimising inside the callback locks the window while the
        // report is up.
        window.setWindowState(Qt::WindowMinimized);
        // Answered here should the lock leave it up, so that the test goes on to fail.
        leftOpen = box->isVisible();
        if (leftOpen)
            box->accept();
    });
    window.wizardFinished(window.login);
    QTRY_VERIFY(driver.answered());
    // Set back at once, so later tests are not locked by minimising.
    gSecurityManager->lockOnMinimize = 0;
    const QString report =
        QCoreApplication::translate("IQLibraryFrame", "IDS_FINISH_NOTIFICATION").arg(6);
    QCOMPARE(shown, report);
    // leftOpen false means the lock had already closed the report when the callback checked it.
    QVERIFY(!leftOpen);
    QCOMPARE(window.frameState, MainWindow::Login);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // The window leaves the minimised state before the next unlock.
    window.setWindowState(Qt::WindowNoState);
    driver.armMessageBox();
    window.wizardFinished(window.login);
    // Two answers: the report taken away unread, then the same report shown again with the
    // library.
    QTRY_COMPARE(driver.answers(), 2);
    QCOMPARE(driver.lastText, report);
}

void TestMainWindow::fullScreenShowsThePhotoAlone()
{
    QTemporaryDir folder;
    QList<std::shared_ptr<IQBaseImageItem>> items;
    for (const QString& path : writePictures(folder, QStringLiteral("view"), 3))
        items << std::make_shared<IQImageFileItem>(path);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.fullScreenAction->isEnabled());
    // frameFor(frameState) is the frame shown now. switchTo leaves it for FullView, and openItems
    // shows the three pictures starting with the first.
    window.switchTo(window.frameFor(window.frameState), MainWindow::FullView);
    window.fullViewFrame()->openItems(items, 0);
    QVERIFY(window.fullScreenAction->isEnabled());
    QCOMPARE(window.fullScreenAction->shortcut(), QKeySequence(Qt::Key_F11));
    auto* strip = window.fullView->findChild<QListWidget*>(QStringLiteral("fileListWidget"));
    auto* toolbarButton = window.fullView->findChild<QWidget*>(QStringLiteral("backButn"));
    auto* view = window.fullView->findChild<QWidget*>(QStringLiteral("graphicsView"));
    QVERIFY(strip->isVisible() && toolbarButton->isVisible());

    // F11 enters and leaves; Escape leaves too, and only full screen; paging goes on.
    for (Qt::Key leave : {Qt::Key_F11, Qt::Key_Escape}) {
        QTest::keyClick(view, Qt::Key_F11);
        QVERIFY(window.isFullScreen());
        QVERIFY(window.fullScreenAction->isChecked());
        QVERIFY(!strip->isVisible() && !toolbarButton->isVisible());
        QVERIFY(!window.menuBar()->isVisible());
        // From row 0 paging goes right, otherwise left. The first pass moves from 0 to 1 and the
        // second from 1 back to 0.
        const int row = strip->currentRow();
        QTest::keyClick(view, row == 0 ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(strip->currentRow(), row == 0 ? 1 : 0);

        QTest::keyClick(view, leave);
        QVERIFY(!window.isFullScreen());
        QVERIFY(!window.fullScreenAction->isChecked());
        QVERIFY(strip->isVisible() && toolbarButton->isVisible());
        QVERIFY(window.menuBar()->isVisible());
        QCOMPARE(window.frameState, MainWindow::FullView);
    }

    // Locking leaves full screen: the unlock frame shows in the window as it was.
    QTest::keyClick(view, Qt::Key_F11);
    QVERIFY(window.isFullScreen());
    window.lockWindow();
    QVERIFY(!window.isFullScreen());
    QVERIFY(window.menuBar()->isVisible());
    // Outside the viewer the full-screen action is disabled.
    QVERIFY(!window.fullScreenAction->isEnabled());
}

void TestMainWindow::slideshowRunsFullScreenAtTheChosenInterval()
{
    QTemporaryDir folder;
    QList<std::shared_ptr<IQBaseImageItem>> items;
    for (const QString& path : writePictures(folder, QStringLiteral("show"), 3))
        items << std::make_shared<IQImageFileItem>(path);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(!window.slideshowAction->isEnabled());
    window.switchTo(window.frameFor(window.frameState), MainWindow::FullView);
    window.fullViewFrame()->openItems(items, 0);
    QCOMPARE(window.slideshowAction->shortcut(), QKeySequence(Qt::Key_F5));

    // The interval is chosen in the View menu and remembered.
    const QList<QAction*> choices = window.intervalMenu->actions();
    // There are four interval choices. The third reads 5 seconds and, once triggered, is stored as
    // 5 and checked while the second is unchecked.
    QCOMPARE(choices.size(), 4);
    QCOMPARE(choices[2]->text(), tr("IDS_SLIDESHOW_SECONDS").arg(5));
    choices[2]->trigger();
    QCOMPARE(gAppSettings->slideshowInterval(), 5);
    QVERIFY(choices[2]->isChecked() && !choices[1]->isChecked());

    auto* view = window.fullView->findChild<QWidget*>(QStringLiteral("graphicsView"));
    QTest::keyClick(view, Qt::Key_F5);
    QVERIFY(window.isFullScreen());
    QVERIFY(window.fullView->isSlideshowRunning());
    // The 5-second choice reaches the viewer as 5000 ms.
    QCOMPARE(window.fullView->slideshowInterval(), 5000);
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!window.isFullScreen());
    QVERIFY(!window.fullView->isSlideshowRunning());
    QCOMPARE(window.frameState, MainWindow::FullView);
    // Set to 3 after the checks so the stored interval does not stay at 5.
    gAppSettings->setSlideshowInterval(3);

    // I shows and hides the info panel.
    QVERIFY(window.infoAction->isEnabled());
    QTest::keyClick(view, Qt::Key_I);
    QVERIFY(window.fullView->isInfoPanelVisible() && window.infoAction->isChecked());
    QTest::keyClick(view, Qt::Key_I);
    QVERIFY(!window.fullView->isInfoPanelVisible() && !window.infoAction->isChecked());
}

void TestMainWindow::idleLocksTheOpenVault()
{
    // Five minutes unless chosen otherwise, from the preferences.
    {
        MainWindow fresh;
        // 5 * 60 * 1000 is 300000 ms.
        QCOMPARE(fresh.idleTimer->interval(), 5 * 60 * 1000);
        QVERIFY(!fresh.idleTimer->isRunning()); // nothing to lock before the vault is open
    }
    MainWindow window;
    window.show();
    // 150 ms makes the idle lock come well within the 10-second wait below.
    window.setAutoLockInterval(150);
    window.switchTo(window.frameFor(window.frameState), MainWindow::Library);
    QVERIFY(window.idleTimer->isRunning());
    QTRY_COMPARE_WITH_TIMEOUT(window.frameState, MainWindow::Login, 10000);
    QCOMPARE(window.returnState, MainWindow::Library);
    QVERIFY(!window.library->isVisible());
    // Once locked, the timer stops running.
    QVERIFY(!window.idleTimer->isRunning());

    // The viewer locks the same way and comes back after the unlock.
    window.wizardFinished(window.login);
    window.switchTo(window.library, MainWindow::FullView);
    QTRY_COMPARE_WITH_TIMEOUT(window.frameState, MainWindow::Login, 10000);
    QCOMPARE(window.returnState, MainWindow::FullView);

    // Any key or mouse input counts the time from itself again.
    window.setAutoLockInterval(60 * 60 * 1000);
    window.wizardFinished(window.login);
    QCOMPARE(window.frameState, MainWindow::FullView);
    // The interval is an hour, so no lock comes. Waiting 300 ms makes idleMs at least 300, so the
    // drop after a key or a mouse move can be measured.
    QTest::qWait(300);
    const qint64 before = window.idleTimer->idleMs();
    QVERIFY(before >= 300);
    // Shift alone counts as input, though it types nothing.
    QTest::keyClick(window.fullView, Qt::Key_Shift);
    QVERIFY(window.idleTimer->idleMs() < before);
    QTest::qWait(300);
    const qint64 beforeMove = window.idleTimer->idleMs();
    QVERIFY(beforeMove >= 300);
    // A move with no buttons held still counts as input.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(window.fullView, &move);
    QVERIFY(window.idleTimer->idleMs() < beforeMove);

    // Off: no timer at all.
    window.setAutoLockInterval(0);
    window.lockWindow();
    window.wizardFinished(window.login);
    // With 0 the timer runs after the unlock but is not armed. Setting a nonzero interval arms it
    // again without another unlock.
    QVERIFY(window.idleTimer->isRunning());
    QVERIFY(!window.idleTimer->isArmed());
    window.setAutoLockInterval(60 * 60 * 1000);
    QVERIFY(window.idleTimer->isArmed());
}

void TestMainWindow::lockTakesAwayEveryOtherWindow_data()
{
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("lockBy");
    QTest::newRow("About box, idle") << "about"
                                     << "idle";
    QTest::newRow("permanent delete question, session locked") << "delete"
                                                               << "session";
    QTest::newRow("import dialog, sleep") << "import"
                                          << "sleep";
    QTest::newRow("album name (no parent), session locked") << "album"
                                                            << "session";
    QTest::newRow("settings and change password, sleep") << "settings"
                                                         << "sleep";
    QTest::newRow("photo's context menu, session locked") << "menu"
                                                          << "session";
}

// One photo is in the library and selected. The row's window is opened, and the lock comes while
// that window is up. Afterwards only the main window may be visible, in Login, with nothing
// deleted, imported or made.
void TestMainWindow::lockTakesAwayEveryOtherWindow()
{
    QFETCH(QString, opened);
    QFETCH(QString, lockBy);
    QTemporaryDir folder;
    const QStringList paths = writePictures(folder, QStringLiteral("w"), 1);
    QVERIFY(IQDatabaseMgr::instance()->insertFiles({IQEncryptedFile::create(paths.first())}));
    MainWindow window;
    window.show();
    window.switchTo(nullptr, MainWindow::Library);
    IQLibraryFrame* library = window.libraryFrame();
    auto* grid = library->findChild<QListWidget*>(QStringLiteral("listWidget"));
    QCOMPARE(grid->count(), 1);
    grid->selectAll();

    // What is up when the lock comes, innermost last; whether any stayed visible after it.
    QStringList shown;
    bool leftOpen = false;
    // For "idle" the lambda does nothing; that row locks through the short interval set in the
    // answer instead.
    const auto lock = [&] {
        if (lockBy == QLatin1String("session"))
            emit window.sessionWatch->sessionLocked();
        else if (lockBy == QLatin1String("sleep"))
            emit window.sessionWatch->aboutToSleep();
    };
    // Should the lock leave a window up, it is closed here, so that the test goes on to fail.
    const auto closeLeftOpen = [&](QWidget* modal) {
        // QPointer turns null if the lock deleted the window, so a deleted modal is not touched.
        QPointer<QWidget> guard(modal);
        if (guard && guard->isVisible()) {
            leftOpen = true;
            guard->close();
        }
    };
    ModalDriver driver;
    ModalDriver::Answer answer = [&](QWidget* modal) {
        shown << QString::fromLatin1(modal->metaObject()->className());
        // Settings opens the change-password dialog above itself. The driver is re-armed first, so
        // that dialog is answered by this same callback and the lock comes there.
        if (qobject_cast<IQSettingsDialog*>(modal)) {
            // A second dialog on top of the first.
            driver.arm(answer);
            child<QPushButton>(modal, "changePasswordButn")->click();
            closeLeftOpen(modal);
            return;
        }
        if (lockBy == QLatin1String("idle")) {
            // A 100 ms interval lets the idle timer lock while the modal is up. The single shot,
            // tied to the modal, closes it after 10 s only if it is still visible, and does not
            // fire once the modal is gone.
            window.setAutoLockInterval(100);
            QTimer::singleShot(10000, modal, [&, modal] { closeLeftOpen(modal); });
            return;
        }
        lock();
        closeLeftOpen(modal);
    };
    if (opened == QLatin1String("menu")) {
        // A menu is a popup, not a modal window.
        QTimer::singleShot(200, &window, [&] {
            // The menu runs its own event loop until it is closed. This timer was set before the
            // menu opened, so it runs while the menu is up.
            QWidget* popup = QApplication::activePopupWidget();
            shown << (popup ? QString::fromLatin1(popup->metaObject()->className()) : QString());
            lock();
            if (QApplication::activePopupWidget()) {
                leftOpen = true;
                QApplication::activePopupWidget()->close();
            }
        });
        const QRect cell = grid->visualItemRect(grid->item(0));
        // The slot is invoked by name at the centre of the photo's cell, as a right-click there
        // would.
        QMetaObject::invokeMethod(library, "on_listWidget_customContextMenuRequested",
                                  Q_ARG(QPoint, cell.center()));
    } else {
        auto* remove = library->findChild<QPushButton*>(QStringLiteral("removeButn"));
        if (opened == QLatin1String("delete")) {
            // Only the Trash asks before deleting: the photo goes there first.
            remove->click();
            auto* entries = library->findChild<QTreeWidget*>(QStringLiteral("libraryTreeWidget"));
            // The tree's last top-level entry is selected as the Trash, where the one photo now
            // shows.
            entries->setCurrentItem(entries->topLevelItem(entries->topLevelItemCount() - 1));
            QCOMPARE(grid->count(), 1);
            grid->selectAll();
        }
        driver.arm(answer);
        if (opened == QLatin1String("about"))
            window.about();
        else if (opened == QLatin1String("delete"))
            remove->click();
        else if (opened == QLatin1String("import"))
            window.importAction->trigger();
        else if (opened == QLatin1String("album"))
            QMetaObject::invokeMethod(library, "on_add_album_clicked");
        else if (opened == QLatin1String("settings"))
            window.settingsAction->trigger();
    }

    // The class names expected in the order the windows came up. Only settings brings a second
    // window.
    const QMap<QString, QStringList> expected{
        {QStringLiteral("about"), {QStringLiteral("QMessageBox")}},
        {QStringLiteral("delete"), {QStringLiteral("QMessageBox")}},
        {QStringLiteral("import"), {QStringLiteral("QFileDialog")}},
        {QStringLiteral("album"), {QStringLiteral("QInputDialog")}},
        {QStringLiteral("settings"),
         {QStringLiteral("IQSettingsDialog"), QStringLiteral("IQChangePasswordDialog")}},
        {QStringLiteral("menu"), {QStringLiteral("QMenu")}},
    };
    QCOMPARE(shown, expected.value(opened));
    QVERIFY(!leftOpen);
    QCOMPARE(window.frameState, MainWindow::Login);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QApplication::activePopupWidget());
    // Every other top-level widget must be hidden. If one is not, its class name is printed.
    for (QWidget* top : QApplication::topLevelWidgets())
        QVERIFY2(top == &window || !top->isVisible(), top->metaObject()->className());
    // Each was left as by a Cancel: nothing deleted, imported or made.
    QVERIFY(!library->jobRunning());
    QCOMPARE(IQDatabaseMgr::instance()->allFiles().size(), 1);
    QVERIFY(IQDatabaseMgr::instance()->albums().isEmpty());
    // Calls setFilesTrashed with an empty date over all photos and requires it to succeed.
    QVERIFY(IQDatabaseMgr::instance()->setFilesTrashed(IQDatabaseMgr::instance()->allFiles(), {}));
}

void TestMainWindow::lockWhileAskingToStopAJobKeepsTheJob()
{
    QTemporaryDir folder;
    const QStringList paths = writePictures(folder, QStringLiteral("q"), 5);
    MainWindow window;
    window.show();
    window.switchTo(nullptr, MainWindow::Library);
    IQLibraryFrame* library = window.libraryFrame();
    // Of 5 pictures, 2 finish before the job waits.
    JobHold hold(2);
    library->importFiles(paths);
    auto* dialog = window.findChild<IQJobProgressDialog*>();
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(dialog->doneCount(), 2, 30000);

    // The machine goes to sleep while the program asks whether to stop the import for Quit:
    // the question goes as by No, and the import goes on behind the lock.
    ModalDriver driver;
    bool leftOpen = false;
    // Sleep is signalled from inside the stop question. No is clicked only if the lock left the
    // box up, in which case leftOpen fails the test.
    driver.armFor<QMessageBox>([&](QWidget* modal) {
        emit window.sessionWatch->aboutToSleep();
        leftOpen = modal->isVisible();
        if (leftOpen)
            static_cast<QMessageBox*>(modal)->button(QMessageBox::No)->click();
    });
    // close returns false because the question went as by No.
    QVERIFY(!window.close());
    QVERIFY(driver.answered());
    QVERIFY(!leftOpen);
    QVERIFY(window.isVisible());
    QCOMPARE(window.frameState, MainWindow::Login);
    QVERIFY(library->jobRunning());
    QVERIFY(!dialog->isVisible());

    // It ends unseen; its report waits for the unlock and counts every photo.
    driver.armMessageBox();
    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(!library->jobRunning(), 30000);
    QCOMPARE(IQDatabaseMgr::instance()->allFiles().size(), 5);
    // Only the stop question has been answered; no finish report is shown while locked.
    QCOMPARE(driver.answers(), 1);
    window.wizardFinished(window.login);
    // The unlock shows the waiting report, which counts all 5.
    QTRY_COMPARE(driver.answers(), 2);
    QCOMPARE(driver.lastText,
             QCoreApplication::translate("IQLibraryFrame", "IDS_FINISH_NOTIFICATION").arg(5));
}

void TestMainWindow::lockKeepsTheViewersExportFailureForLater()
{
    QTemporaryDir folder;
    QList<std::shared_ptr<IQBaseImageItem>> items;
    for (const QString& path : writePictures(folder, QStringLiteral("fail"), 1))
        items << std::make_shared<IQImageFileItem>(path);
    MainWindow window;
    window.resize(1000, 700);
    window.show();
    window.switchTo(window.frameFor(window.frameState), MainWindow::FullView);
    window.fullViewFrame()->openItems(items, 0);
    // Waits until the viewer holds a decoded picture, so the export has an image to write.
    QTRY_VERIFY(window.fullView->image() && !window.fullView->image()->isNull());
    // A plain file where the folder should be: the export fails.
    const QString notAFolder = folder.filePath(QStringLiteral("plain"));
    QFile plain(notAFolder);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    ModalDriver saveDialog;
    saveDialog.armFor<QFileDialog>([&](QWidget* modal) {
        // The typed name points inside a regular file, so writing photo.png fails.
        modal->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
            ->setText(notAFolder + QStringLiteral("/photo.png"));
        static_cast<QDialog*>(modal)->accept();
    });

    // The failure's box is up when the session locks: it goes unread...
    ModalDriver failure;
    QString told;
    bool leftOpen = false;
    // Records the failure's text, then locks the session from inside the box.
    failure.armFor<QMessageBox>([&](QWidget* modal) {
        told = static_cast<QMessageBox*>(modal)->text();
        emit window.sessionWatch->sessionLocked();
        leftOpen = modal->isVisible();
        if (leftOpen)
            static_cast<QMessageBox*>(modal)->accept();
    });
    window.fullView->findChild<QPushButton*>(QStringLiteral("exportButn"))->click();
    QVERIFY(saveDialog.answered());
    QTRY_VERIFY_WITH_TIMEOUT(failure.answered(), 30000);
    QVERIFY(!leftOpen);
    // The failure message names the path that could not be written.
    QVERIFY(told.contains(notAFolder));
    QCOMPARE(window.frameState, MainWindow::Login);
    QTRY_VERIFY(!QApplication::activeModalWidget());

    // ... and is shown again with the viewer.
    failure.armMessageBox();
    window.wizardFinished(window.login);
    QCOMPARE(window.frameState, MainWindow::FullView);
    // Two answers: the box taken away by the lock, and the same text again after the unlock.
    QTRY_COMPARE(failure.answers(), 2);
    QCOMPARE(failure.lastText, told);
}

LUMENCACHE_TEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
