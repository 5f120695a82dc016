/*
 * Drives the login and first-password forms as a user would, typing into fields and clicking
 * buttons. It then checks the messages, focus, signals and saved state that follow. A ModalDriver
 * member answers the message boxes the forms open and records their title and text. Two
 * translators give the forms English texts and a wait label that shows its number. Before each
 * test, init removes the password record and the failure count, so each test starts with no
 * password and no wait. The throttle tests advance a ManualClock by hand instead of waiting.
 */
#include "support/ChildLookup.h"
#include "support/ManualClock.h"
#include "support/ModalDriver.h"
#include "support/TestMain.h"

#include "app/Startup.h"
#include "platform/Platform.h"
#include "security/IQLoginFrame.h"
#include "security/IQPasswordManager.h"
#include "security/IQSecureRecord.h"
#include "security/IQUnlockThrottle.h"
#include "security/IQWelcomeFrame.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Path of the password record; removed before each test and checked by the welcome tests.
QString recordPath()
{
    return secureRecordPath(QStringLiteral("com.lumencache.UD"));
}

// Gives the wait's text a visible number ("wait 16") whether or not a catalogue translates it.
class WaitText : public QTranslator
{
public:
    // Only the wait string is answered; the empty result for every other string leaves it to the
    // English catalogue.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "IQLoginFrame") == 0 && qstrcmp(source, "IDS_UNLOCK_WAIT") == 0)
            return QStringLiteral("wait %1");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// The count of wrong passwords as the next start would find it.
void storeFailures(const QByteArray& count)
{
    // Writes the count as text for the next IQLoginFrame to read; a failed open is recorded as a
    // test failure.
    QFile file(IQUnlockThrottle::defaultFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(count);
}

} // namespace

class TestSecurityFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void formsShowTheirTexts();
    void loginButtonNeedsSixCharacters();
    void loginWrongPasswordStaysInTheField();
    void loginShortPasswordIsRefused();
    void loginTakesBlanksAsTyped();
    void loginWaitsAfterThreeWrongPasswords();
    void loginWaitSurvivesARestart();
    void doneButtonNeedsBothFields_data();
    void doneButtonNeedsBothFields();
    void welcomeMismatchKeepsBothFields();
    void welcomeShortPasswordMovesFocus_data();
    void welcomeShortPasswordMovesFocus();
    void welcomeSetsThePassword();

private:
    // Armed before a click, it answers the message box the click opens and keeps that box's title
    // and text.
    ModalDriver driver;
    QTranslator english;
    WaitText waitText;
};

void TestSecurityFrames::initTestCase()
{
    // The English catalogue is installed first and WaitText last; Qt asks the most recently
    // installed translator first, so WaitText wins for the wait string.
    QVERIFY(english.load(QStringLiteral(":/qm/lumencache_en")));
    QCoreApplication::installTranslator(&english);
    QCoreApplication::installTranslator(&waitText);
}

void TestSecurityFrames::init()
{
    // Removing the record before load leaves the global manager with no password; the failure
    // count file goes too, so no wait carries over.
    QFile::remove(recordPath());
    gPasswordManager->load(currentUserName()); // no record: nothing is loaded
    QFile::remove(IQUnlockThrottle::defaultFilePath());
}

