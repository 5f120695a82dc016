#include "app/MainWindow.h"
#include "ui_MainWindow.h"

#include "app/IQAppSettings.h"
#include "app/IQIdleTimer.h"
#include "library/IQLibraryFrame.h"
#include "library/IQThumbnailCache.h"
#include "platform/IQSessionWatch.h"
#include "platform/Platform.h"
#include "security/IQLoginFrame.h"
#include "security/IQPasswordManager.h"
#include "security/IQVaultProtection.h"
#include "storage/IQVaultSession.h"
#include "security/IQPasswordPrompt.h"
#include "security/IQSecurityManager.h"
#include "security/IQSettingsDialog.h"
#include "security/IQWelcomeFrame.h"
#include "storage/IQCatalogueReader.h"
#include "storage/IQFactsFill.h"
#include "viewer/IQFullViewFrame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <utility>

const char* const MainWindow::helpAddress = "https://lumencache.quorvan.com/help";

namespace {
constexpr int msPerMinute = 60 * 1000;
// From the unlock to the start of the facts' reading.
constexpr int factsFillDelayMs = 1000;

// Takes a window away as its own Escape or close box would: a message box gives its escape
// button's answer (No to a question), any other dialog is rejected. One that refuses (a job's
// progress) is only hidden.
void dismiss(QWidget* window)
{
    if (auto* box = qobject_cast<QMessageBox*>(window))
        box->close(); // ignored by a box without an escape button
    if (window->isVisible()) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
    }
    if (window->isVisible())
        window->hide();
}
} // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::MainWindow)
{
    loadStyleSheet();
    buildMenus();
    ui->setupUi(this);
    resize(1171, 644);
    setMinimumSize(800, 560);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setAcceptDrops(true);
    idleTimer = new IQIdleTimer(this);
    idleTimer->setInterval(gAppSettings->autoLockMinutes() * msPerMinute);
    connect(idleTimer, &IQIdleTimer::idle, this, &MainWindow::lockWindow);
    sessionWatch = new IQSessionWatch(this);
    connect(sessionWatch, &IQSessionWatch::sessionLocked, this, &MainWindow::lockWindow);
    connect(sessionWatch, &IQSessionWatch::aboutToSleep, this, &MainWindow::lockWindow);
    factsFill = new IQFactsFill(this);
    // A moment after the unlock: the first screen of thumbnails is on the interface thread's
    // path, the facts (a catalogue query at the start, one store per batch) are not.
    factsDelay = new QTimer(this);
    factsDelay->setSingleShot(true);
    factsDelay->setInterval(factsFillDelayMs);
    connect(factsDelay, &QTimer::timeout, this, [this] {
        if (frameState == Library || frameState == FullView)
            factsFill->start();
    });
    connect(factsFill, &IQFactsFill::factsStored, this, [this](const IQEncryptedFileList& photos) {
        if (library)
            library->updateFacts(photos);
        if (fullView)
            fullView->updateFacts(photos);
    });
    // An accepted password record means a vault exists: ask for its password; otherwise this is
    // a first start and a password is set up.
    switchTo(nullptr, gPasswordManager->load(currentUserName()) ? Login : Welcome);
    gSecurityManager->load();
    updateActionStates();
}

MainWindow::~MainWindow()
{
    // Waits for the batch in flight, before anything it reports to is gone.
    delete factsFill;
    delete login;
    delete welcome;
    delete library;
    delete fullView;
    delete ui;
    // The jobs have ended with the frames: nothing holds the key any more.
    IQVaultSession::close();
}

