/*
 * Drives the main window through its lock and unlock paths as a Qt Test suite: setting a first
 * password on the welcome frame, asking for it on the login frame at later starts, locking by menu
 * action or by minimising, and the password prompt before settings. Before each test function or
 * data row, init() removes the stored records and resets the shared security manager, so each test
 * builds a fresh MainWindow that starts from a first start unless it stores credentials itself.
 * Modal message boxes and input dialogs are answered by a ModalDriver armed before the action that
 * opens them, and their texts are compared with the expected warnings. The last tests check that
 * photo facts, protected-vault keys, thumbnails and catalogue reads follow the locked and unlocked
 * states.
 */
#include "support/ChildLookup.h"
#include "support/ModalDriver.h"
#include "support/TestMain.h"

#include "app/MainWindow.h"
#include "library/IQLibraryFrame.h"
#include "library/IQListWidgetItem.h"
#include "library/IQThumbnailCache.h"
#include "platform/Platform.h"
#include "security/IQChangePasswordDialog.h"
#include "security/IQLoginFrame.h"
#include "security/IQMachineFingerprint.h"
#include "security/IQPasswordManager.h"
#include "security/IQSecureRecord.h"
#include "security/IQSecurityManager.h"
#include "security/IQVaultKeyFile.h"
#include "security/IQWelcomeFrame.h"
#include "storage/IQCatalogueReader.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQFactsFill.h"
#include "storage/IQVaultSession.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <functional>

namespace {

// Shared by the tests that set or unlock with a fixed password; settingsPrompt_data also pads it
// with blanks, and laterStartAsksForThePassword appends one to make a wrong attempt.
const QString password = QStringLiteral("vault-pass 1");

// Turns a Latin-1 record name into the path secureRecordPath gives for it, so init(), the
// blocked-save test and the record checks all use the same file.
QString recordPath(const char* name)
{
    return secureRecordPath(QString::fromLatin1(name));
}

// Looks up a line edit by object name among all of frame's descendants; findChild gives null when
// nothing matches.
QLineEdit* edit(QWidget* frame, const char* name)
{
    return frame->findChild<QLineEdit*>(QLatin1String(name));
}

// Same lookup as edit(), for push buttons such as doneButn and loginButn.
QPushButton* button(QWidget* frame, const char* name)
{
    return frame->findChild<QPushButton*>(QLatin1String(name));
}

// Runs action and gives the text of the message box it showed (answered with OK), or an empty
// text when it showed none.
QString warningOf(const std::function<void()>& action)
{
    // Armed before action runs, so a message box opened while action runs can be answered instead
    // of blocking it.
    ModalDriver box;
    box.armMessageBox();
    action();
    // answered() tells a shown box from none, so callers compare with QString() to assert that no
    // warning appeared.
    return box.answered() ? box.lastText : QString();
}

} // namespace

// Registers FrameState with the meta-type system, which QTest::addColumn needs to hold it in
// minimisingLocks_data's rows.
Q_DECLARE_METATYPE(MainWindow::FrameState)

class TestUnlockFlow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before everything, and init before each test function and
    // before each data row of the _data-driven ones.
    void initTestCase();
    void init();
    void firstStartSetsUpThenLocksAndUnlocks();
    void firstStartSaveFailureStaysOnTheWelcome();
    void passwordsWithBlanks_data();
    void passwordsWithBlanks();
    void laterStartAsksForThePassword();
    void minimisingLocks_data();
    void minimisingLocks();
    void settingsPrompt_data();
    void settingsPrompt();
    void factsOfOldPhotosAreReadWhileUnlocked();
    void protectedVaultKeepsNothingWhileLocked();
    void firstUnlockReadsThePhotosDuringTheCheck();

private:
    // The state of the window's menu entries: import, settings, lock, then the four zoom entries.
    static QList<bool> actionStates(const MainWindow& window);
    // Types into the visible login frame's empty password field and presses the login button; a
    // QVERIFY failure here records the failure and returns from this helper, not from the calling
    // test.
    static void unlock(MainWindow& window, const QString& typed);

    // A member so it outlives its installation; it supplies the English texts, such as the
    // incorrect-password warning, that the tests compare against.
    QTranslator english;
};

