#pragma once

#include "storage/IQItemLists.h"

#include <QMainWindow>
#include <QStringList>

class IQCatalogueReader;
class IQFactsFill;
class IQFullViewFrame;
class IQIdleTimer;
class IQImageFrame;
class IQLibraryFrame;
class IQLoginFrame;
class IQSessionWatch;
class IQWelcomeFrame;
class QAction;
class QFrame;
class QMenu;
class QTimer;
class QUrl;

namespace Ui {
class MainWindow;
}

// The program's only top-level window. Exactly one of four frames fills it at a time: first-run
// set-up, unlock, library or viewer. Each frame is made on first use by its accessor, the single
// place where it is created and wired, and lives as long as the window. The window closes only
// when no library job runs or the user agreed to stop it, and then only after it has ended.
//
// While the library or the viewer shows, the window locks itself (as Ctrl+L does) after the
// preferences' minutes without keyboard or mouse input, when the desktop session locks and when
// the machine is about to sleep. Every lock also takes away every other window of the program:
// menus close, dialogs and message boxes are rejected as by Escape (a question answers No, a
// file dialog chooses nothing), and what refuses is hidden. A running import or export goes on
// unseen behind the lock; its progress and its closing message come back after the unlock.
//
// While the vault is unlocked, the facts of photos catalogued without them are read in the
// background (IQFactsFill), from a second after the unlock, and handed to the library and the
// viewer as they are stored.
//
// The first unlock of a start reads the Photos view while the password is checked, and the
// library made once it is accepted shows that read: the check and the read take their time side
// by side instead of one after the other. A refused password drops its read.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    enum FrameState
    {
        Login = 0,
        Welcome = 1,
        Library = 2,
        FullView = 3
    };

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // Milliseconds without input after which the library or the viewer locks; 0: never. Set from
    // the preferences at start and after the settings dialog.
    void setAutoLockInterval(int ms);

    // Local files among urls whose content is an image the reader supports, in the given order.
    static QStringList importableImageFiles(const QList<QUrl>& urls);
    // Local folders among urls, in the given order.
    static QStringList droppedFolders(const QList<QUrl>& urls);

    static const char* const helpAddress;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    // During an import or export, asks whether to stop it first (the library decides).
    void closeEvent(QCloseEvent* event) override;

private slots:
    void import();
    void importFolder();
    void checkVault();
    void backUpVault();
    void restoreFromBackup();
    void settings();
    void zoomFit();
    void zoomActual();
    void zoomIn();
    void zoomOut();
    void lockWindow();
    void onlineHelp();
    void faq();
    void ccs();
    void about();
    void zoomChanged();
    void toggleFullScreen();
    void startSlideshow();
    void toggleInfoPanel();
    void wizardFinished(QFrame* frame);
    void browserItems(QFrame* frame, QList<std::shared_ptr<IQBaseImageItem>> list, int index);
    void browserFinished(QFrame* frame);
    void lock(QFrame* frame);
    void readAheadForLibrary();
    void dropReadAhead();

private:
    void loadStyleSheet();
    void buildMenus();
    void updateActionStates();
    void zoomViewer(void (IQImageFrame::*command)());
    // The viewer alone on the screen: the window full screen without its menu.
    void setViewerFullScreen(bool on);
    bool verifyPasswordForSettings();
    // Hides from (when given), shows the frame of state and makes it current.
    void switchTo(QFrame* from, FrameState state);
    // Hides the library or the viewer (state) behind the unlock frame and returns there later;
    // every other window of the program goes too.
    void lockFrom(FrameState state);
    // Closes open menus and rejects (or hides) every other visible window, innermost first.
    void dismissOtherWindows();
    // Locking a protected vault: drops the frames' photos, the thumbnails and the key.
    void closeProtectedSession();
    // The idle timer runs while the vault is open (library or viewer) and only then.
    void updateIdleTimer();
    QFrame* frameFor(FrameState state);
    IQLoginFrame* loginFrame();
    IQWelcomeFrame* welcomeFrame();
    IQLibraryFrame* libraryFrame();
    IQFullViewFrame* fullViewFrame();
    void addFrame(QFrame* frame);

    Ui::MainWindow* ui = nullptr;
    QAction* actualSizeAction = nullptr;
    QAction* fitInAction = nullptr;
    QAction* zoomInAction = nullptr;
    QAction* zoomOutAction = nullptr;
    QAction* fullScreenAction = nullptr;
    QAction* slideshowAction = nullptr;
    QAction* infoAction = nullptr;
    QMenu* intervalMenu = nullptr;
    QAction* importAction = nullptr;
    QAction* importFolderAction = nullptr;
    QMenu* toolsMenu = nullptr;
    QAction* checkVaultAction = nullptr;
    QAction* backupAction = nullptr;
    QAction* restoreAction = nullptr;
    QAction* settingsAction = nullptr;
    QAction* lockAction = nullptr;
    QAction* quitAction = nullptr;
    IQLoginFrame* login = nullptr;
    IQWelcomeFrame* welcome = nullptr;
    IQLibraryFrame* library = nullptr;
    IQFullViewFrame* fullView = nullptr;
    IQFactsFill* factsFill = nullptr;
    QTimer* factsDelay = nullptr;
    // The Photos view read during the first password check, until the library takes it.
    IQCatalogueReader* readAhead = nullptr;
    FrameState frameState = Welcome;
    FrameState returnState = Library;
    IQIdleTimer* idleTimer = nullptr;
    IQSessionWatch* sessionWatch = nullptr;
    // How the window was shown before full screen, to return to it.
    bool maximizedBeforeFullScreen = false;

    friend class TestMainWindow;
    friend class TestSettingsDialogs;
    friend class TestUnlockFlow;
};