void MainWindow::loadStyleSheet()
{
    QFile file(QStringLiteral(":/qss/psblack.css"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    const QString sheet =
        QLatin1String(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
    // The palette colour stands at a fixed place of the first line.
    qApp->setPalette(QPalette(QColor(sheet.mid(20, 7))));
    qApp->setStyleSheet(sheet);
    file.close();
}

void MainWindow::buildMenus()
{
    QMenu* fileMenu = menuBar()->addMenu(tr("IDS_FILE"));
    importAction =
        fileMenu->addAction(tr("IDS_IMPORT"), this, &MainWindow::import, QKeySequence::Open);
    importFolderAction = fileMenu->addAction(
        tr("IDS_IMPORT_FOLDER"), this, &MainWindow::importFolder, QKeySequence(tr("Ctrl+Shift+O")));
    fileMenu->addSeparator();
    backupAction = fileMenu->addAction(tr("IDS_BACK_UP_VAULT"), this, &MainWindow::backUpVault);
    restoreAction =
        fileMenu->addAction(tr("IDS_RESTORE_FROM_BACKUP"), this, &MainWindow::restoreFromBackup);
    fileMenu->addSeparator();
    settingsAction = fileMenu->addAction(tr("IDS_SETTINGS"), this, &MainWindow::settings);
    fileMenu->addSeparator();
    quitAction =
        fileMenu->addAction(tr("E&xit"), this, &QWidget::close, QKeySequence(tr("Ctrl+Q")));

    QMenu* viewMenu = menuBar()->addMenu(tr("IDS_VIEW"));
    actualSizeAction = viewMenu->addAction(tr("IDS_MENU_ACTUALSIZE"), this, &MainWindow::zoomActual,
                                           QKeySequence(tr("Ctrl+0")));
    fitInAction = viewMenu->addAction(tr("IDS_MENU_FITIN"), this, &MainWindow::zoomFit,
                                      QKeySequence(tr("Ctrl+9")));
    zoomInAction =
        viewMenu->addAction(tr("IDS_MENU_ZOOMIN"), this, &MainWindow::zoomIn, QKeySequence::ZoomIn);
    zoomOutAction = viewMenu->addAction(tr("IDS_MENU_ZOOMOUT"), this, &MainWindow::zoomOut,
                                        QKeySequence::ZoomOut);
    viewMenu->addSeparator();
    fullScreenAction = viewMenu->addAction(
        tr("IDS_MENU_FULL_SCREEN"), this, &MainWindow::toggleFullScreen, QKeySequence(Qt::Key_F11));
    fullScreenAction->setCheckable(true);
    // The menu bar is hidden in full screen; the window keeps the shortcut working.
    addAction(fullScreenAction);
    infoAction = viewMenu->addAction(tr("IDS_MENU_INFO"), this, &MainWindow::toggleInfoPanel,
                                     QKeySequence(Qt::Key_I));
    infoAction->setCheckable(true);
    slideshowAction = viewMenu->addAction(tr("IDS_MENU_SLIDESHOW"), this,
                                          &MainWindow::startSlideshow, QKeySequence(Qt::Key_F5));
    addAction(slideshowAction);
    intervalMenu = viewMenu->addMenu(tr("IDS_MENU_SLIDESHOW_INTERVAL"));
    auto* intervals = new QActionGroup(intervalMenu);
    for (int seconds : IQAppSettings::slideshowIntervals) {
        QAction* choice =
            intervalMenu->addAction(tr("IDS_SLIDESHOW_SECONDS").arg(QLocale().toString(seconds)));
        choice->setCheckable(true);
        choice->setChecked(seconds == gAppSettings->slideshowInterval());
        intervals->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, seconds] {
            gAppSettings->setSlideshowInterval(seconds);
            if (fullView)
                fullView->setSlideshowInterval(seconds * 1000);
        });
    }
    viewMenu->addSeparator();
    lockAction = viewMenu->addAction(tr("IDS_LOCK"), this, &MainWindow::lockWindow,
                                     QKeySequence(tr("Ctrl+L")));

    // Shown only while the vault is open.
    toolsMenu = menuBar()->addMenu(tr("IDS_TOOLS"));
    checkVaultAction = toolsMenu->addAction(tr("IDS_CHECK_VAULT"), this, &MainWindow::checkVault);

    QMenu* helpMenu = menuBar()->addMenu(tr("IDS_HELP"));
    helpMenu->addAction(tr("IDS_MENU_ONLINE_HELP"), this, &MainWindow::onlineHelp,
                        QKeySequence(tr("Ctrl+H")));
    helpMenu->addAction(tr("IDS_MENU_FAQ"), this, &MainWindow::faq);
    helpMenu->addAction(tr("IDS_MENU_CCS"), this, &MainWindow::ccs);
    helpMenu->addSeparator();
    helpMenu->addAction(tr("IDS_ABOUT"), this, &MainWindow::about);
}

void MainWindow::updateActionStates()
{
    const bool unlocked = frameState >= Library;
    importAction->setEnabled(frameState == Library);
    importFolderAction->setEnabled(frameState == Library);
    toolsMenu->menuAction()->setVisible(unlocked);
    checkVaultAction->setEnabled(frameState == Library);
    backupAction->setEnabled(frameState == Library);
    restoreAction->setEnabled(frameState == Library);
    settingsAction->setEnabled(unlocked);
    lockAction->setEnabled(unlocked);
    fullScreenAction->setEnabled(frameState == FullView);
    slideshowAction->setEnabled(frameState == FullView);
    infoAction->setEnabled(frameState == FullView);
    if (frameState == FullView) {
        fullViewFrame()->updateZoomActions();
    } else {
        for (QAction* action : {actualSizeAction, fitInAction, zoomInAction, zoomOutAction})
            action->setEnabled(false);
    }
}

void MainWindow::addFrame(QFrame* frame)
{
    ui->horizontalLayout->addWidget(frame, 0);
}

IQLoginFrame* MainWindow::loginFrame()
{
    if (!login) {
        login = new IQLoginFrame(this);
        addFrame(login);
        connect(login, &IQLoginFrame::loginFinished, this, &MainWindow::wizardFinished);
        connect(login, &IQLoginFrame::passwordSubmitted, this, &MainWindow::readAheadForLibrary);
        connect(login, &IQLoginFrame::passwordRefused, this, &MainWindow::dropReadAhead);
    }
    return login;
}

IQWelcomeFrame* MainWindow::welcomeFrame()
{
    if (!welcome) {
        welcome = new IQWelcomeFrame(this);
        addFrame(welcome);
        connect(welcome, &IQWelcomeFrame::passwordSetupFinished, this, &MainWindow::wizardFinished);
    }
    return welcome;
}

IQLibraryFrame* MainWindow::libraryFrame()
{
    if (!library) {
        library = new IQLibraryFrame(this, std::exchange(readAhead, nullptr));
        addFrame(library);
        connect(library, &IQLibraryFrame::browserItems, this, &MainWindow::browserItems);
        connect(library, &IQLibraryFrame::lock, this, &MainWindow::lock);
        // The progress dialog of a job blocks the window, not these two.
        library->setProgressActions({lockAction, quitAction});
        // Made at the first unlock of this start: the Trash is cleared of old photos once the
        // library is on screen, not before it.
        QMetaObject::invokeMethod(
            library, [this] { library->removeExpiredTrash(QDateTime::currentDateTime()); },
            Qt::QueuedConnection);
    }
    return library;
}

IQFullViewFrame* MainWindow::fullViewFrame()
{
    if (!fullView) {
        fullView = new IQFullViewFrame(this);
        addFrame(fullView);
        fullView->setZoomActions(actualSizeAction, fitInAction, zoomInAction, zoomOutAction);
        connect(fullView, &IQFullViewFrame::browserFinished, this, &MainWindow::browserFinished);
        connect(fullView, &IQFullViewFrame::lock, this, &MainWindow::lock);
        // Keeps the View entries in step with zooms made on the viewer's own slider too.
        connect(fullView, &IQFullViewFrame::zoomChanged, this, &MainWindow::zoomChanged);
        connect(fullView, &IQFullViewFrame::fullScreenLeaveRequested, this,
                [this] { setViewerFullScreen(false); });
    }
    return fullView;
}

QFrame* MainWindow::frameFor(FrameState state)
{
    switch (state) {
    case Login:
        return loginFrame();
    case Welcome:
        return welcomeFrame();
    case Library:
        return libraryFrame();
    case FullView:
        return fullViewFrame();
    }
    return nullptr;
}

void MainWindow::switchTo(QFrame* from, FrameState state)
{
    // Leaving the viewer (back, lock) leaves its full screen too.
    if (state != FullView)
        setViewerFullScreen(false);
    QFrame* frame = frameFor(state);
    if (frame)
        frame->show();
    if (from && from != frame)
        from->hide();
    // Keyboard input follows the frame: a hidden frame that kept the focus would swallow the keys
    // (and its Return would still press its buttons).
    if (frame && !frame->isAncestorOf(QApplication::focusWidget()))
        frame->setFocus(Qt::OtherFocusReason);
    frameState = state;
    updateActionStates();
    updateIdleTimer();
}

void MainWindow::setAutoLockInterval(int ms)
{
    idleTimer->setInterval(ms);
}

void MainWindow::updateIdleTimer()
{
    if (frameState == Library || frameState == FullView)
        idleTimer->start();
    else
        idleTimer->stop();
}

void MainWindow::import()
{
    if (frameState != Library)
        return;
    libraryFrame()->importPhotos();
}

void MainWindow::importFolder()
{
    if (frameState != Library)
        return;
    libraryFrame()->importFolder();
}

void MainWindow::checkVault()
{
    if (frameState != Library)
        return;
    libraryFrame()->checkVault();
}

void MainWindow::backUpVault()
{
    if (frameState == Library)
        libraryFrame()->backUpVault();
}

void MainWindow::restoreFromBackup()
{
    if (frameState == Library)
        libraryFrame()->restoreFromBackup();
}

void MainWindow::settings()
{
    if (!verifyPasswordForSettings())
        return;
    IQSettingsDialog dialog(this);
    dialog.exec();
    // Close saved the choices (Escape or a lock dropped them): read back what is in force.
    setAutoLockInterval(gAppSettings->autoLockMinutes() * msPerMinute);
}

bool MainWindow::verifyPasswordForSettings()
{
    // The prompt of the exports, at the High level only. No retry loop: the user chooses
    // Settings again.
    return confirmPasswordAtHighLevel(this, tr("IDS_PASSWORD"), tr("IDS_PASSWORD_INCORRECT"));
}

void MainWindow::zoomViewer(void (IQImageFrame::*command)())
{
    // The View entries only act on the viewer; their shortcuts exist in every frame.
    if (frameState != FullView)
        return;
    (fullViewFrame()->*command)();
    updateActionStates();
}

void MainWindow::zoomFit()
{
    zoomViewer(&IQImageFrame::zoomFit);
}

void MainWindow::zoomActual()
{
    zoomViewer(&IQImageFrame::zoomActual);
}

void MainWindow::zoomIn()
{
    zoomViewer(&IQImageFrame::zoomIn);
}

void MainWindow::zoomOut()
{
    zoomViewer(&IQImageFrame::zoomOut);
}

void MainWindow::toggleFullScreen()
{
    setViewerFullScreen(frameState == FullView && !(fullView && fullView->isFullScreen()));
}

void MainWindow::toggleInfoPanel()
{
    if (frameState != FullView)
        return;
    fullView->setInfoPanelVisible(!fullView->isInfoPanelVisible());
    infoAction->setChecked(fullView->isInfoPanelVisible());
}

void MainWindow::startSlideshow()
{
    if (frameState != FullView)
        return;
    setViewerFullScreen(true);
    fullView->startSlideshow(gAppSettings->slideshowInterval() * 1000);
}

void MainWindow::setViewerFullScreen(bool on)
{
    fullScreenAction->setChecked(on);
    if (!fullView)
        return;
    // A slideshow lives in full screen only.
    if (!on)
        fullView->stopSlideshow();
    if (fullView->isFullScreen() == on)
        return;
    fullView->setFullScreen(on);
    menuBar()->setVisible(!on);
    if (on) {
        maximizedBeforeFullScreen = isMaximized();
        showFullScreen();
    } else if (maximizedBeforeFullScreen) {
        showMaximized();
    } else {
        showNormal();
    }
}

void MainWindow::lockWindow()
{
    if (frameState == FullView || frameState == Library)
        lockFrom(frameState);
}

void MainWindow::onlineHelp()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(helpAddress), QUrl::TolerantMode));
}