void TestUnlockFlow::initTestCase()
{
    // Views show as soon as read, as a small library's do in use, whatever the machine's load.
    IQLibraryFrame::viewWaitMs = 60000;
    // A failure in initTestCase skips every test, which is wanted because the compared English
    // texts would not match without the translation.
    QVERIFY(english.load(QStringLiteral(":/qm/lumencache_en")));
    QCoreApplication::installTranslator(&english);
}

void TestUnlockFlow::init()
{
    // Removing both records makes the next MainWindow see a first start unless the test writes
    // credentials itself; removing a missing file just returns false.
    QFile::remove(recordPath("com.lumencache.UD"));
    QFile::remove(recordPath("com.lumencache.US"));
    // The global manager outlives each window, so levels and flags set by earlier tests
    // (settingsPrompt, minimisingLocks) are cleared here.
    gSecurityManager->securityLevel = 0;
    gSecurityManager->lockOnMinimize = 0;
}

QList<bool> TestUnlockFlow::actionStates(const MainWindow& window)
{
    // The list order matches the columns of the expected lists in the tests: import, settings,
    // lock, then actual size, fit, zoom in, zoom out.
    QList<bool> states;
    for (const QAction* action :
         {window.importAction, window.settingsAction, window.lockAction, window.actualSizeAction,
          window.fitInAction, window.zoomInAction, window.zoomOutAction})
        states << action->isEnabled();
    return states;
}

void TestUnlockFlow::unlock(MainWindow& window, const QString& typed)
{
    // Every unlock needs an empty field, so tests that were refused clear it before trying again.
    QVERIFY(window.login && window.login->isVisible());
    QLineEdit* field = edit(window.login, "passwordEdit");
    QVERIFY(field->text().isEmpty());
    QTest::keyClicks(field, typed);
    button(window.login, "loginButn")->click();
}

void TestUnlockFlow::firstStartSetsUpThenLocksAndUnlocks()
{
    // Locked or welcome: all seven entries off. Library: import, settings and lock on, the four
    // zoom entries off.
    const QList<bool> locked{false, false, false, false, false, false, false};
    const QList<bool> library{true, true, true, false, false, false, false};

    MainWindow window;
    window.show();
    // Making the window active gives it keyboard focus, which the focusWidget() checks below rely
    // on.
    QApplication::setActiveWindow(&window);
    QCOMPARE(window.frameState, MainWindow::Welcome);
    QVERIFY(window.welcome && window.welcome->isVisible());
    // On a first start no login frame exists yet; it is created only on a later lock.
    QVERIFY(!window.login);
    QCOMPARE(actionStates(window), locked);

    QTest::keyClicks(edit(window.welcome, "passwordEdit"), password);
    QTest::keyClicks(edit(window.welcome, "secondPasswordEdit"), password);
    // Both fields hold the same text, so Done accepts and the window moves to the library.
    button(window.welcome, "doneButn")->click();
    QCOMPARE(window.frameState, MainWindow::Library);
    QVERIFY(!window.welcome->isVisible());
    QCOMPARE(actionStates(window), library);
    // Keys go to the library now: the hidden set-up frame must not keep them (its Return would
    // still press its Done button).
    QVERIFY(window.library->isAncestorOf(QApplication::focusWidget()));

    // The record holds a hash, not the password.
    QFile record(recordPath("com.lumencache.UD"));
    QVERIFY(record.open(QIODevice::ReadOnly));
    // The raw file bytes must not contain the password's UTF-8 text anywhere.
    const QByteArray bytes = record.readAll();
    QVERIFY(!bytes.contains(password.toUtf8()));
    QMap<QString, QString> map;
    // Decodes the record with the same key string that passwordsWithBlanks uses to write older
    // records.
    readSecureRecord(map, record.fileName(), QStringLiteral("C3F19B2D7740E86A"));
    // The stored password field is a hash string carrying the pbkdf2-sha256$ prefix, not the typed
    // text.
    QVERIFY(map.value(QStringLiteral("password")).startsWith(QStringLiteral("pbkdf2-sha256$")));

    // Two rounds show the second lock and unlock behave like the first, including the emptied
    // password field.
    for (int round = 0; round < 2; ++round) {
        window.lockAction->trigger();
        QCOMPARE(window.frameState, MainWindow::Login);
        // returnState records the library, which is where a correct unlock leads back to.
        QCOMPARE(window.returnState, MainWindow::Library);
        QVERIFY(window.login->isVisible());
        QVERIFY(!window.welcome->isVisible());
        QCOMPARE(actionStates(window), locked);
        // Locking again while locked changes nothing.
        window.lockWindow();
        QCOMPARE(window.frameState, MainWindow::Login);

        unlock(window, password); // checks that the field starts empty on every lock
        QCOMPARE(window.frameState, MainWindow::Library);
        QVERIFY(!window.login->isVisible());
        QCOMPARE(actionStates(window), library);
        QVERIFY(window.library->isAncestorOf(QApplication::focusWidget()));
    }
}

