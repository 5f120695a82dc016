/*
 * Drives vault protection through the dialogs a user sees, with ModalDriver objects answering each
 * modal as it opens. initTestCase() records a password and stores three photos, which every test
 * shares. protectsAndTurnsBack() converts the vault and turns it back; since slots run in
 * declaration order, the later tests start from an unprotected vault with no key file at the
 * default path. verifyVault() checks, through the database's files and raw rows, that every photo,
 * thumbnail and display name is in the format the state expects.
 */
#include "support/ModalDriver.h"
#include "support/TestMain.h"

#include "platform/Platform.h"
#include "security/IQChangePasswordDialog.h"
#include "security/IQFieldCipher.h"
#include "security/IQLoginFrame.h"
#include "security/IQPasswordManager.h"
#include "security/IQRecoveryKeyDialog.h"
#include "security/IQSecureRecord.h"
#include "security/IQVaultKeyFile.h"
#include "security/IQVaultProtection.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQVaultSession.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString password = QStringLiteral("vault-pass 1");

// Builds a solid 320 × 200 JPEG at quality 92 in memory; the three colours give the sources
// distinct bytes.
QByteArray jpeg(const QColor& color)
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 92);
    return bytes;
}

// Answers the recovery key dialog as a user who wrote the key down: types it back and confirms.
void confirmRecoveryKey(QWidget* modal, QString* shown)
{
    auto* dialog = qobject_cast<IQRecoveryKeyDialog*>(modal);
    // Reads the key from the dialog's keyLabel, as a user would read it off the screen.
    const QString key = dialog->findChild<QLabel*>(QStringLiteral("keyLabel"))->text();
    if (shown)
        *shown = key;
    // Typed as people type it: lower case, blanks instead of dashes.
    dialog->findChild<QLineEdit*>(QStringLiteral("confirmEdit"))
        ->setText(key.toLower().replace(QLatin1Char('-'), QLatin1Char(' ')));
    // Clicks OK rather than accepting the dialog directly, so the answer passes through the
    // button's enabled state, which a wrong code keeps off.
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// Turning the vault's protection on and off through the dialogs a user meets, and unlocking a
// protected vault through the unlock frame.
class TestVaultProtection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void protectsAndTurnsBack();
    void refusalsChangeNothing_data();
    void refusalsChangeNothing();
    void unlockFrameOpensTheKey();
    void passwordChangeResealsTheKeyOnly();
    void passwordChangeThatCannotBeSavedKeepsTheKey();

private:
    // Every photo's files in the protected format (or none), and the rows sealed (or none).
    void verifyVault(bool protectedVault);

    QTemporaryDir sources;
    // The source bytes; each decrypted photo must match one of them.
    QList<QByteArray> contents;
    // Shown in initTestCase and used as the parent of every dialog.
    QWidget window;
};

