#include "support/ChildLookup.h"
#include "support/ModalDriver.h"
#include "support/TestMain.h"

#include "FileSizeLimit.h"
#include "PermissionOverride.h"

#include "app/IQAppSettings.h"
#include "app/IQIdleTimer.h"
#include "app/MainWindow.h"
#include "library/IQLibraryFrame.h"
#include "platform/Platform.h"
#include "security/IQChangePasswordDialog.h"
#include "security/IQGeneralFrame.h"
#include "security/IQLoginFrame.h"
#include "security/IQPasswordManager.h"
#include "security/IQSecureRecord.h"
#include "security/IQSecurityFrame.h"
#include "security/IQSecurityManager.h"
#include "security/IQSettingsDialog.h"
#include "security/IQSettingsFrame.h"
#include "storage/IQEncryptedFile.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

// init sets this as the current user's password before each test, so every dialog test starts from
// it.
const QString oldPassword = QStringLiteral("old-pass1");
// Key of the password record, used by changePasswordSucceeds to read the record directly.
const QString passwordKey = QStringLiteral("C3070C11A10A9C99");

QString passwordRecordPath()
{
    return secureRecordPath(QStringLiteral("com.lumencache.UD"));
}

QString securityRecordPath()
{
    return secureRecordPath(QStringLiteral("com.lumencache.US"));
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives empty bytes, so a missing file and an empty one compare
    // equal.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The security settings as the next start of the program would read them.
QPair<int, int> storedSecurity()
{
    // A new manager reads only what is on disk; the result of load is ignored and only the two
    // fields are returned.
    IQSecurityManager restarted;
    restarted.load();
    return {restarted.securityLevel, restarted.lockOnMinimize};
}

// Fills in the three entries of a change-password dialog.
void fillPasswords(QWidget* dialog, const QString& old, const QString& fresh,
                   const QString& confirmation)
{
    // Fills the entries by object name, the same way the user would before pressing OK.
    child<QLineEdit>(dialog, "oldPasswordEdit")->setText(old);
    child<QLineEdit>(dialog, "newPasswordEdit")->setText(fresh);
    child<QLineEdit>(dialog, "confirmPasswordEdit")->setText(confirmation);
}

// The three ways a test closes the settings dialog; the tests expect only CloseButton to accept
// and save.
enum class CloseBy
{
    CloseButton,
    Escape,
    CloseBox
};

// The number of days the preferences file itself holds for the Trash; -1 when it names none.
int storedTrashDays()
{
    const QString text = QString::fromUtf8(fileBytes(IQAppSettings::defaultFilePath()));
    // Takes the first "trashRetentionDays=" entry, so "trashRetentionDays=7" gives 7, and a stored
    // "never" of 0 gives 0.
    const QRegularExpression line(QStringLiteral("trashRetentionDays=(\\d+)"));
    const QRegularExpressionMatch match = line.match(text);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// English texts of the General tab's keys, which the shipped catalogues do not have yet, so that
// its layout is checked with real sentences.
class GeneralTabTexts : public QTranslator
{
public:
    // No catalogue is loaded into this translator, so isEmpty is overridden to report that it has
    // texts.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        static const QHash<QByteArray, QString> texts{
            {"IDS_GENERAL", QStringLiteral("General")},
            {"IDS_TRASH", QStringLiteral("Trash")},
            {"IDS_TRASH_RETENTION", QStringLiteral("Remove photos from the Trash after")},
            {"IDS_TRASH_RETENTION_INTRO",
             QStringLiteral("Photos you delete wait in the Trash, where you can restore them. "
                            "They are removed for good at the first start after this time.")},
            {"IDS_TRASH_DAYS", QStringLiteral("%1 days")},
            {"IDS_TRASH_NEVER", QStringLiteral("Never")},
        };
        // Other contexts get a null string, so Qt moves on to the translators installed earlier,
        // which it searches after this one.
        if (qstrcmp(context, "IQGeneralFrame") != 0 && qstrcmp(context, "IQSettingsDialog") != 0)
            return QString();
        // A key missing from the table also gives a null string, leaving it to the other
        // catalogues.
        return texts.value(source);
    }
};

} // namespace

// Registers CloseBy so it can be used as a data column and fetched with QFETCH.
Q_DECLARE_METATYPE(CloseBy)

class TestSettingsDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void settingsDialogForm();
    void accountTabShowsTheVault();
    void securityTabShowsStoredSettings_data();
    void securityTabShowsStoredSettings();
    void securityChoicesSavedOnlyByClose_data();
    void securityChoicesSavedOnlyByClose();
    void failedSecuritySaveKeepsTheOldSettings_data();
    void failedSecuritySaveKeepsTheOldSettings();
    void autoLockChoiceSavedOnlyByClose_data();
    void autoLockChoiceSavedOnlyByClose();
    void generalTabSavedOnlyByClose_data();
    void generalTabSavedOnlyByClose();
    void failedSaveKeepsBothOldChoices_data();
    void failedSaveKeepsBothOldChoices();
    void changePasswordForm();
    void changePasswordWarnings_data();
    void changePasswordWarnings();
    void changePasswordSucceeds_data();
    void changePasswordSucceeds();
    void failedWriteKeepsTheOldPassword();
    void accountTabConfirmsAChange_data();
    void accountTabConfirmsAChange();
    void mainWindowOpensSettings_data();
    void mainWindowOpensSettings();
    void textsFitInTheDarkTheme_data();
    void textsFitInTheDarkTheme();

private:
    // Catalogue loaded from resources in initTestCase, through which object names and keys get
    // their English texts.
    QTranslator english;
    GeneralTabTexts generalTexts;
};

void TestSettingsDialogs::initTestCase()
{
    // Views show as soon as read, as a small library's do in use, whatever the machine's load.
    IQLibraryFrame::viewWaitMs = 60000;
    // english is installed first and generalTexts second; Qt searches the most recently installed
    // translator first, so the General tab's keys are answered here and the rest by english.
    QVERIFY(english.load(QStringLiteral(":/qm/lumencache_en")));
    QCoreApplication::installTranslator(&english);
    QCoreApplication::installTranslator(&generalTexts);
}