void TestSecurityFrames::formsShowTheirTexts()
{
    IQLoginFrame login;
    QCOMPARE(child<QLabel>(&login, "helloLabel")->text(),
             QStringLiteral("Hello ") + currentUserName());
    QCOMPARE(child<QLabel>(&login, "passwordLabel")->text(), QStringLiteral("Password:"));
    QCOMPARE(child<QPushButton>(&login, "loginButn")->text(), QStringLiteral("Unlock"));
    QCOMPARE(child<QLabel>(&login, "lockLabel")->text(),
             QStringLiteral("LumenCache is now locked up."));
    QCOMPARE(child<QLineEdit>(&login, "passwordEdit")->echoMode(), QLineEdit::Password);
    // The unlock button starts disabled while the field is empty.
    QVERIFY(!child<QPushButton>(&login, "loginButn")->isEnabled());

    IQWelcomeFrame welcome;
    QCOMPARE(child<QLabel>(&welcome, "welcomeLabel")->text(),
             QStringLiteral("Hello %1, Welcome to Quorvan LumenCache").arg(currentUserName()));
    QCOMPARE(child<QGroupBox>(&welcome, "setupBox")->title(),
             QStringLiteral("Please set up your password"));
    QCOMPARE(child<QLabel>(&welcome, "passwordLabel")->text(), QStringLiteral("Password:"));
    QCOMPARE(child<QLabel>(&welcome, "secondPasswordLabel")->text(),
             QStringLiteral("Password confirm:"));
    QCOMPARE(child<QLabel>(&welcome, "limitionLabel")->text(),
             QStringLiteral("* At least 6 characters long."));
    QCOMPARE(child<QPushButton>(&welcome, "doneButn")->text(), QStringLiteral("Done"));
    QVERIFY(!child<QPushButton>(&welcome, "doneButn")->isEnabled());
    for (const char* name : {"passwordEdit", "secondPasswordEdit"})
        QCOMPARE(child<QLineEdit>(&welcome, name)->echoMode(), QLineEdit::Password);
}

void TestSecurityFrames::loginButtonNeedsSixCharacters()
{
    IQLoginFrame frame;
    auto* edit = child<QLineEdit>(&frame, "passwordEdit");
    auto* button = child<QPushButton>(&frame, "loginButn");
    // Five characters leave the button disabled and not default; the sixth enables it and makes it
    // default, and deleting one undoes both.
    QTest::keyClicks(edit, QStringLiteral("12345"));
    QVERIFY(!button->isEnabled());
    QVERIFY(!button->isDefault());
    QTest::keyClick(edit, '6');
    QVERIFY(button->isEnabled());
    QVERIFY(button->isDefault());
    QTest::keyClick(edit, Qt::Key_Backspace);
    QVERIFY(!button->isEnabled());
    QVERIFY(!button->isDefault());
}

void TestSecurityFrames::loginWrongPasswordStaysInTheField()
{
    gPasswordManager->setCredentials(currentUserName(), QStringLiteral("right-pass"));
    IQLoginFrame frame;
    frame.show();
    QSignalSpy finished(&frame, &IQLoginFrame::loginFinished);
    // Each attempt checked is told before the check, and again when it is refused.
    QSignalSpy submitted(&frame, &IQLoginFrame::passwordSubmitted);
    QSignalSpy refused(&frame, &IQLoginFrame::passwordRefused);
    auto* edit = child<QLineEdit>(&frame, "passwordEdit");
    auto* button = child<QPushButton>(&frame, "loginButn");

    QTest::keyClicks(edit, QStringLiteral("wrong-pass"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Focus is moved away before each click, so the check below shows the frame putting it
        // back on the field.
        child<QLabel>(&frame, "lockLabel")->setFocus();
        // Armed before every click, since each wrong attempt opens its own message box.
        driver.armMessageBox();
        button->click();
        QVERIFY(driver.answered());
        QCOMPARE(driver.lastTitle, QGuiApplication::applicationDisplayName());
        QCOMPARE(driver.lastText, QStringLiteral("The password is incorrect."));
        QCOMPARE(edit->text(), QStringLiteral("wrong-pass"));
        // Selected: the next attempt typed replaces it instead of being appended.
        QCOMPARE(edit->selectedText(), QStringLiteral("wrong-pass"));
        QCOMPARE(frame.focusWidget(), edit);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(submitted.count(), attempt + 1);
        QCOMPARE(refused.count(), attempt + 1);
    }

    // Return in the field unlocks; the field is empty for the next lock.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("right-pass"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    // Three submissions but two refusals: the right password is announced before its check and is
    // not refused.
    QCOMPARE(submitted.count(), 3);
    QCOMPARE(refused.count(), 2);
    // loginFinished carries the frame itself as a QFrame pointer.
    QCOMPARE(finished.at(0).at(0).value<QFrame*>(), static_cast<QFrame*>(&frame));
    // After unlocking, the field is cleared, so it is under six characters and the button is
    // disabled again.
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!button->isEnabled());
}