void MainWindow::faq()
{
    onlineHelp();
}

void MainWindow::ccs()
{
    onlineHelp();
}

void MainWindow::about()
{
    const QString text = QGuiApplication::applicationDisplayName() + QStringLiteral("<p>") +
                         tr("IDS_VERSION") + QLatin1Char(' ') + QStringLiteral(LUMENCACHE_VERSION) +
                         QStringLiteral("</p>") +
                         tr("<p>Copyright &copy; 2026 Quorvan. All rights reserved.</p>");
    QMessageBox::about(this, QGuiApplication::applicationDisplayName(), text);
}

void MainWindow::zoomChanged()
{
    updateActionStates();
}

void MainWindow::wizardFinished(QFrame* frame)
{
    // A change of the vault's protection that an earlier run left half done goes on first.
    if (frame == login)
        IQVaultProtection::resumePending(this);
    switchTo(frame, returnState == FullView ? FullView : Library);
    factsDelay->start();
}

void MainWindow::readAheadForLibrary()
{
    // Later unlocks return to a library that already shows its view. Nothing changes the
    // catalogue between this and the library made after the check: no job runs before the
    // library exists, and the facts are read only once it does.
    if (library || frameState != Login)
        return;
    // A protected vault's rows open only under its key, which the password unwraps after the
    // check: its library reads them once the key is there.
    if (IQVaultProtection::isProtected())
        return;
    dropReadAhead();
    readAhead = new IQCatalogueReader(this);
    readAhead->start(IQCatalogueReader::View::Photos);
}