void TestUnlockFlow::firstStartSaveFailureStaysOnTheWelcome()
{
    // A directory where the password record belongs: the record cannot be written.
    const QString path = recordPath("com.lumencache.UD");
    // mkdir fails if the path already exists, so a stale directory from an earlier run stops the
    // test here.
    QVERIFY(QDir().mkdir(path));
    // The guard removes the directory even when a QCOMPARE returns early, so init() of the next
    // test is not blocked.
    const auto removeObstacle = qScopeGuard([&] { QDir().rmdir(path); });
    MainWindow window;
    window.show();
    QCOMPARE(window.frameState, MainWindow::Welcome);
    QLineEdit* first = edit(window.welcome, "passwordEdit");
    QLineEdit* second = edit(window.welcome, "secondPasswordEdit");
    QTest::keyClicks(first, password);
    QTest::keyClicks(second, password);

    ModalDriver driver;
    driver.armMessageBox();
    button(window.welcome, "doneButn")->click();
    // Exactly one box appears for the failed save, titled with the application's display name.
    QCOMPARE(driver.answers(), 1);
    QCOMPARE(driver.lastTitle, QGuiApplication::applicationDisplayName());
    QCOMPARE(driver.lastText, IQWelcomeFrame::tr("IDS_PASSWORD_SAVE_FAILED"));
    // The user is not let in, and the password is not in force: the frame waits, filled in.
    QCOMPARE(window.frameState, MainWindow::Welcome);
    QVERIFY(window.welcome->isVisible());
    QVERIFY(!window.library || !window.library->isVisible());
    QCOMPARE(actionStates(window), (QList<bool>{false, false, false, false, false, false, false}));
    QCOMPARE(first->text(), password);
    QCOMPARE(second->text(), password);
    // verify() refusing the password shows the unsaved password was not put in force.
    QVERIFY(!gPasswordManager->verify(currentUserName(), password));

    // Once the record can be written, Done again lets the user in, and the next start is not a
    // first start.
    QVERIFY(QDir().rmdir(path));
    // With the directory gone, Done saves and shows no box.
    QCOMPARE(warningOf([&] { button(window.welcome, "doneButn")->click(); }), QString());
    QCOMPARE(window.frameState, MainWindow::Library);
    MainWindow restarted;
    // The constructor already decides the state: the saved record makes this a later start, before
    // show() is called.
    QCOMPARE(restarted.frameState, MainWindow::Login);
    restarted.show();
    unlock(restarted, password);
    QCOMPARE(restarted.frameState, MainWindow::Library);
}

