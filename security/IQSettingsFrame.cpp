#include "security/IQSettingsFrame.h"
#include "ui_IQSettingsFrame.h"

#include "security/IQChangePasswordDialog.h"
#include "security/IQVaultProtection.h"
#include "storage/IQEncryptedFile.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>

IQSettingsFrame::IQSettingsFrame(QWidget* parent) : QFrame(parent), ui(new Ui::IQSettingsFrame)
{
    ui->setupUi(this);
    ui->passwordGroupBox->setTitle(tr("IDS_PASSWORD"));
    ui->changePasswordButn->setText(tr("IDS_CHANGE_PASSWORD"));
    ui->storageGroupBox->setTitle(tr("IDS_DATA_PATH"));
    ui->infoLabel->setText(tr("IDS_STORAGE_TIPS"));

    // Selectable and copyable, but neither editable nor draggable: the vault cannot move.
    const QString path = QDir::toNativeSeparators(IQEncryptedFile::vaultPath());
    ui->pathEdit->setReadOnly(true);
    ui->pathEdit->setDragEnabled(false);
    ui->pathEdit->setText(path);
    ui->pathEdit->setToolTip(path);
    ui->pathEdit->setCursorPosition(0);

    // Changed at once, not at Close: the change converts the vault behind its own progress.
    connect(ui->protectionButn, &QPushButton::clicked, this, [this] {
        if (IQVaultProtection::isProtected())
            IQVaultProtection::unprotect(window());
        else
            IQVaultProtection::protect(window());
        showProtection();
    });
    showProtection();
}

void IQSettingsFrame::showProtection()
{
    const bool on = IQVaultProtection::isProtected();
    ui->protectionLabel->setText(on ? tr("IDS_PROTECTION_ON") : tr("IDS_PROTECTION_OFF"));
    // The whole story is told by the question the button asks; here it is a tip.
    ui->protectionLabel->setToolTip(on ? tr("IDS_PROTECTION_ON_INTRO")
                                       : tr("IDS_PROTECTION_OFF_INTRO"));
    ui->protectionButn->setText(on ? tr("IDS_PROTECTION_TURN_OFF") : tr("IDS_PROTECTION_TURN_ON"));
}

IQSettingsFrame::~IQSettingsFrame()
{
    delete ui;
}

void IQSettingsFrame::on_changePasswordButn_clicked()
{
    IQChangePasswordDialog dialog(this);
    if (dialog.exec() == QDialog::Accepted)
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                             tr("IDS_PASSWORD_RESET"));
}