void MainWindow::dropReadAhead()
{
    delete readAhead;
    readAhead = nullptr;
}

void MainWindow::browserItems(QFrame* frame, QList<std::shared_ptr<IQBaseImageItem>> list,
                              int index)
{
    switchTo(frame, FullView);
    fullViewFrame()->openItems(list, index);
}

void MainWindow::browserFinished(QFrame* frame)
{
    switchTo(frame, Library);
}

void MainWindow::lock(QFrame* frame)
{
    lockFrom(frame == library ? Library : FullView);
}

void MainWindow::lockFrom(FrameState state)
{
    factsDelay->stop();
    factsFill->stop();
    returnState = state;
    // The frames first: the library takes its own progress and reports away (they come back
    // with it), so that only what belongs to no frame is left to dismiss.
    switchTo(frameFor(state), Login);
    dismissOtherWindows();
    if (IQVaultSession::key())
        closeProtectedSession();
}

void MainWindow::closeProtectedSession()
{
    // A protected vault keeps nothing readable while locked: the frames go with every name,
    // thumbnail and photo they hold (a running job is stopped by the library as it goes), the
    // shared thumbnails are dropped, and the key is wiped. Unlocking builds the library anew.
    returnState = Library;
    if (fullView) {
        fullView->hide();
        fullView->deleteLater();
        fullView = nullptr;
    }
    if (library) {
        library->hide();
        library->deleteLater();
        library = nullptr;
    }
    IQThumbnailCache::instance().clear();
    IQVaultSession::close();
}