void TestSecurityFrames::loginShortPasswordIsRefused()
{
    gPasswordManager->setCredentials(currentUserName(), QStringLiteral("12345"));
    IQLoginFrame frame;
    QSignalSpy finished(&frame, &IQLoginFrame::loginFinished);
    QSignalSpy submitted(&frame, &IQLoginFrame::passwordSubmitted);
    child<QLineEdit>(&frame, "passwordEdit")->setText(QStringLiteral("12345"));
    driver.armMessageBox();
    // The button is disabled at five characters, so the slot is invoked by name to reach the
    // length check inside it; even the stored password is refused at this length.
    QVERIFY(QMetaObject::invokeMethod(&frame, "on_loginButn_clicked"));
    QCOMPARE(driver.lastText, QStringLiteral("At least 6 characters long."));
    QCOMPARE(finished.count(), 0);
    // Too short to be checked: nothing is prepared for an unlock.
    QCOMPARE(submitted.count(), 0);
}

void TestSecurityFrames::loginTakesBlanksAsTyped()
{
    gPasswordManager->setCredentials(currentUserName(), QStringLiteral(" spaced out "));
    IQLoginFrame frame;
    QSignalSpy finished(&frame, &IQLoginFrame::loginFinished);
    auto* edit = child<QLineEdit>(&frame, "passwordEdit");
    auto* button = child<QPushButton>(&frame, "loginButn");
    // The stored password has a blank at each end; the same text without them is refused, so the
    // frame does not trim what was typed.
    edit->setText(QStringLiteral("spaced out"));
    driver.armMessageBox();
    button->click();
    QVERIFY(driver.answered());
    QCOMPARE(finished.count(), 0);
    edit->setText(QStringLiteral(" spaced out "));
    // The driver is not re-armed: the right password is expected to open no message box.
    button->click();
    QCOMPARE(finished.count(), 1);
}

void TestSecurityFrames::loginWaitsAfterThreeWrongPasswords()
{
    gPasswordManager->setCredentials(currentUserName(), QStringLiteral("right-pass"));
    // Time for the throttle moves only when time.now is advanced, in milliseconds, so waits pass
    // without real delay.
    ManualClock time;
    IQLoginFrame frame;
    frame.show();
    auto* edit = child<QLineEdit>(&frame, "passwordEdit");
    auto* button = child<QPushButton>(&frame, "loginButn");
    auto* wait = child<QLabel>(&frame, "waitLabel");
    // The wait label stays hidden while there are no failures.
    QVERIFY(!wait->isVisible());
    QTest::keyClicks(edit, QStringLiteral("wrong-pass"));

    // Two wrong passwords cost nothing; the third brings a wait of a second, already running
    // while its warning is up.
    ModalDriver warnings;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        bool fieldEnabled = false;
        bool buttonEnabled = false;
        QString shown;
        // The callback runs while each warning is open, so it sees the field, the button and the
        // wait label as they are during the warning, then accepts it.
        warnings.armFor<QMessageBox>([&](QWidget* modal) {
            fieldEnabled = edit->isEnabled();
            buttonEnabled = button->isEnabled();
            shown = wait->isVisible() ? wait->text() : QString();
            static_cast<QMessageBox*>(modal)->accept();
        });
        button->click();
        QCOMPARE(warnings.answers(), attempt);
        // Each wrong password raises the count stored on disk by one.
        QCOMPARE(IQUnlockThrottle::readCount(IQUnlockThrottle::defaultFilePath()), attempt);
        // Only the third failure disables the field and button, and the wait of 1 s is shown while
        // its warning is up.
        QCOMPARE(fieldEnabled, attempt < 3);
        QCOMPARE(buttonEnabled, attempt < 3);
        QCOMPARE(shown, attempt < 3 ? QString() : QStringLiteral("wait 1"));
    }

    // An attempt made meanwhile is not even checked.
    edit->setText(QStringLiteral("right-pass"));
    QVERIFY(!button->isEnabled());
    QSignalSpy finished(&frame, &IQLoginFrame::loginFinished);
    warnings.armMessageBox();
    // With the button disabled, the slot is invoked directly: no warning opens, nothing unlocks,
    // and the stored count stays at 3.
    QVERIFY(QMetaObject::invokeMethod(&frame, "on_loginButn_clicked"));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(warnings.answers(), 3);
    QCOMPARE(IQUnlockThrottle::readCount(IQUnlockThrottle::defaultFilePath()), 3);

    // Once the second has passed, the field is back, with the focus.
    time.now += 1000;
    // QTRY_VERIFY spins the event loop until the frame notices the new time and enables the field
    // again.
    QTRY_VERIFY(edit->isEnabled());
    QVERIFY(button->isEnabled());
    QVERIFY(!wait->isVisible());
    QCOMPARE(frame.focusWidget(), edit);
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    // A successful unlock deletes the count file.
    QVERIFY(!QFile::exists(IQUnlockThrottle::defaultFilePath()));
}

