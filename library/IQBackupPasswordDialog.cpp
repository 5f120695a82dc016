/*
 * Builds the backup password dialog for one of two modes and validates its fields when OK is
 * pressed. The constructor fills every label from translation keys, shows the repeat field only
 * when creating, and puts focus on the password field. on_okButn_clicked either accepts the dialog
 * or warns through warn, leaving it open. password() reads the field once the dialog has closed.
 */
#include "library/IQBackupPasswordDialog.h"
#include "ui_IQBackupPasswordDialog.h"

#include "security/IQPasswordManager.h"

#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>

IQBackupPasswordDialog::IQBackupPasswordDialog(Mode mode, QWidget* parent)
    : QDialog(parent), ui(new Ui::IQBackupPasswordDialog), mode(mode)
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Only Create shows the repeat field, so an Open dialog never checks text the user could not
    // see.
    const bool creating = mode == Create;
    setWindowTitle(creating ? tr("IDS_BACKUP_TITLE") : tr("IDS_RESTORE_TITLE"));
    ui->infoLabel->setText(creating ? tr("IDS_BACKUP_PASSWORD_INFO")
                                    : tr("IDS_RESTORE_PASSWORD_INFO"));
    ui->passwordLabel->setText(tr("IDS_BACKUP_PASSWORD"));
    ui->repeatLabel->setText(tr("IDS_BACKUP_PASSWORD_REPEAT"));
    ui->repeatLabel->setVisible(creating);
    ui->repeatEdit->setVisible(creating);
    ui->okButn->setText(tr("IDS_OK"));
    ui->cancelButn->setText(tr("IDS_CANCEL"));
    ui->passwordEdit->setFocus();
    // Runs after the repeat row is shown or hidden, so the dialog fits only the visible fields.
    adjustSize();
}

IQBackupPasswordDialog::~IQBackupPasswordDialog() = default;

QString IQBackupPasswordDialog::password() const
{
    return ui->passwordEdit->text();
}

void IQBackupPasswordDialog::on_okButn_clicked()
{
    // Exactly as typed: blanks are part of a password, as everywhere in the program.
    const QString password = ui->passwordEdit->text();
    const QString repeated = ui->repeatEdit->text();
    if (mode == Open) {
        if (password.isEmpty())
            warn(tr("IDS_RESTORE_PASSWORD_EMPTY"));
        else
            accept();
        return;
    }
    // The checks stop at the first failure: a short password typed differently twice warns about
    // its length, not the mismatch.
    if (password.isEmpty() || repeated.isEmpty())
        warn(tr("IDS_BACKUP_PASSWORD_EMPTY"));
    else if (IQPasswordManager::isOnlyBlanks(password))
        warn(tr("IDS_BACKUP_PASSWORD_BLANK"));
    else if (password.length() < minimumLength)
        warn(tr("IDS_BACKUP_PASSWORD_SHORT").arg(QLocale().toString(minimumLength)));
    else if (password != repeated)
        warn(tr("IDS_BACKUP_PASSWORD_MISMATCH"));
    else
        accept();
}

void IQBackupPasswordDialog::on_cancelButn_clicked()
{
    reject();
}

void IQBackupPasswordDialog::warn(const QString& text)
{
    // The warning is modal and calls neither accept nor reject, so once it is dismissed the user
    // can correct the fields.
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), text);
}
