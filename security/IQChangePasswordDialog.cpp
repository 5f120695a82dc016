#include "security/IQChangePasswordDialog.h"
#include "ui_IQChangePasswordDialog.h"

#include "platform/Platform.h"
#include "security/IQPasswordManager.h"
#include "security/IQVaultKeyFile.h"
#include "storage/IQVaultSession.h"

#include <QApplication>
#include <QFileInfo>

#include <QGuiApplication>
#include <QMessageBox>

namespace {
constexpr int minimumPasswordLength = 6;
}

IQChangePasswordDialog::IQChangePasswordDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui::IQChangePasswordDialog)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(QString());
    ui->oldPasswordLabel->setText(tr("IDS_OLD_PASSWORD"));
    ui->newPasswordLabel->setText(tr("IDS_NEW_PASSWORD"));
    ui->confirmPasswordLabel->setText(tr("IDS_VERIFY"));
    ui->okButn->setText(tr("IDS_OK"));
    ui->cancelButn->setText(tr("IDS_CANCEL"));
    for (QLineEdit* edit : {ui->oldPasswordEdit, ui->newPasswordEdit, ui->confirmPasswordEdit})
        edit->setEchoMode(QLineEdit::Password);
}

IQChangePasswordDialog::~IQChangePasswordDialog()
{
    delete ui;
}

void IQChangePasswordDialog::on_okButn_clicked()
{
    // Taken exactly as typed, as the unlock frame and the prompts compare them: blanks are part
    // of a password.
    const QString oldPassword = ui->oldPasswordEdit->text();
    const QString newPassword = ui->newPasswordEdit->text();
    const QString confirmation = ui->confirmPasswordEdit->text();
    const QString userName = currentUserName();

    if (oldPassword.isEmpty() || newPassword.isEmpty() || confirmation.isEmpty()) {
        warn(tr("IDS_INPUT_PASSWORD"));
    } else if (!gPasswordManager->verify(userName, oldPassword)) {
        warn(tr("IDS_PASSWORD_INCORRECT"));
    } else if (newPassword.length() < minimumPasswordLength ||
               confirmation.length() < minimumPasswordLength) {
        warn(tr("IDS_PASSWORD_LENGTH_1"));
    } else if (IQPasswordManager::isOnlyBlanks(newPassword)) {
        warn(tr("IDS_PASSWORD_BLANK"));
    } else if (newPassword != confirmation) {
        warn(tr("IDS_PASSWORD_NOTMATCH"));
    } else if (!rewrapVaultKey(newPassword)) {
        // Nothing changed: the key file and the record keep the old password.
        warn(tr("IDS_PASSWORD_SAVE_FAILED"));
    } else if (!gPasswordManager->setCredentials(userName, newPassword)) {
        // Nothing changed: the old password stays in force, as it stays on disk; a key file
        // already re-sealed takes the old password back.
        rewrapVaultKey(oldPassword);
        warn(tr("IDS_PASSWORD_SAVE_FAILED"));
    } else {
        accept();
    }
}

bool IQChangePasswordDialog::rewrapVaultKey(const QString& password)
{
    // A protected vault's key is sealed anew under the new password; no photo is touched.
    const QString path = IQVaultKeyFile::defaultPath();
    if (!QFileInfo::exists(path))
        return true;
    const std::shared_ptr<IQVaultKey> key = IQVaultSession::key();
    if (!key)
        return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const IQVaultKeyFile::Result result = IQVaultKeyFile::rewrap(path, *key, password);
    QApplication::restoreOverrideCursor();
    return result == IQVaultKeyFile::Result::Ok;
}

void IQChangePasswordDialog::on_cancelButn_clicked()
{
    reject();
}

void IQChangePasswordDialog::warn(const QString& text)
{
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), text);
}