void MainWindow::dismissOtherWindows()
{
    // An open menu or list grabs the input; its exec() returns without a choice.
    for (int guard = 0; guard < 16 && QApplication::activePopupWidget(); ++guard)
        QApplication::activePopupWidget()->close();
    QToolTip::hideText();
    // Modal windows from the innermost out: each exec() returns once control is back in the
    // event loop, and its caller goes on as after a Cancel.
    QSet<QWidget*> tried;
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal == this || tried.contains(modal))
            break;
        tried.insert(modal);
        dismiss(modal);
    }
    // Then whatever else is up (a dialog that is not modal).
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != this && top->isVisible() && !tried.contains(top))
            dismiss(top);
    }
}

QStringList MainWindow::importableImageFiles(const QList<QUrl>& urls)
{
    const QList<QByteArray> supported = QImageReader::supportedMimeTypes();
    QMimeDatabase mimeDatabase;
    QStringList files;
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (path.isEmpty())
            continue;
        if (supported.contains(mimeDatabase.mimeTypeForFile(path).name().toUtf8()))
            files << path;
    }
    return files;
}

QStringList MainWindow::droppedFolders(const QList<QUrl>& urls)
{
    QStringList folders;
    for (const QUrl& url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).isDir())
            folders << path;
    }
    return folders;
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (frameState == Library && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls() || event->mimeData()->urls().isEmpty())
        return;
    const QList<QUrl> urls = event->mimeData()->urls();
    const QStringList files = importableImageFiles(urls);
    const QStringList folders = droppedFolders(urls);
    if ((files.isEmpty() && folders.isEmpty()) || !library)
        return;
    event->acceptProposedAction();
    if (folders.isEmpty()) {
        library->importFiles(files);
        return;
    }
    // Folders ask first; not inside the drop, which the dragging program waits for.
    QPointer<IQLibraryFrame> frame = library;
    QTimer::singleShot(0, this, [frame, folders, files] {
        if (frame)
            frame->importFolders(folders, files);
    });
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        gSecurityManager->lockOnMinimize == 1)
        lockWindow();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (library && !library->mayClose()) {
        event->ignore();
        return;
    }
    // The batch in flight winds down while the window goes.
    factsDelay->stop();
    factsFill->stop();
    QMainWindow::closeEvent(event);
}