void TestUnlockFlow::passwordsWithBlanks_data()
{
    // typed is the password tried; olderRecord writes a plain record directly as an older version
    // would, skipping the welcome frame; settable says whether the welcome frame accepts it.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("olderRecord");
    QTest::addColumn<bool>("settable");

    QTest::newRow("leading blank") << QStringLiteral(" vault-pass") << false << true;
    QTest::newRow("trailing blank") << QStringLiteral("vault-pass ") << false << true;
    QTest::newRow("blanks at both ends") << QStringLiteral("  vault-pass  ") << false << true;
    QTest::newRow("inner blanks") << QStringLiteral("vault  pass") << false << true;
    // Only blanks are refused on the welcome frame.
    QTest::newRow("only blanks") << QStringLiteral("        ") << false << false;
    // Plain records of an older version may hold what it let through: they keep working.
    QTest::newRow("older record, blanks at both ends")
        << QStringLiteral(" vault pass ") << true << true;
    // An older record holding only blanks must still unlock, although the welcome frame now
    // refuses such a password.
    QTest::newRow("older record, only blanks") << QStringLiteral("      ") << true << true;
}

void TestUnlockFlow::passwordsWithBlanks()
{
    QFETCH(QString, typed);
    QFETCH(bool, olderRecord);
    QFETCH(bool, settable);
    const QString user = currentUserName();
    const QString incorrect = QStringLiteral("The password is incorrect.");
    // What a user who does not see the blanks might type instead.
    const QString blurred = typed.simplified();

    if (olderRecord) {
        // The password is stored as plain text here, unlike the hash written by the welcome frame.
        QMap<QString, QString> record{
            {QStringLiteral("vendor"), QStringLiteral("QLX")},
            {QStringLiteral("fingerPrint"), QString::fromUtf8(machineFingerprint())},
            {QStringLiteral("username"), user},
            {QStringLiteral("password"), typed}};
        QVERIFY(writeSecureRecord(record, recordPath("com.lumencache.UD"),
                                  QStringLiteral("C3F19B2D7740E86A")));
    }
    MainWindow window;
    window.show();
    if (!olderRecord) {
        // First start: the password is typed twice on the welcome frame.
        QCOMPARE(window.frameState, MainWindow::Welcome);
        QTest::keyClicks(edit(window.welcome, "passwordEdit"), typed);
        QTest::keyClicks(edit(window.welcome, "secondPasswordEdit"), typed);
        const QString warning = warningOf([&] { button(window.welcome, "doneButn")->click(); });
        // For the all-blank row the welcome frame warns, keeps the typed text, writes no record
        // and sets no password; the test ends there.
        if (!settable) {
            QCOMPARE(warning, IQWelcomeFrame::tr("IDS_PASSWORD_BLANK"));
            QCOMPARE(window.frameState, MainWindow::Welcome);
            QCOMPARE(edit(window.welcome, "passwordEdit")->text(), typed);
            QVERIFY(!QFile::exists(recordPath("com.lumencache.UD")));
            QVERIFY(!gPasswordManager->verify(user, typed));
            return;
        }
        QCOMPARE(warning, QString());
        QCOMPARE(window.frameState, MainWindow::Library);
        // Locking leads to the login frame, the same place the older-record rows start from.
        window.lockAction->trigger();
    }

    // Unlock: only the password exactly as set opens.
    QCOMPARE(window.frameState, MainWindow::Login);
    // The blurred attempt is tried only when it differs and has at least six characters: "older
    // record, only blanks" gives an empty blurred text and skips it, while "inner blanks" tries
    // "vault pass" and must be refused.
    if (blurred.length() >= 6 && blurred != typed) {
        QCOMPARE(warningOf([&] { unlock(window, blurred); }), incorrect);
        QCOMPARE(window.frameState, MainWindow::Login);
        // After a refusal the field keeps its text; it is cleared because unlock() requires an
        // empty field.
        edit(window.login, "passwordEdit")->clear();
    }
    QCOMPARE(warningOf([&] { unlock(window, typed); }), QString());
    QCOMPARE(window.frameState, MainWindow::Library);

    // The High-level prompt compares exactly as well.
    gSecurityManager->securityLevel = 1;
    // Answers the input dialog with answer and any following message box; the pair is whether the
    // dialog was answered and access allowed, and the warning text if a box appeared.
    const auto settingsPrompt = [&](const QString& answer) {
        ModalDriver prompt;
        prompt.armInputDialog(answer);
        bool allowed = false;
        const QString warning = warningOf([&] { allowed = window.verifyPasswordForSettings(); });
        return qMakePair(prompt.answered() && allowed, warning);
    };
    // For "older record, only blanks", blurred is empty while typed is six blanks, so an empty
    // answer is tried and must be refused.
    if (blurred != typed)
        QCOMPARE(settingsPrompt(blurred), qMakePair(false, incorrect));
    QCOMPARE(settingsPrompt(typed), qMakePair(true, QString()));

    // Change password: the old one is compared exactly; the new one is taken as typed.
    const QString fresh = QStringLiteral(" fresh pass ");
    IQChangePasswordDialog change(&window);
    change.show();
    // The spy counts how many times the dialog closed, whether accepted or rejected.
    QSignalSpy finished(&change, &QDialog::finished);
    const auto confirm = [&](const QString& old) {
        child<QLineEdit>(&change, "oldPasswordEdit")->setText(old);
        child<QLineEdit>(&change, "newPasswordEdit")->setText(fresh);
        child<QLineEdit>(&change, "confirmPasswordEdit")->setText(fresh);
        return warningOf([&] { child<QPushButton>(&change, "okButn")->click(); });
    };
    // An empty blurred old password is skipped here, so only a non-empty near miss is tried.
    if (!blurred.isEmpty() && blurred != typed) {
        QCOMPARE(confirm(blurred), incorrect);
        // A wrong old password leaves the dialog open.
        QCOMPARE(finished.count(), 0);
    }
    QCOMPARE(confirm(typed), QString());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(change.result(), int(QDialog::Accepted));

    // The next start opens with the new password exactly as typed.
    MainWindow restarted;
    restarted.show();
    // "fresh pass", the simplified form of the new password, is refused at the next start.
    QCOMPARE(warningOf([&] { unlock(restarted, fresh.simplified()); }), incorrect);
    QCOMPARE(restarted.frameState, MainWindow::Login);
    edit(restarted.login, "passwordEdit")->clear();
    QCOMPARE(warningOf([&] { unlock(restarted, fresh); }), QString());
    QCOMPARE(restarted.frameState, MainWindow::Library);
}