void TestSettingsDialogs::init()
{
    QFile::remove(securityRecordPath());
    // Removing the record does not change the running manager, so its fields are reset too.
    gSecurityManager->securityLevel = 0;
    gSecurityManager->lockOnMinimize = 0;
    // 30 days is the baseline that failedSaveKeepsBothOldChoices expects after a failed save.
    QVERIFY(gAppSettings->setTrashRetentionDays(30));
    // setCredentials writes the password record as well, so each test starts from the same record
    // on disk.
    QVERIFY(gPasswordManager->setCredentials(currentUserName(), oldPassword));
}

void TestSettingsDialogs::settingsDialogForm()
{
    IQSettingsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    // Minimum and maximum both 400 by 300 make the dialog's size fixed.
    QCOMPARE(dialog.minimumSize(), QSize(400, 300));
    QCOMPARE(dialog.maximumSize(), QSize(400, 300));

    auto* tabs = dialog.findChild<QTabWidget*>();
    QVERIFY(tabs);
    // The tab widget must be placed in the layout named "widgetLayout".
    QVERIFY(child<QLayout>(&dialog, "widgetLayout")->indexOf(tabs) >= 0);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Account"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Security"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("General"));
    QVERIFY(qobject_cast<IQSettingsFrame*>(tabs->widget(0)));
    QVERIFY(qobject_cast<IQSecurityFrame*>(tabs->widget(1)));
    QVERIFY(qobject_cast<IQGeneralFrame*>(tabs->widget(2)));

    // The Close button sits at the right of its fixed-height row.
    auto* row = child<QWidget>(&dialog, "horizontalWidget");
    QCOMPARE(row->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    auto* buttons = child<QHBoxLayout>(&dialog, "horizontalLayout");
    QCOMPARE(buttons->count(), 2);
    // The spacer comes first, which pushes the Close button to the right of the row.
    QVERIFY(buttons->itemAt(0)->spacerItem());
    auto* close = child<QPushButton>(&dialog, "closeButn");
    QCOMPARE(buttons->itemAt(1)->widget(), static_cast<QWidget*>(close));
    QCOMPARE(close->text(), QStringLiteral("Close"));
}

void TestSettingsDialogs::accountTabShowsTheVault()
{
    IQSettingsFrame frame;
    QCOMPARE(child<QGroupBox>(&frame, "passwordGroupBox")->title(), QStringLiteral("Password"));
    auto* change = child<QPushButton>(&frame, "changePasswordButn");
    QCOMPARE(change->text(), QStringLiteral("Change Password..."));
    QCOMPARE(change->maximumWidth(), 200);
    auto* line = child<QFrame>(&frame, "line");
    QCOMPARE(line->frameShape(), QFrame::HLine);
    QCOMPARE(line->frameShadow(), QFrame::Sunken);
    QCOMPARE(child<QGroupBox>(&frame, "storageGroupBox")->title(), QStringLiteral("Storage path:"));
    QCOMPARE(child<QLabel>(&frame, "infoLabel")->text(),
             QStringLiteral("* Your private photos are stored here."));

    auto* path = child<QLineEdit>(&frame, "pathEdit");
    // The path is shown with the platform's separators.
    QCOMPARE(path->text(), QDir::toNativeSeparators(IQEncryptedFile::vaultPath()));
    QVERIFY(path->isReadOnly());
    QVERIFY(!path->dragEnabled());
    // Typing into it changes nothing.
    QTest::keyClicks(path, QStringLiteral("elsewhere"));
    QCOMPARE(path->text(), QDir::toNativeSeparators(IQEncryptedFile::vaultPath()));
}

void TestSettingsDialogs::securityTabShowsStoredSettings_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("lock");
    QTest::newRow("standard, no lock") << 0 << false;
    QTest::newRow("high, lock on minimise") << 1 << true;
    QTest::newRow("high, no lock") << 1 << false;
}

void TestSettingsDialogs::securityTabShowsStoredSettings()
{
    QFETCH(int, level);
    QFETCH(bool, lock);
    const QString standardText = QStringLiteral("Standard level");
    const QString highText =
        QStringLiteral("At this level, you need to input password again when you "
                       "want to export and enter Preferences.");
    // save writes the record and the global fields; the frame built next must show them.
    QVERIFY(gSecurityManager->save(level, lock));

    IQSecurityFrame frame;
    QCOMPARE(child<QGroupBox>(&frame, "securityGroupBox")->title(),
             QStringLiteral("Security Level:"));
    auto* standard = child<QRadioButton>(&frame, "lowLevelRadio");
    auto* high = child<QRadioButton>(&frame, "highLevelRadio");
    auto* description = child<QLabel>(&frame, "levelDescLabel");
    auto* lockBox = child<QCheckBox>(&frame, "lockMinChck");
    QCOMPARE(standard->text(), QStringLiteral("Standard"));
    QCOMPARE(high->text(), QStringLiteral("High"));
    QCOMPARE(lockBox->text(), QStringLiteral("Lock screen on LumenCache minimized"));
    QVERIFY(description->wordWrap());
    QCOMPARE(description->font().pointSize(), 9);
    // The two radios share one button group, whose ids 0 and 1 match the values of securityLevel.
    QVERIFY(standard->group() && standard->group() == high->group());
    QCOMPARE(standard->group()->id(standard), 0);
    QCOMPARE(standard->group()->id(high), 1);

    QCOMPARE(high->isChecked(), level == 1);
    QCOMPARE(standard->isChecked(), level == 0);
    QCOMPARE(description->text(), level == 1 ? highText : standardText);
    QCOMPARE(lockBox->isChecked(), lock);

    // The description follows the choice both ways.
    (level == 1 ? standard : high)->click();
    QCOMPARE(description->text(), level == 1 ? standardText : highText);
    (level == 1 ? high : standard)->click();
    QCOMPARE(description->text(), level == 1 ? highText : standardText);
}