void TestVaultProtection::initTestCase()
{
    // The password the prompts are answered with; passwordChangeResealsTheKeyOnly restores it
    // after changing it.
    QVERIFY(gPasswordManager->setCredentials(currentUserName(), password));
    IQEncryptedFileList photos;
    for (const QColor& color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) {
        const QString path = sources.filePath(color.name() + QStringLiteral(".jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        contents.append(jpeg(color));
        file.write(contents.last());
        file.close();
        auto photo = IQEncryptedFile::create(path);
        QVERIFY(photo);
        photos.append(photo);
    }
    // The photos enter the vault once, unprotected, and stay for all tests.
    QVERIFY(IQDatabaseMgr::instance()->insertFiles(photos, {}));
    window.show();
}

void TestVaultProtection::verifyVault(bool protectedVault)
{
    const IQEncryptedFileList photos = IQDatabaseMgr::instance()->allFiles();
    QCOMPARE(photos.size(), contents.size());
    for (const auto& photo : photos) {
        QCOMPARE(IQEncryptedFile::isProtectedFile(photo->filePath), protectedVault);
        QCOMPARE(IQEncryptedFile::isProtectedFile(photo->fileThumbnail), protectedVault);
        bool ok = false;
        QByteArray bytes = IQEncryptedFile::decryptFile(photo->filePath, &ok);
        QVERIFY(ok);
        // Only the recorded size is compared with the source bytes, so anything decryptFile()
        // returns past it is ignored.
        bytes.truncate(int(photo->fileSize));
        QVERIFY(contents.contains(bytes));
        QVERIFY(!photo->thumbnail(120, 120).isNull());
    }
    // Raw SQL reads the display name as stored, so a sealed value shows as sealed.
    QSqlQuery raw(QSqlDatabase::database());
    QVERIFY(raw.exec(QStringLiteral("SELECT fileDisplayName FROM encrypted_file_entity")));
    while (raw.next())
        QCOMPARE(IQFieldCipher::isSealed(raw.value(0).toString()), protectedVault);
}

void TestVaultProtection::protectsAndTurnsBack()
{
    ModalDriver boxes;
    ModalDriver prompt;
    ModalDriver recovery;
    // The warning, then (after the conversion) the closing message.
    boxes.armFor<QMessageBox>([&boxes](QWidget* modal) {
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
        // Answering Yes arms the same driver again, for the closing message that follows the
        // conversion.
        boxes.armMessageBox();
    });
    prompt.armInputDialog(password);
    QString shownKey;
    recovery.armFor<IQRecoveryKeyDialog>(
        [&shownKey](QWidget* modal) { confirmRecoveryKey(modal, &shownKey); });
    QVERIFY(IQVaultProtection::protect(&window));
    // Two message boxes were answered: the warning and the closing message.
    QCOMPARE(boxes.answers(), 2);
    QVERIFY(IQVaultProtection::isProtected());
    QVERIFY(IQVaultSession::writesProtected());
    verifyVault(true);
    // The recovery key shown is the one the key file takes.
    QCOMPARE(IQVaultKeyFile::unlockWithRecoveryKey(IQVaultKeyFile::defaultPath(), shownKey).result,
             IQVaultKeyFile::Result::Ok);

    boxes.armFor<QMessageBox>([&boxes](QWidget* modal) {
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click();
        boxes.armMessageBox();
    });
    prompt.armInputDialog(password);
    QVERIFY(IQVaultProtection::unprotect(&window));
    QVERIFY(!IQVaultProtection::isProtected());
    // Unprotecting also leaves the session without a key.
    QVERIFY(!IQVaultSession::key());
    verifyVault(false);
}

void TestVaultProtection::refusalsChangeNothing_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::newRow("the warning answered No") << QStringLiteral("no");
    QTest::newRow("a wrong password") << QStringLiteral("password");
    QTest::newRow("the recovery key not confirmed") << QStringLiteral("recovery");
}

void TestVaultProtection::refusalsChangeNothing()
{
    QFETCH(QString, refusal);
    ModalDriver boxes;
    ModalDriver prompt;
    ModalDriver recovery;
    // The no row answers the warning No; the other rows answer Yes, and only the wrong-password
    // row arms the driver again, for the message that reports the wrong password.
    boxes.armFor<QMessageBox>([&](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        box->button(refusal == QLatin1String("no") ? QMessageBox::No : QMessageBox::Yes)->click();
        if (refusal == QLatin1String("password"))
            boxes.armMessageBox();
    });
    // Only the password row types a wrong password, so the recovery row gets as far as the
    // recovery key dialog.
    prompt.armInputDialog(refusal == QLatin1String("password") ? QStringLiteral("wrong-pass")
                                                               : password);
    recovery.armFor<IQRecoveryKeyDialog>([](QWidget* modal) {
        // Typed wrong: OK stays disabled, so the only way on is Cancel.
        auto* dialog = qobject_cast<IQRecoveryKeyDialog*>(modal);
        dialog->findChild<QLineEdit*>(QStringLiteral("confirmEdit"))
            ->setText(QStringLiteral("0000-0000-0000-0000-0000-0000-0000-0000-0000"));
        QVERIFY(!dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
        dialog->reject();
    });
    QVERIFY(!IQVaultProtection::protect(&window));
    // The recovery dialog opens only in the row that gets past both the warning and the password.
    QCOMPARE(recovery.answered(), refusal == QLatin1String("recovery"));
    QVERIFY(!IQVaultProtection::isProtected());
    // No refusal leaves a key file with .new added behind.
    QVERIFY(!QFile::exists(IQVaultKeyFile::defaultPath() + QStringLiteral(".new")));
    QVERIFY(!IQVaultSession::key());
    verifyVault(false);
}

void TestVaultProtection::unlockFrameOpensTheKey()
{
    const QString path = IQVaultKeyFile::defaultPath();
    const auto created =
        IQVaultKeyFile::create(path, password, IQVaultKeyFile::KdfParameters::minimum());
    QCOMPARE(created.result, IQVaultKeyFile::Result::Ok);
    IQLoginFrame frame;
    frame.show();
    // The spy is in place before Return is pressed, so the signal cannot be missed.
    QSignalSpy finished(&frame, &IQLoginFrame::loginFinished);
    auto* edit = frame.findChild<QLineEdit*>(QStringLiteral("passwordEdit"));
    edit->setText(password);
    QTest::keyClick(edit, Qt::Key_Return);
    // Waits up to 20 seconds, since unlocking derives the key from the password.
    QVERIFY(finished.wait(20000));
    QVERIFY(IQVaultSession::key());
    QCOMPARE(IQVaultSession::key()->keyCheck(), created.vaultKey->keyCheck());
    // Closes the session so that the second unlock starts with no key.
    IQVaultSession::close();

    // The key file sealed under another password (a password change cut between its two
    // writes): the recovery key opens it, and it is sealed under the record's password again.
    QCOMPARE(IQVaultKeyFile::rewrap(path, *created.vaultKey, QStringLiteral("older-pass")),
             IQVaultKeyFile::Result::Ok);
    ModalDriver warning;
    ModalDriver prompt;
    // The frame first shows a message box, then asks for the recovery key in an input dialog; each
    // driver answers once.
    warning.armMessageBox();
    prompt.armInputDialog(created.recoveryKey);
    edit->setText(password);
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(finished.wait(20000));
    QVERIFY(warning.answered());
    QVERIFY(IQVaultSession::key());
    // The file opens with the record's password again once the frame has resealed it.
    QCOMPARE(IQVaultKeyFile::unlock(path, password).result, IQVaultKeyFile::Result::Ok);
    IQVaultSession::close();
    // Removes the key file so that later create() calls at the default path do not find it.
    QVERIFY(QFile::remove(path));
}

void TestVaultProtection::passwordChangeResealsTheKeyOnly()
{
    const QString path = IQVaultKeyFile::defaultPath();
    const auto created =
        IQVaultKeyFile::create(path, password, IQVaultKeyFile::KdfParameters::minimum());
    QCOMPARE(created.result, IQVaultKeyFile::Result::Ok);
    IQVaultSession::open(created.vaultKey);
    // Runs on every exit, failed checks included: it closes the session, removes the key file and
    // puts the original password back in the record for later tests.
    const auto cleanUp = qScopeGuard([&] {
        IQVaultSession::close();
        QFile::remove(path);
        QVERIFY(gPasswordManager->setCredentials(currentUserName(), password));
    });
    // Every vault file as it was: its time and bytes.
    QHash<QString, QPair<QDateTime, QByteArray>> before;
    for (const auto& photo : IQDatabaseMgr::instance()->allFiles()) {
        for (const QString& file : {photo->filePath, photo->fileThumbnail}) {
            QFile stored(file);
            QVERIFY(stored.open(QIODevice::ReadOnly));
            before.insert(file, {QFileInfo(file).lastModified(), stored.readAll()});
        }
    }
    // At least one file must be recorded, or the comparison at the end would prove nothing.
    QVERIFY(!before.isEmpty());
    QTest::qWait(1100); // a rewrite would show in the seconds of the times

    const QString newPassword = QStringLiteral("another pass 2");
    IQChangePasswordDialog dialog(&window);
    dialog.findChild<QLineEdit*>(QStringLiteral("oldPasswordEdit"))->setText(password);
    dialog.findChild<QLineEdit*>(QStringLiteral("newPasswordEdit"))->setText(newPassword);
    dialog.findChild<QLineEdit*>(QStringLiteral("confirmPasswordEdit"))->setText(newPassword);
    dialog.findChild<QPushButton*>(QStringLiteral("okButn"))->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QVERIFY(gPasswordManager->verify(currentUserName(), newPassword));
    const auto opened = IQVaultKeyFile::unlock(path, newPassword);
    QCOMPARE(opened.result, IQVaultKeyFile::Result::Ok);
    QCOMPARE(opened.vaultKey->keyCheck(), created.vaultKey->keyCheck());
    QCOMPARE(IQVaultKeyFile::unlock(path, password).result, IQVaultKeyFile::Result::WrongPassword);
    // The recovery key still opens it, and no photo or thumbnail was touched.
    QCOMPARE(IQVaultKeyFile::unlockWithRecoveryKey(path, created.recoveryKey).result,
             IQVaultKeyFile::Result::Ok);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QFile stored(it.key());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        // Both the times and the bytes are unchanged, so no photo or thumbnail was rewritten.
        QCOMPARE(QFileInfo(it.key()).lastModified(), it.value().first);
        QVERIFY(stored.readAll() == it.value().second);
    }
}

void TestVaultProtection::passwordChangeThatCannotBeSavedKeepsTheKey()
{
    const QString path = IQVaultKeyFile::defaultPath();
    const auto created =
        IQVaultKeyFile::create(path, password, IQVaultKeyFile::KdfParameters::minimum());
    QCOMPARE(created.result, IQVaultKeyFile::Result::Ok);
    IQVaultSession::open(created.vaultKey);
    // A folder where the password record belongs: the record cannot be written, after the key
    // file was already sealed under the new password.
    const QString record = secureRecordPath(QStringLiteral("com.lumencache.UD"));
    // Any existing record is moved aside first, and the guard moves it back.
    const QString aside = record + QStringLiteral(".aside");
    QVERIFY(!QFile::exists(record) || QFile::rename(record, aside));
    // A directory at the record's path makes writing the record fail.
    QVERIFY(QDir().mkdir(record));
    const auto cleanUp = qScopeGuard([&] {
        QDir().rmdir(record);
        QFile::rename(aside, record);
        IQVaultSession::close();
        QFile::remove(path);
    });

    const QString newPassword = QStringLiteral("another pass 3");
    IQChangePasswordDialog dialog(&window);
    dialog.findChild<QLineEdit*>(QStringLiteral("oldPasswordEdit"))->setText(password);
    dialog.findChild<QLineEdit*>(QStringLiteral("newPasswordEdit"))->setText(newPassword);
    dialog.findChild<QLineEdit*>(QStringLiteral("confirmPasswordEdit"))->setText(newPassword);
    ModalDriver warning;
    // Armed before the click, since the warning is modal and the click does not return until it is
    // answered.
    warning.armMessageBox();
    dialog.findChild<QPushButton*>(QStringLiteral("okButn"))->click();
    QVERIFY(warning.answered());
    QCOMPARE(warning.lastText, IQChangePasswordDialog::tr("IDS_PASSWORD_SAVE_FAILED"));
    // Told, and nothing changed: the key file opens with the password the record still holds.
    QVERIFY(gPasswordManager->verify(currentUserName(), password));
    QCOMPARE(IQVaultKeyFile::unlock(path, password).result, IQVaultKeyFile::Result::Ok);
    QCOMPARE(IQVaultKeyFile::unlock(path, newPassword).result,
             IQVaultKeyFile::Result::WrongPassword);
}

LUMENCACHE_TEST_MAIN(TestVaultProtection)
#include "TestVaultProtection.moc"