void TestSecurityFrames::loginWaitSurvivesARestart()
{
    gPasswordManager->setCredentials(currentUserName(), QStringLiteral("right-pass"));
    ManualClock time;
    const QString path = IQUnlockThrottle::defaultFilePath();
    {
        // Seven wrong passwords before the restart: the first attempt after it waits 16 s,
        // counted down second by second.
        storeFailures("7\n");
        // A frame built after the count file is written reads it and starts locked, with the wait
        // shown at once.
        IQLoginFrame frame;
        frame.show();
        QVERIFY(!child<QLineEdit>(&frame, "passwordEdit")->isEnabled());
        QVERIFY(!child<QPushButton>(&frame, "loginButn")->isEnabled());
        auto* wait = child<QLabel>(&frame, "waitLabel");
        QVERIFY(wait->isVisible());
        QCOMPARE(wait->text(), QStringLiteral("wait 16"));
        time.now += 1000;
        QTRY_COMPARE(wait->text(), QStringLiteral("wait 15"));
        // Time passing lowers the wait but not the stored count.
        QCOMPARE(IQUnlockThrottle::readCount(path), 7);
    }

    // Four before it: 2 s, then the right password opens and the count is gone.
    storeFailures("4\n");
    IQLoginFrame frame;
    frame.show();
    QSignalSpy finished(&frame, &IQLoginFrame::loginFinished);
    auto* wait = child<QLabel>(&frame, "waitLabel");
    auto* edit = child<QLineEdit>(&frame, "passwordEdit");
    // Four failures give 2 s, against 1 s for three and 16 s for seven.
    QCOMPARE(wait->text(), QStringLiteral("wait 2"));
    time.now += 2000;
    QTRY_VERIFY(edit->isEnabled());
    QVERIFY(!wait->isVisible());
    QTest::keyClicks(edit, QStringLiteral("right-pass"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!QFile::exists(path));
    // A frame made after the unlock finds no count file and starts enabled; isVisibleTo is used
    // because this frame is never shown.
    IQLoginFrame restarted;
    QVERIFY(child<QLineEdit>(&restarted, "passwordEdit")->isEnabled());
    QVERIFY(!child<QLabel>(&restarted, "waitLabel")->isVisibleTo(&restarted));
}

void TestSecurityFrames::doneButtonNeedsBothFields_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("enabled");
    // Each field needs six or more characters; the two need not match for the button to be
    // enabled, and blanks count as characters.
    QTest::newRow("both empty") << QString() << QString() << false;
    QTest::newRow("five and six") << QStringLiteral("12345") << QStringLiteral("123456") << false;
    QTest::newRow("six and five") << QStringLiteral("123456") << QStringLiteral("12345") << false;
    QTest::newRow("six and six") << QStringLiteral("123456") << QStringLiteral("abcdef") << true;
    QTest::newRow("six blanks") << QStringLiteral("      ") << QStringLiteral("      ") << true;
}

void TestSecurityFrames::doneButtonNeedsBothFields()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, enabled);
    IQWelcomeFrame frame;
    QTest::keyClicks(child<QLineEdit>(&frame, "passwordEdit"), first);
    QTest::keyClicks(child<QLineEdit>(&frame, "secondPasswordEdit"), second);
    QCOMPARE(child<QPushButton>(&frame, "doneButn")->isEnabled(), enabled);
}