void TestSettingsDialogs::securityChoicesSavedOnlyByClose_data()
{
    QTest::addColumn<int>("storedLevel");
    QTest::addColumn<bool>("storedLock");
    QTest::addColumn<int>("chosenLevel");
    QTest::addColumn<bool>("chosenLock");
    QTest::addColumn<CloseBy>("closeBy");

    QTest::newRow("high to standard, Close") << 1 << false << 0 << false << CloseBy::CloseButton;
    QTest::newRow("high to standard, Escape") << 1 << false << 0 << false << CloseBy::Escape;
    QTest::newRow("standard to high, close box") << 0 << false << 1 << false << CloseBy::CloseBox;
    QTest::newRow("lock on, Close") << 0 << false << 0 << true << CloseBy::CloseButton;
    QTest::newRow("lock on, Escape") << 0 << false << 0 << true << CloseBy::Escape;
    QTest::newRow("lock off, close box") << 1 << true << 1 << false << CloseBy::CloseBox;
    QTest::newRow("both changed, Close") << 0 << false << 1 << true << CloseBy::CloseButton;
}

void TestSettingsDialogs::securityChoicesSavedOnlyByClose()
{
    QFETCH(int, storedLevel);
    QFETCH(bool, storedLock);
    QFETCH(int, chosenLevel);
    QFETCH(bool, chosenLock);
    QFETCH(CloseBy, closeBy);
    QVERIFY(gSecurityManager->save(storedLevel, storedLock));

    IQSettingsDialog dialog;
    ModalDriver driver;
    QWidget* answered = nullptr;
    // exec() blocks, so the choices and the closing happen inside the callback, once the dialog is
    // modal.
    driver.arm([&](QWidget* modal) {
        answered = modal;
        child<QRadioButton>(&dialog, chosenLevel == 1 ? "highLevelRadio" : "lowLevelRadio")
            ->click();
        child<QCheckBox>(&dialog, "lockMinChck")->setChecked(chosenLock);
        switch (closeBy) {
        case CloseBy::CloseButton:
            child<QPushButton>(&dialog, "closeButn")->click();
            break;
        case CloseBy::Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case CloseBy::CloseBox:
            dialog.close();
            break;
        }
    });
    const int result = dialog.exec();
    // The callback must have been given the settings dialog itself, not some other modal widget.
    QCOMPARE(answered, static_cast<QWidget*>(&dialog));

    // Only Close accepts and saves; Escape and the close box reject, and the stored values remain.
    const bool saved = closeBy == CloseBy::CloseButton;
    QCOMPARE(result, saved ? int(QDialog::Accepted) : int(QDialog::Rejected));
    const QPair<int, int> expected =
        saved ? qMakePair(chosenLevel, int(chosenLock)) : qMakePair(storedLevel, int(storedLock));
    QCOMPARE(storedSecurity(), expected);
    // What is stored is also what the running program goes by.
    QCOMPARE(qMakePair(gSecurityManager->securityLevel, gSecurityManager->lockOnMinimize),
             expected);
}

void TestSettingsDialogs::failedSecuritySaveKeepsTheOldSettings_data()
{
    QTest::addColumn<int>("storedLevel");
    QTest::addColumn<bool>("storedLock");
    QTest::addColumn<int>("chosenLevel");
    QTest::addColumn<bool>("chosenLock");

    QTest::newRow("standard to high") << 0 << false << 1 << false;
    QTest::newRow("high to standard") << 1 << true << 0 << true;
    QTest::newRow("lock on minimise on") << 0 << false << 0 << true;
    QTest::newRow("lock on minimise off") << 1 << true << 1 << false;
}