void TestUnlockFlow::laterStartAsksForThePassword()
{
    // Storing credentials before the window is built makes this a later start.
    QVERIFY(gPasswordManager->setCredentials(currentUserName(), password));

    MainWindow window;
    window.show();
    QCOMPARE(window.frameState, MainWindow::Login);
    // A later start goes straight to the login frame and never builds the welcome frame.
    QVERIFY(!window.welcome);
    QCOMPARE(actionStates(window), (QList<bool>{false, false, false, false, false, false, false}));

    ModalDriver driver;
    driver.armMessageBox();
    // A trailing blank makes the password wrong; the box is answered and the frame stays.
    unlock(window, password + QLatin1Char(' '));
    QVERIFY(driver.answered());
    QCOMPARE(window.frameState, MainWindow::Login);
    // The refused text stays in the field, so it is cleared before unlock() types again.
    QCOMPARE(edit(window.login, "passwordEdit")->text(), password + QLatin1Char(' '));

    edit(window.login, "passwordEdit")->clear();
    unlock(window, password);
    QCOMPARE(window.frameState, MainWindow::Library);
}

void TestUnlockFlow::minimisingLocks_data()
{
    QTest::addColumn<bool>("lockOnMinimize");
    QTest::addColumn<MainWindow::FrameState>("afterMinimise");
    // Each row gives the saved lock-on-minimise flag and the frame state expected after minimising
    // from the library.
    QTest::newRow("lock on minimise") << true << MainWindow::Login;
    QTest::newRow("no lock on minimise") << false << MainWindow::Library;
}