void TestSecurityFrames::welcomeMismatchKeepsBothFields()
{
    IQWelcomeFrame frame;
    QSignalSpy finished(&frame, &IQWelcomeFrame::passwordSetupFinished);
    auto* first = child<QLineEdit>(&frame, "passwordEdit");
    auto* second = child<QLineEdit>(&frame, "secondPasswordEdit");
    QTest::keyClicks(first, QStringLiteral("abcdef"));
    // The fields differ only in the case of the last letter, so the comparison is case-sensitive.
    QTest::keyClicks(second, QStringLiteral("abcdeF"));

    driver.armMessageBox();
    child<QPushButton>(&frame, "doneButn")->click();
    QVERIFY(driver.answered());
    QCOMPARE(driver.lastTitle, QGuiApplication::applicationDisplayName());
    QCOMPARE(driver.lastText, QStringLiteral("Passwords do not match."));
    QCOMPARE(first->text(), QStringLiteral("abcdef"));
    QCOMPARE(second->text(), QStringLiteral("abcdeF"));
    QCOMPARE(finished.count(), 0);
    // A mismatch writes no record and sets no password.
    QVERIFY(!QFile::exists(recordPath()));
    QVERIFY(!gPasswordManager->verify(currentUserName(), QStringLiteral("abcdef")));
}

void TestSecurityFrames::welcomeShortPasswordMovesFocus_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("focused");
    QTest::newRow("first too short")
        << QStringLiteral("12345") << QStringLiteral("123456") << QStringLiteral("passwordEdit");
    // When both fields are short, the first one gets the focus.
    QTest::newRow("both too short")
        << QStringLiteral("1") << QStringLiteral("2") << QStringLiteral("passwordEdit");
    QTest::newRow("second too short") << QStringLiteral("123456") << QStringLiteral("12345")
                                      << QStringLiteral("secondPasswordEdit");
}

void TestSecurityFrames::welcomeShortPasswordMovesFocus()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, focused);
    IQWelcomeFrame frame;
    frame.show();
    child<QLineEdit>(&frame, "passwordEdit")->setText(first);
    child<QLineEdit>(&frame, "secondPasswordEdit")->setText(second);
    // Focus starts on the other field, so the move is visible.
    const QString other =
        focused == QLatin1String("passwordEdit") ? "secondPasswordEdit" : "passwordEdit";
    frame.findChild<QLineEdit*>(other)->setFocus();

    driver.armMessageBox();
    // invokeMethod reaches the slot even though short input leaves the button disabled.
    QVERIFY(QMetaObject::invokeMethod(&frame, "on_doneButn_clicked"));
    QCOMPARE(driver.lastText, QStringLiteral("At least 6 characters long."));
    QCOMPARE(frame.focusWidget(), frame.findChild<QLineEdit*>(focused));
}

void TestSecurityFrames::welcomeSetsThePassword()
{
    IQWelcomeFrame frame;
    QSignalSpy finished(&frame, &IQWelcomeFrame::passwordSetupFinished);
    // Blanks at both ends and in the middle are kept in the stored password.
    const QString password = QStringLiteral("  my pass ");
    QTest::keyClicks(child<QLineEdit>(&frame, "passwordEdit"), password);
    QTest::keyClicks(child<QLineEdit>(&frame, "secondPasswordEdit"), password);
    // Return in the confirmation field submits the form.
    QTest::keyClick(child<QLineEdit>(&frame, "secondPasswordEdit"), Qt::Key_Return);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).value<QFrame*>(), static_cast<QFrame*>(&frame));
    QVERIFY(gPasswordManager->verify(currentUserName(), password));
    // The trimmed text is refused, so the blanks are part of the password.
    QVERIFY(!gPasswordManager->verify(currentUserName(), password.trimmed()));
    QVERIFY(QFile::exists(recordPath()));

    // A second manager that loads from the record file shows the password was saved to disk, not
    // only held in memory.
    IQPasswordManager restarted;
    QVERIFY(restarted.load(currentUserName()));
    QVERIFY(restarted.verify(currentUserName(), password));
}

LUMENCACHE_TEST_MAIN(TestSecurityFrames)
#include "TestSecurityFrames.moc"