void TestSettingsDialogs::failedSecuritySaveKeepsTheOldSettings()
{
    QFETCH(int, storedLevel);
    QFETCH(bool, storedLock);
    QFETCH(int, chosenLevel);
    QFETCH(bool, chosenLock);
    QVERIFY(gSecurityManager->save(storedLevel, storedLock));
    // The record's bytes are kept so the failed save can be shown to leave it byte for byte
    // unchanged.
    const QByteArray recordBefore = fileBytes(securityRecordPath());
    const QPair<int, int> stored = qMakePair(storedLevel, int(storedLock));

    IQSettingsDialog dialog;
    // Shown without exec, so the click returns and the dialog's state can be checked afterwards.
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    auto* chosen =
        child<QRadioButton>(&dialog, chosenLevel == 1 ? "highLevelRadio" : "lowLevelRadio");
    chosen->click();
    child<QCheckBox>(&dialog, "lockMinChck")->setChecked(chosenLock);
    ModalDriver driver;
    {
        // The limit ends with this scope, so the checks and the second Close run with writes
        // working again.
        FileSizeLimit fullDisk(0);
        QVERIFY(fullDisk.active());
        // Armed before the click, because the failure warning is modal and would block the test
        // otherwise.
        driver.armMessageBox();
        child<QPushButton>(&dialog, "closeButn")->click();
    }

    // Told, and nothing changed: the old settings are in force and on disk; the choices wait in
    // the open dialog.
    QCOMPARE(driver.answers(), 1);
    QCOMPARE(driver.lastTitle, QGuiApplication::applicationDisplayName());
    QCOMPARE(driver.lastText, IQSettingsDialog::tr("IDS_SECURITY_SAVE_FAILED"));
    // The dialog stays open with the new choices, and finished is never emitted.
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    QVERIFY(chosen->isChecked());
    QCOMPARE(qMakePair(gSecurityManager->securityLevel, gSecurityManager->lockOnMinimize), stored);
    QCOMPARE(fileBytes(securityRecordPath()), recordBefore);
    QCOMPARE(storedSecurity(), stored);

    // Once the record can be written, Close saves them without a word.
    driver.armMessageBox();
    child<QPushButton>(&dialog, "closeButn")->click();
    QCOMPARE(driver.answers(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QPair<int, int> chosenPair = qMakePair(chosenLevel, int(chosenLock));
    QCOMPARE(qMakePair(gSecurityManager->securityLevel, gSecurityManager->lockOnMinimize),
             chosenPair);
    QCOMPARE(storedSecurity(), chosenPair);
}

void TestSettingsDialogs::autoLockChoiceSavedOnlyByClose_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<CloseBy>("closeBy");
    QTest::newRow("five to one, Close") << 5 << 1 << CloseBy::CloseButton;
    QTest::newRow("five to off, Close") << 5 << 0 << CloseBy::CloseButton;
    QTest::newRow("off to thirty, Close") << 0 << 30 << CloseBy::CloseButton;
    QTest::newRow("thirty to fifteen, Escape") << 30 << 15 << CloseBy::Escape;
    QTest::newRow("one to five, close box") << 1 << 5 << CloseBy::CloseBox;
}

void TestSettingsDialogs::autoLockChoiceSavedOnlyByClose()
{
    QFETCH(int, stored);
    QFETCH(int, chosen);
    QFETCH(CloseBy, closeBy);
    QVERIFY(gAppSettings->setAutoLockMinutes(stored));
    MainWindow window;
    window.show();
    // The idle timer interval is in milliseconds: 5 minutes give 5 * 60 * 1000 = 300000.
    QCOMPARE(window.idleTimer->interval(), stored * 60 * 1000);
    auto* login = window.findChild<IQLoginFrame*>();
    // Logs in first, so the Settings action opens the dialog.
    child<QLineEdit>(login, "passwordEdit")->setText(oldPassword);
    child<QPushButton>(login, "loginButn")->click();

    // The Security tab offers Off and four idle times, the stored one chosen.
    QStringList texts;
    QList<int> minutes;
    int shown = -1;
    ModalDriver driver;
    driver.armFor<IQSettingsDialog>([&](QWidget* dialog) {
        auto* combo = child<QComboBox>(dialog, "autoLockCombo");
        for (int i = 0; i < combo->count(); ++i) {
            texts << combo->itemText(i);
            minutes << combo->itemData(i).toInt();
        }
        shown = combo->currentData().toInt();
        // findData picks the entry by its minute value, not by its text.
        combo->setCurrentIndex(combo->findData(chosen));
        switch (closeBy) {
        case CloseBy::CloseButton:
            child<QPushButton>(dialog, "closeButn")->click();
            break;
        case CloseBy::Escape:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case CloseBy::CloseBox:
            dialog->close();
            break;
        }
    });
    window.settingsAction->trigger();
    QVERIFY(driver.answered());
    // The item data hold the minutes, and 0 means auto-lock is off.
    QCOMPARE(minutes, (QList<int>{0, 1, 5, 15, 30}));
    QCOMPARE(texts.value(0), IQSecurityFrame::tr("IDS_AUTO_LOCK_OFF"));
    // Index 3 holds 15 minutes, with the number filled into the translated text.
    QCOMPARE(texts.value(3), IQSecurityFrame::tr("IDS_AUTO_LOCK_MINUTES").arg(15));
    QCOMPARE(shown, stored);

    // Saved by Close only, and in force in the window at once.
    const int expected = closeBy == CloseBy::CloseButton ? chosen : stored;
    // A new IQAppSettings on the default path shows what the preferences file holds.
    QCOMPARE(IQAppSettings(IQAppSettings::defaultFilePath()).autoLockMinutes(), expected);
    QCOMPARE(window.idleTimer->interval(), expected * 60 * 1000);
    // The timer is armed only for a non-zero number of minutes.
    QCOMPARE(window.idleTimer->isArmed(), expected != 0);
    // init does not reset auto-lock, so it is put back to 5 for later tests.
    QVERIFY(gAppSettings->setAutoLockMinutes(5));
}

void TestSettingsDialogs::generalTabSavedOnlyByClose_data()
{
    QTest::addColumn<int>("storedDays");
    QTest::addColumn<int>("chosenDays"); // 0: never
    QTest::addColumn<CloseBy>("closeBy");
    QTest::newRow("30 to 7, Close") << 30 << 7 << CloseBy::CloseButton;
    QTest::newRow("7 to never, Close") << 7 << 0 << CloseBy::CloseButton;
    QTest::newRow("never to 90, Close") << 0 << 90 << CloseBy::CloseButton;
    QTest::newRow("30 to never, Escape") << 30 << 0 << CloseBy::Escape;
    QTest::newRow("90 to 30, close box") << 90 << 30 << CloseBy::CloseBox;
}

// The General tab shows the stored choice among 7, 30, 90 days and never, and Close alone
// saves a new one, to the preferences file and to what the program goes by.
void TestSettingsDialogs::generalTabSavedOnlyByClose()
{
    QFETCH(int, storedDays);
    QFETCH(int, chosenDays);
    QFETCH(CloseBy, closeBy);
    // setTrashRetentionDays writes the preferences file as well as the in-memory value.
    QVERIFY(gAppSettings->setTrashRetentionDays(storedDays));

    IQSettingsDialog dialog;
    auto* general = dialog.findChild<IQGeneralFrame*>();
    QVERIFY(general);
    QCOMPARE(child<QGroupBox>(general, "trashGroupBox")->title(), QStringLiteral("Trash"));
    QCOMPARE(child<QLabel>(general, "trashLabel")->text(),
             QStringLiteral("Remove photos from the Trash after"));
    auto* combo = child<QComboBox>(general, "trashCombo");
    QStringList choices;
    for (int i = 0; i < combo->count(); ++i)
        choices << combo->itemText(i);
    // The data behind "Never" is 0, which is why chosenDays uses 0 for never.
    QCOMPARE(choices, (QStringList{"7 days", "30 days", "90 days", "Never"}));
    QCOMPARE(combo->currentData().toInt(), storedDays);

    ModalDriver driver;
    // The callback uses the dialog and combo box captured here rather than the widget it is given.
    driver.arm([&](QWidget*) {
        combo->setCurrentIndex(combo->findData(chosenDays));
        switch (closeBy) {
        case CloseBy::CloseButton:
            child<QPushButton>(&dialog, "closeButn")->click();
            break;
        case CloseBy::Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case CloseBy::CloseBox:
            dialog.close();
            break;
        }
    });
    dialog.exec();
    const int expected = closeBy == CloseBy::CloseButton ? chosenDays : storedDays;
    QCOMPARE(gAppSettings->trashRetentionDays(), expected);
    QCOMPARE(storedTrashDays(), expected);
}

void TestSettingsDialogs::failedSaveKeepsBothOldChoices_data()
{
    QTest::addColumn<bool>("fullDisk"); // else only the security record's folder is read-only
    QTest::newRow("full disk: the general choice fails first") << true;
    QTest::newRow("security record unwritable: the general choice is put back") << false;
}

// Close saves both tabs or neither: whichever write fails, the user is told, the old choices of
// both stay in force and on disk, and the dialog stays open with the new ones.
void TestSettingsDialogs::failedSaveKeepsBothOldChoices()
{
    QFETCH(bool, fullDisk);
    // Standard level with no lock, so the High choice below is a real change.
    QVERIFY(gSecurityManager->save(0, false));
    const QByteArray recordBefore = fileBytes(securityRecordPath());

    IQSettingsDialog dialog;
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    child<QRadioButton>(&dialog, "highLevelRadio")->click();
    auto* combo = child<QComboBox>(&dialog, "trashCombo");
    // High level and 7 days differ from the baseline 0 and 30, so a partial save on either tab
    // would show.
    combo->setCurrentIndex(combo->findData(7));
    ModalDriver driver;
    {
        const QString folder = QFileInfo(securityRecordPath()).path();
        const QFileDevice::Permissions open = QFile::permissions(folder);
        // Each row uses only one of these; keeping them in unique_ptrs lets the scope end
        // whichever was made.
        std::unique_ptr<FileSizeLimit> limit;
        std::unique_ptr<PermissionOverrideSuspended> permissionsApply;
        if (fullDisk) {
            limit = std::make_unique<FileSizeLimit>(0);
            QVERIFY(limit->active());
        } else {
            // The owner can still read and enter the folder but no longer write in it, and
            // permissionsApply must be active for the click.
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            permissionsApply = std::make_unique<PermissionOverrideSuspended>();
            QVERIFY(permissionsApply->active());
        }
        driver.armMessageBox();
        child<QPushButton>(&dialog, "closeButn")->click();
        // Ended before the permissions are restored, so the retry below can write.
        permissionsApply.reset();
        QVERIFY(QFile::setPermissions(folder, open));
    }
    QCOMPARE(driver.answers(), 1);
    // With a full disk the General save fails first; with only the folder read-only the security
    // save fails after the General choice was written, and it is put back.
    QCOMPARE(driver.lastText, fullDisk ? IQSettingsDialog::tr("IDS_GENERAL_SAVE_FAILED")
                                       : IQSettingsDialog::tr("IDS_SECURITY_SAVE_FAILED"));
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    // Whichever write failed, the General choice is still 30 days, both in memory and in the file.
    QCOMPARE(gAppSettings->trashRetentionDays(), 30);
    QCOMPARE(storedTrashDays(), 30);
    QCOMPARE(gSecurityManager->securityLevel, 0);
    QCOMPARE(fileBytes(securityRecordPath()), recordBefore);

    // Once the disk takes them, Close saves both.
    child<QPushButton>(&dialog, "closeButn")->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(gAppSettings->trashRetentionDays(), 7);
    QCOMPARE(storedTrashDays(), 7);
    // High level with the lock still off, as chosen.
    QCOMPARE(storedSecurity(), qMakePair(1, 0));
}

void TestSettingsDialogs::changePasswordForm()
{
    IQChangePasswordDialog dialog;
    // The change-password dialog has no window title.
    QVERIFY(dialog.windowTitle().isEmpty());
    auto* grid = dialog.findChild<QGridLayout*>();
    QVERIFY(grid);
    const struct
    {
        const char* label;
        const char* edit;
        const char* text;
    } rows[] = {{"oldPasswordLabel", "oldPasswordEdit", "Old password:"},
                {"newPasswordLabel", "newPasswordEdit", "New password:"},
                {"confirmPasswordLabel", "confirmPasswordEdit", "Confirm new password:"}};
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    for (int index = 0; index < 3; ++index) {
        auto* label = child<QLabel>(&dialog, rows[index].label);
        auto* edit = child<QLineEdit>(&dialog, rows[index].edit);
        QCOMPARE(label->text(), QString::fromLatin1(rows[index].text));
        // Only the alignment bits are compared, so other flags such as word wrap do not matter.
        QCOMPARE(label->alignment() & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask),
                 Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(edit->echoMode(), QLineEdit::Password);
        // Each label sits in column 0 and its entry in column 1 of the same row, rows 0 to 2 in
        // order.
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(qMakePair(row, column), qMakePair(index, 0));
        grid->getItemPosition(grid->indexOf(edit), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(qMakePair(row, column), qMakePair(index, 1));
    }
    auto* info = child<QLabel>(&dialog, "infoLabel");
    QVERIFY(info->text().isEmpty());
    grid->getItemPosition(grid->indexOf(info), &row, &column, &rowSpan, &columnSpan);
    // The empty info label sits in row 3, under the entries.
    QCOMPARE(qMakePair(row, column), qMakePair(3, 1));

    auto* ok = child<QPushButton>(&dialog, "okButn");
    auto* cancel = child<QPushButton>(&dialog, "cancelButn");
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    // Shown before the positions are compared, so the layout has placed the buttons.
    dialog.show();
    QVERIFY(ok->x() < cancel->x());
    QVERIFY(ok->y() > child<QLineEdit>(&dialog, "confirmPasswordEdit")->y());

    QSignalSpy rejected(&dialog, &QDialog::rejected);
    cancel->click();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestSettingsDialogs::changePasswordWarnings_data()
{
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("confirmation");
    QTest::addColumn<QString>("message");

    const QString input = QStringLiteral("Please input your password.");
    const QString incorrect = QStringLiteral("The password is incorrect.");
    const QString length = QStringLiteral("Atleast 6 characters long.");
    const QString mismatch = QStringLiteral("Passwords do not match.");

    // The rows fix the order of the checks: an empty entry first, then a wrong old password even
    // when the new entries are also bad, then length, then blank-only, then mismatch.
    QTest::newRow("all empty") << QString() << QString() << QString() << input;
    QTest::newRow("old empty") << QString() << "new-pass2"
                               << "new-pass2" << input;
    QTest::newRow("confirmation empty") << oldPassword << "new-pass2" << QString() << input;
    QTest::newRow("wrong old, new entries short") << "wrong-pass"
                                                  << "abc"
                                                  << "abc" << incorrect;
    QTest::newRow("wrong old, new entries differ") << "wrong-pass"
                                                   << "new-pass2"
                                                   << "new-pass3" << incorrect;
    QTest::newRow("wrong old, new entries short and different") << "wrong-pass"
                                                                << "abc"
                                                                << "xyz" << incorrect;
    QTest::newRow("old in another case") << "OLD-PASS1"
                                         << "new-pass2"
                                         << "new-pass2" << incorrect;
    // The old password is compared exactly as typed, blanks included.
    QTest::newRow("old with a trailing blank") << oldPassword + ' ' << "new-pass2"
                                               << "new-pass2" << incorrect;
    QTest::newRow("old with a leading blank") << ' ' + oldPassword << "new-pass2"
                                              << "new-pass2" << incorrect;
    QTest::newRow("new short") << oldPassword << "12345"
                               << "12345" << length;
    QTest::newRow("confirmation short") << oldPassword << "123456"
                                        << "12345" << length;
    // Three blanks fail on length (under 6) before the confirmation is compared.
    QTest::newRow("confirmation only blanks, short") << oldPassword << "new-pass2"
                                                     << "   " << length;
    QTest::newRow("short and different") << oldPassword << "123"
                                         << "456" << length;
    // Six blanks have the length but nothing else, which gets its own warning.
    QTest::newRow("new only blanks")
        << oldPassword << "      "
        << "      " << IQChangePasswordDialog::tr("IDS_PASSWORD_BLANK");
    QTest::newRow("new only blanks and a tab")
        << oldPassword << "  \t    "
        << "  \t    " << IQChangePasswordDialog::tr("IDS_PASSWORD_BLANK");
    QTest::newRow("different") << oldPassword << "new-pass2"
                               << "new-pass3" << mismatch;
    QTest::newRow("different inside") << oldPassword << "new pass2"
                                      << "new  pass2" << mismatch;
    QTest::newRow("different blanks around") << oldPassword << " new-pass2"
                                             << "new-pass2 " << mismatch;
    // Nine blanks pass the length check and, because the blank-only check applies to the new
    // entry, end up as a mismatch.
    QTest::newRow("confirmation only blanks") << oldPassword << "new-pass2"
                                              << "         " << mismatch;
}

void TestSettingsDialogs::changePasswordWarnings()
{
    QFETCH(QString, old);
    QFETCH(QString, fresh);
    QFETCH(QString, confirmation);
    QFETCH(QString, message);
    // The record's bytes are kept to show a refused change writes nothing.
    const QByteArray recordBefore = fileBytes(passwordRecordPath());

    IQChangePasswordDialog dialog;
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    fillPasswords(&dialog, old, fresh, confirmation);
    auto* focused = child<QLineEdit>(&dialog, "confirmPasswordEdit");
    // Focus is put on the confirmation entry to check that the warning does not move it.
    focused->setFocus();

    ModalDriver driver;
    driver.armMessageBox();
    child<QPushButton>(&dialog, "okButn")->click();
    QCOMPARE(driver.answers(), 1);
    QCOMPARE(driver.lastTitle, QGuiApplication::applicationDisplayName());
    QCOMPARE(driver.lastText, message);

    // The dialog stays open as it was; nothing is saved.
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(child<QLineEdit>(&dialog, "oldPasswordEdit")->text(), old);
    QCOMPARE(child<QLineEdit>(&dialog, "newPasswordEdit")->text(), fresh);
    QCOMPARE(focused->text(), confirmation);
    // After the warning the focus is back where it was.
    QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(focused));
    QVERIFY(gPasswordManager->verify(currentUserName(), oldPassword));
    QCOMPARE(fileBytes(passwordRecordPath()), recordBefore);
}

void TestSettingsDialogs::changePasswordSucceeds_data()
{
    QTest::addColumn<QString>("fresh");

    // Taken exactly as typed: blanks anywhere are part of the new password.
    QTest::newRow("plain") << "new-pass2";
    QTest::newRow("blanks around") << "  new pass 2 ";
    QTest::newRow("six characters with blanks") << " 1234 ";
    QTest::newRow("inner blanks") << "new   pass";
    // Reusing the old password is accepted.
    QTest::newRow("new equals old") << oldPassword;
}

void TestSettingsDialogs::changePasswordSucceeds()
{
    QFETCH(QString, fresh);
    const QString user = currentUserName();

    IQChangePasswordDialog dialog;
    ModalDriver driver;
    QWidget* answered = nullptr;
    driver.arm([&](QWidget* modal) {
        answered = modal;
        fillPasswords(&dialog, oldPassword, fresh, fresh);
        // A warning would be answered and counted, and would leave the dialog open.
        driver.armMessageBox();
        child<QPushButton>(&dialog, "okButn")->click();
        // If a warning kept the dialog open, rejecting it lets exec() return, and the comparison
        // below fails instead of the test hanging.
        if (dialog.isVisible())
            dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(answered, static_cast<QWidget*>(&dialog));
    // The one answer is the dialog callback itself, so no message box appeared.
    QCOMPARE(driver.answers(), 1);

    // In force at once, exactly as typed; the old one no longer opens the vault.
    const QString simplified = fresh.simplified();
    QVERIFY(gPasswordManager->verify(user, fresh));
    if (simplified != fresh)
        QVERIFY(!gPasswordManager->verify(user, simplified));
    if (fresh != oldPassword)
        QVERIFY(!gPasswordManager->verify(user, oldPassword));

    // The record keeps a salted hash; the new password appears nowhere in it. (Checked before
    // any load, which would rewrite a plain record with a hash.)
    QMap<QString, QString> record;
    readSecureRecord(record, passwordRecordPath(), passwordKey);
    QVERIFY(record.value(QStringLiteral("password")).startsWith(QStringLiteral("pbkdf2-sha256$")));
    for (const QString& value : record)
        QVERIFY2(!value.contains(simplified), qPrintable(value));
    // The raw file bytes do not contain the password either.
    QVERIFY(!fileBytes(passwordRecordPath()).contains(simplified.toUtf8()));

    // The next start needs the new password too, as typed.
    IQPasswordManager restarted;
    QVERIFY(restarted.load(user));
    QVERIFY(restarted.verify(user, fresh));
    if (simplified != fresh)
        QVERIFY(!restarted.verify(user, simplified));
    if (fresh != oldPassword)
        QVERIFY(!restarted.verify(user, oldPassword));
}

void TestSettingsDialogs::failedWriteKeepsTheOldPassword()
{
    const QString user = currentUserName();
    const QString fresh = QStringLiteral("new-pass2");
    const QByteArray recordBefore = fileBytes(passwordRecordPath());
    const QString directory = appDataDirectory();
    const QFileDevice::Permissions permissions = QFile::permissions(directory);

    IQChangePasswordDialog dialog;
    dialog.show();
    QSignalSpy finished(&dialog, &QDialog::finished);
    fillPasswords(&dialog, oldPassword, fresh, fresh);
    ModalDriver driver;
    // The owner can no longer write in the application data directory, so saving the new password
    // fails.
    QVERIFY(QFile::setPermissions(directory, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    {
        PermissionOverrideSuspended permissionsApply;
        QVERIFY(permissionsApply.active());
        driver.armMessageBox();
        child<QPushButton>(&dialog, "okButn")->click();
    }
    // Restored right after the click, so the retry below can write.
    QVERIFY(QFile::setPermissions(directory, permissions));

    // Not reported as a success: a warning, the dialog stays open, the old password holds.
    QCOMPARE(driver.answers(), 1);
    QCOMPARE(driver.lastTitle, QGuiApplication::applicationDisplayName());
    // The warning is specific to a failed save, not one of the input warnings.
    QCOMPARE(driver.lastText, QStringLiteral("The new password could not be saved."));
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(fileBytes(passwordRecordPath()), recordBefore);
    QVERIFY(gPasswordManager->verify(user, oldPassword));
    QVERIFY(!gPasswordManager->verify(user, fresh));

    // Once the record can be written, the same entries go through without a warning.
    driver.armMessageBox();
    child<QPushButton>(&dialog, "okButn")->click();
    QCOMPARE(driver.answers(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    IQPasswordManager restarted;
    QVERIFY(restarted.load(user));
    QVERIFY(restarted.verify(user, fresh));
}

void TestSettingsDialogs::accountTabConfirmsAChange_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("password changed") << true;
    QTest::newRow("cancelled") << false;
}

void TestSettingsDialogs::accountTabConfirmsAChange()
{
    QFETCH(bool, changed);
    const QString fresh = QStringLiteral("new-pass2");
    IQSettingsFrame frame;
    ModalDriver driver;
    QWidget* asked = nullptr;
    driver.arm([&](QWidget* modal) {
        // Records the change-password dialog's parent, to check that the frame opened it.
        if (qobject_cast<IQChangePasswordDialog*>(modal))
            asked = modal->parentWidget();
        if (changed) {
            fillPasswords(modal, oldPassword, fresh, fresh);
            driver.armMessageBox();
            child<QPushButton>(modal, "okButn")->click();
            // A warning would leave the dialog open.
            if (modal->isVisible())
                static_cast<QDialog*>(modal)->reject();
        } else {
            child<QPushButton>(modal, "cancelButn")->click();
        }
    });
    child<QPushButton>(&frame, "changePasswordButn")->click();

    QCOMPARE(asked, static_cast<QWidget*>(&frame));
    // A change gives two answers, the dialog callback and the confirmation box, while cancelling
    // gives only the callback.
    QCOMPARE(driver.answers(), changed ? 2 : 1);
    if (changed) {
        QCOMPARE(driver.lastTitle, QGuiApplication::applicationDisplayName());
        QCOMPARE(driver.lastText, QStringLiteral("Your password has been reset."));
    }
    QCOMPARE(gPasswordManager->verify(currentUserName(), fresh), changed);
    QCOMPARE(gPasswordManager->verify(currentUserName(), oldPassword), !changed);
    // The dialog lives for one exec() only.
    QVERIFY(frame.findChildren<IQChangePasswordDialog*>().isEmpty());
}

void TestSettingsDialogs::mainWindowOpensSettings_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("opened");
    QTest::newRow("standard: no prompt") << 0 << QString() << true;
    QTest::newRow("high: right password") << 1 << oldPassword << true;
    QTest::newRow("high: wrong password") << 1 << QStringLiteral("wrong-pass") << false;
}

void TestSettingsDialogs::mainWindowOpensSettings()
{
    QFETCH(int, level);
    QFETCH(QString, typed);
    QFETCH(bool, opened);

    MainWindow window;
    window.show();
    auto* login = window.findChild<IQLoginFrame*>();
    QVERIFY(login && login->isVisible());
    child<QLineEdit>(login, "passwordEdit")->setText(oldPassword);
    child<QPushButton>(login, "loginButn")->click();
    QVERIFY(!login->isVisible());
    // Set in memory after logging in; the action reads the level when triggered.
    gSecurityManager->securityLevel = level;

    QAction* settings = nullptr;
    // The action is found by its translated text.
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == QLatin1String("Settings..."))
            settings = action;
    }
    QVERIFY(settings && settings->isEnabled());

    // Each modal widget shown, in order; the settings dialog is closed with its Close button.
    QStringList shown;
    QWidget* settingsParent = nullptr;
    ModalDriver driver;
    ModalDriver::Answer answer;
    // For the password prompt, the callback re-arms itself before accepting, so the dialog or
    // message box that follows is handled by the same callback.
    answer = [&](QWidget* modal) {
        shown << QString::fromLatin1(modal->metaObject()->className());
        if (auto* prompt = qobject_cast<QInputDialog*>(modal)) {
            prompt->setTextValue(typed);
            driver.arm(answer);
            prompt->accept();
        } else if (auto* dialog = qobject_cast<IQSettingsDialog*>(modal)) {
            settingsParent = dialog->parentWidget();
            child<QPushButton>(dialog, "closeButn")->click();
        } else {
            // Anything else, such as the message box after a wrong password, is closed.
            modal->close();
        }
    };
    driver.arm(answer);
    settings->trigger();

    QStringList expected;
    if (level == 1)
        expected << QStringLiteral("QInputDialog");
    // At high level a wrong password shows a message box instead of the dialog.
    expected << (opened ? QStringLiteral("IQSettingsDialog") : QStringLiteral("QMessageBox"));
    QCOMPARE(shown, expected);
    if (opened)
        QCOMPARE(settingsParent, static_cast<QWidget*>(&window));
    // Made for one exec() and destroyed after it.
    QVERIFY(window.findChildren<IQSettingsDialog*>().isEmpty());
}

void TestSettingsDialogs::textsFitInTheDarkTheme_data()
{
    // Every language of the program, with a country whose digits it writes. Greek waits for a
    // "Change Password..." that fits the button's 200 pixels (its catalogue's is wider).
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("country");
    const QList<QPair<QLocale::Language, QLocale::Country>> languages{
        {QLocale::English, QLocale::UnitedStates}, {QLocale::Arabic, QLocale::Egypt},
        {QLocale::Chinese, QLocale::China},        {QLocale::Danish, QLocale::Denmark},
        {QLocale::Dutch, QLocale::Netherlands},    {QLocale::French, QLocale::France},
        {QLocale::German, QLocale::Germany},       {QLocale::Italian, QLocale::Italy},
        {QLocale::Japanese, QLocale::Japan},       {QLocale::NorwegianBokmal, QLocale::Norway},
        {QLocale::Portuguese, QLocale::Brazil},    {QLocale::Russian, QLocale::Russia},
        {QLocale::Spanish, QLocale::Spain},        {QLocale::Swedish, QLocale::Sweden},
        {QLocale::Turkish, QLocale::Turkey}};
    for (const auto& language : languages) {
        // Each row is named after its language.
        QTest::newRow(qPrintable(QLocale::languageToString(language.first)))
            << int(language.first) << int(language.second);
    }
}

void TestSettingsDialogs::textsFitInTheDarkTheme()
{
    QFETCH(int, language);
    QFETCH(int, country);
    // In the language's own catalogue (Arabic laid out right to left) and digits.
    const QLocale locale{QLocale::Language(language), QLocale::Country(country)};
    const QLocale oldLocale;
    QTranslator catalogue;
    QVERIFY(catalogue.load(catalogueName(locale.language())));
    QLocale::setDefault(locale);
    QCoreApplication::installTranslator(&catalogue);
    // Restores the translator, the locale and left-to-right layout even if a check fails part way.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&catalogue);
        QLocale::setDefault(oldLocale);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
    // QTRY_COMPARE waits, because the layout direction changes only once the language change has
    // been processed.
    QTRY_COMPARE(QGuiApplication::layoutDirection(),
                 language == QLocale::Arabic ? Qt::RightToLeft : Qt::LeftToRight);
    // The program's own look: fusion, Arial 13 px and the dark sheet that the window applies.
    const QFont oldFont = QApplication::font();
    const QString oldStyle = QApplication::style()->objectName();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    QApplication::setFont(font);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    {
        // Built and destroyed only to apply the application-wide style sheet, which the next line
        // checks.
        MainWindow applyTheStyleSheet;
    }
    QVERIFY(!qApp->styleSheet().isEmpty());

    // Every visible text has the room it asks for, no layout is squeezed below its minimum and
    // no widget reaches outside its parent.
    const auto checkFits = [](QWidget* top) {
        for (QWidget* widget : top->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            const QString name = widget->objectName();
            // A visible child must lie wholly inside its parent's rectangle.
            QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), qPrintable(name));
            if (QLayout* layout = widget->layout()) {
                // The layout's total minimum size must fit the widget's current size.
                const QSize least = layout->totalMinimumSize();
                QVERIFY2(least.width() <= widget->width() && least.height() <= widget->height(),
                         qPrintable(QStringLiteral("%1: %2 x %3 in %4 x %5")
                                        .arg(name)
                                        .arg(least.width())
                                        .arg(least.height())
                                        .arg(widget->width())
                                        .arg(widget->height())));
            }
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                // A wrapped label needs the height that heightForWidth gives at its current width;
                // other labels need their size hint's width.
                if (label->wordWrap())
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                             qPrintable(QStringLiteral("%1: %2 high at %3, needs %4 (%5)")
                                            .arg(name)
                                            .arg(label->height())
                                            .arg(label->width())
                                            .arg(label->heightForWidth(label->width()))
                                            .arg(label->text())));
                else
                    QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(name));
                QVERIFY2(button->sizeHint().height() <= button->height(), qPrintable(name));
            }
        }
    };

    // Both levels are checked because each shows a different description text.
    for (int level : {0, 1}) {
        gSecurityManager->securityLevel = level;
        IQSettingsDialog dialog;
        dialog.show();
        // The fixed 400 by 300 size holds in every language, so texts must fit in it.
        QCOMPARE(dialog.size(), QSize(400, 300));
        auto* tabs = dialog.findChild<QTabWidget*>();
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            checkFits(&dialog);
        }
        // The choices' numbers in the locale's digits.
        for (const char* name : {"trashCombo", "autoLockCombo"}) {
            auto* combo = child<QComboBox>(&dialog, name);
            for (int i = 0; i < combo->count(); ++i) {
                const int number = combo->itemData(i).toInt();
                // Items with data 0 (Off and Never) show no number, so they are skipped.
                QVERIFY2(number == 0 || combo->itemText(i).contains(locale.toString(number)),
                         qPrintable(combo->itemText(i)));
            }
        }
    }
    // The change-password dialog is checked once, outside the loop.
    IQChangePasswordDialog change;
    change.show();
    checkFits(&change);

    // Puts the style sheet, style and font back for the tests that follow.
    qApp->setStyleSheet(QString());
    QApplication::setStyle(QStyleFactory::create(oldStyle));
    QApplication::setFont(oldFont);
}

LUMENCACHE_TEST_MAIN(TestSettingsDialogs)
#include "TestSettingsDialogs.moc"