void TestUnlockFlow::minimisingLocks()
{
    QFETCH(bool, lockOnMinimize);
    QFETCH(MainWindow::FrameState, afterMinimise);
    QVERIFY(gPasswordManager->setCredentials(currentUserName(), password));
    // Saved, then read back by the window as on a real start.
    QVERIFY(IQSecurityManager().save(0, lockOnMinimize));

    MainWindow window;
    window.show();
    QCOMPARE(gSecurityManager->lockOnMinimize, lockOnMinimize ? 1 : 0);
    // Minimising the unlock frame itself changes nothing.
    window.setWindowState(Qt::WindowMinimized);
    QCOMPARE(window.frameState, MainWindow::Login);
    window.setWindowState(Qt::WindowNoState);
    unlock(window, password);
    QCOMPARE(window.frameState, MainWindow::Library);

    window.setWindowState(Qt::WindowMinimized);
    QCOMPARE(window.frameState, afterMinimise);
    // Restoring the window does not undo the state reached by minimising.
    window.setWindowState(Qt::WindowNoState);
    QCOMPARE(window.frameState, afterMinimise);
    QCOMPARE(window.login->isVisible(), afterMinimise == MainWindow::Login);
}

void TestUnlockFlow::settingsPrompt_data()
{
    // level is the security level; typed is the prompt's text; accept chooses OK or Cancel;
    // allowed is the expected result; warned says whether an incorrect-password box follows.
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<bool>("warned");

    QTest::newRow("standard level: no prompt") << 0 << QString() << true << true << false;
    QTest::newRow("high: right password") << 1 << password << true << true << false;
    // The right password padded with blanks and a tab is refused, since the comparison is exact.
    QTest::newRow("high: right password with blanks around")
        << 1 << QStringLiteral("  ") + password + QStringLiteral(" \t") << true << false << true;
    QTest::newRow("high: wrong password")
        << 1 << QStringLiteral("vault-pass 2") << true << false << true;
    QTest::newRow("high: empty") << 1 << QString() << true << false << true;
    // Cancelling is refused without a warning.
    QTest::newRow("high: cancelled") << 1 << password << false << false << false;
}

void TestUnlockFlow::settingsPrompt()
{
    QFETCH(int, level);
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(bool, allowed);
    QFETCH(bool, warned);
    QVERIFY(gPasswordManager->setCredentials(currentUserName(), password));
    MainWindow window;
    window.show();
    unlock(window, password);
    // The level is set after unlocking, so the unlock itself is not affected.
    gSecurityManager->securityLevel = level;

    ModalDriver driver;
    QString title;
    QString label;
    QLineEdit::EchoMode echo = QLineEdit::Normal;
    // The handler records the dialog's title, label and echo mode, answers it, then arms again so
    // a warning box that follows is answered too.
    driver.arm([&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        QVERIFY(dialog);
        title = dialog->windowTitle();
        label = dialog->labelText();
        echo = dialog->textEchoMode();
        dialog->setTextValue(typed);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
        driver.armMessageBox();
    });
    QCOMPARE(window.verifyPasswordForSettings(), allowed);

    // Only level 1 shows the prompt; level 0 allows without any modal.
    QCOMPARE(driver.answered(), level == 1);
    if (level == 1) {
        QCOMPARE(title, QStringLiteral("Password"));
        QCOMPARE(label, QStringLiteral("Password"));
        QCOMPARE(echo, QLineEdit::Password);
    }
    // Answers counted: dialog plus warning gives 2, a level 1 prompt without a warning gives 1
    // (the right password, or a cancel), and level 0 gives 0.
    QCOMPARE(driver.answers(), warned ? 2 : (level == 1 ? 1 : 0));
    if (warned) {
        QCOMPARE(driver.lastTitle, QGuiApplication::applicationDisplayName());
        QCOMPARE(driver.lastText, QStringLiteral("The password is incorrect."));
    }
    QCOMPARE(window.frameState, MainWindow::Library);
}

void TestUnlockFlow::factsOfOldPhotosAreReadWhileUnlocked()
{
    // A photo catalogued by a version that read no facts.
    QTemporaryDir sources;
    const QString path = sources.filePath(QStringLiteral("old.png"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(path));
    auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo);
    // Resetting facts to a default IQPhotoFacts makes the photo look as if no facts were ever
    // read.
    photo->facts = IQPhotoFacts();
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    QVERIFY(catalogue->insertFiles({photo}));
    // The guard deletes the catalogue entry on every exit path, so later tests see an empty
    // catalogue.
    const auto cleanUp = qScopeGuard([&] { catalogue->deleteFiles({photo}); });
    QVERIFY(gPasswordManager->setCredentials(currentUserName(), password));

    MainWindow window;
    window.show();
    QVERIFY(!window.factsFill->isRunning());
    unlock(window, password);
    // A moment later, off the way to the library's first screen.
    QVERIFY(!window.factsFill->isRunning());
    // After unlock the read waits on the factsDelay timer rather than starting at once.
    QVERIFY(window.factsDelay->isActive());
    // Locked before then: nothing is read while locked.
    window.lockAction->trigger();
    // Locking stops the timer, and waiting past its interval plus 100 ms shows it does not fire
    // later.
    QVERIFY(!window.factsDelay->isActive());
    QTest::qWait(window.factsDelay->interval() + 100);
    QVERIFY(!window.factsFill->isRunning());
    // The photo still has no facts while locked.
    QCOMPARE(catalogue->filesWithoutFacts(10).size(), 1);

    unlock(window, password);
    // QTRY_VERIFY polls until the facts read after the second unlock finishes or the default
    // timeout ends.
    QTRY_VERIFY(catalogue->filesWithoutFacts(10).isEmpty());
    QTRY_VERIFY(!window.factsFill->isRunning());
    // The library's photo took its facts over.
    auto* grid = window.library->findChild<QListWidget*>(QStringLiteral("listWidget"));
    QCOMPARE(grid->count(), 1);
    const auto* shown =
        dynamic_cast<IQEncryptedFile*>(static_cast<IQListWidgetItem*>(grid->item(0))->object.get());
    QVERIFY(shown && shown->facts.read);
    // The shown item's size matches the 64 by 48 image written above.
    QCOMPARE(QSize(shown->facts.width, shown->facts.height), QSize(64, 48));
}

void TestUnlockFlow::protectedVaultKeepsNothingWhileLocked()
{
    QVERIFY(gPasswordManager->setCredentials(currentUserName(), password));
    const QString keyFile = IQVaultKeyFile::defaultPath();
    auto created =
        IQVaultKeyFile::create(keyFile, password, IQVaultKeyFile::KdfParameters::minimum());
    QCOMPARE(created.result, IQVaultKeyFile::Result::Ok);
    // A photo stored protected, as an unlocked protected vault stores it.
    IQVaultSession::open(created.vaultKey);
    QTemporaryDir sources;
    const QString path = sources.filePath(QStringLiteral("secret.png"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QVERIFY(picture.save(path));
    auto photo = IQEncryptedFile::create(path);
    QVERIFY(photo);
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    QVERIFY(catalogue->insertFiles({photo}));
    IQVaultSession::close();
    // Closing the session wipes the key object that create() returned.
    QVERIFY(created.vaultKey->isWiped());
    // Deleting a protected photo needs the session open again, so the guard unlocks the key file
    // first and removes it at the end.
    const auto cleanUp = qScopeGuard([&] {
        IQVaultSession::open(IQVaultKeyFile::unlock(keyFile, password).vaultKey);
        catalogue->deleteFiles({photo});
        IQVaultSession::close();
        QFile::remove(keyFile);
    });

    MainWindow window;
    window.show();
    for (int round = 0; round < 2; ++round) {
        unlock(window, password);
        // The key is unwrapped on a worker: the frame waits for it, then the library shows.
        QTRY_COMPARE_WITH_TIMEOUT(window.frameState, MainWindow::Library, 20000);
        QVERIFY(IQVaultSession::key());
        auto* grid = window.library->findChild<QListWidget*>(QStringLiteral("listWidget"));
        QTRY_COMPARE_WITH_TIMEOUT(grid->count(), 1, 20000);
        QCOMPARE(static_cast<IQListWidgetItem*>(grid->item(0))->object->displayName(),
                 QStringLiteral("secret.png"));
        QTRY_VERIFY_WITH_TIMEOUT(IQThumbnailCache::instance().count() > 0, 20000);

        // Holding its own shared_ptr keeps the key object alive after the session drops it, so its
        // wipe can be checked below.
        const std::shared_ptr<IQVaultKey> held = IQVaultSession::key();
        window.lockAction->trigger();
        QCOMPARE(window.frameState, MainWindow::Login);
        // Nothing that showed the vault is left: no key, no thumbnail, no library or viewer.
        QVERIFY(!IQVaultSession::key());
        QVERIFY(held->isWiped());
        QCOMPARE(IQThumbnailCache::instance().count(), 0);
        // Locking destroys the library and full view, so their pointers are null; the next round
        // builds them again.
        QVERIFY(!window.library);
        QVERIFY(!window.fullView);
    }
}

void TestUnlockFlow::firstUnlockReadsThePhotosDuringTheCheck()
{
    QTemporaryDir sources;
    const QString path = sources.filePath(QStringLiteral("picture.png"));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(path));
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    IQEncryptedFileList photos;
    // Declared before photos are added, the guard deletes whatever photos holds when the test
    // exits.
    const auto cleanUp = qScopeGuard([&] { catalogue->deleteFiles(photos); });
    // A QVERIFY inside this lambda returns only from the lambda, so a failed insert is recorded
    // but the test goes on.
    const auto addPhoto = [&](const QString& name) {
        auto photo = IQEncryptedFile::create(path);
        QVERIFY(photo);
        photo->fileDisplayName = name;
        QVERIFY(catalogue->insertFiles({photo}));
        photos << photo;
    };
    const auto shownNames = [](MainWindow& window) {
        QStringList names;
        auto* grid = window.library->findChild<QListWidget*>(QStringLiteral("listWidget"));
        for (int row = 0; row < grid->count(); ++row)
            names << static_cast<IQListWidgetItem*>(grid->item(row))->object->displayName();
        return names;
    };
    addPhoto(QStringLiteral("before.png"));
    QVERIFY(gPasswordManager->setCredentials(currentUserName(), password));

    MainWindow window;
    window.show();
    // What is under way while the password is checked, seen from the check's own start.
    bool readingPhotos = false;
    // Runs on each submission and overwrites readingPhotos: it is true only when readAhead exists
    // and its Photos view has a non-zero pending ticket.
    connect(window.login, &IQLoginFrame::passwordSubmitted, this, [&] {
        readingPhotos = window.readAhead &&
                        window.readAhead->pendingTicket(IQCatalogueReader::View::Photos) != 0;
    });

    // A refused password drops its read; the next attempt reads the catalogue as it is then.
    ModalDriver driver;
    driver.armMessageBox();
    unlock(window, QStringLiteral("not the password"));
    QVERIFY(driver.answered());
    QVERIFY(readingPhotos);
    // After the refusal the read begun for it is dropped, so readAhead is null again.
    QVERIFY(!window.readAhead);
    // Added between attempts, so only a read started during the second check can show it.
    addPhoto(QStringLiteral("after.png"));
    edit(window.login, "passwordEdit")->clear();

    // The library shows the read begun during the check, and reads nothing more.
    readingPhotos = false;
    const int reads = IQCatalogueReader::readsDone();
    unlock(window, password);
    QCOMPARE(window.frameState, MainWindow::Library);
    QVERIFY(readingPhotos);
    QVERIFY(!window.readAhead);
    // Exactly one catalogue read happens for this unlock: the one begun during the check is the
    // one the library shows.
    QCOMPARE(IQCatalogueReader::readsDone() - reads, 1);
    QVERIFY(shownNames(window).contains(QStringLiteral("before.png")));
    QVERIFY(shownNames(window).contains(QStringLiteral("after.png")));

    // Later unlocks return to the library as it is: nothing is read ahead.
    window.lockAction->trigger();
    unlock(window, password);
    QCOMPARE(window.frameState, MainWindow::Library);
    // readingPhotos was still true from the previous attempt; the slot overwrites it, so this
    // passes only if no read was pending at this submission.
    QVERIFY(!readingPhotos);
}

// The test class is declared in this source file, so its moc output is included just below.
LUMENCACHE_TEST_MAIN(TestUnlockFlow)
#include "TestUnlockFlow.moc"
