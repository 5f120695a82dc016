/*
 * Builds the first-run password setup frame. The constructor fills every text from translation
 * keys, masks both fields and keeps the Done button disabled until both fields reach the minimum
 * length. Done, or Return in either field, checks the entries in a fixed order: length, then
 * blanks only, then whether the two match. Only then does the global password manager store the
 * password for the current user. Each failed check shows a warning and returns, and
 * passwordSetupFinished is emitted only when the store succeeds.
 */
#include "security/IQWelcomeFrame.h"
#include "ui_IQWelcomeFrame.h"

#include "platform/Platform.h"
#include "security/IQPasswordManager.h"

#include <QGuiApplication>
#include <QMessageBox>

const char* const IQWelcomeFrame::productName = "Quorvan LumenCache";

namespace {
// One bound serves both the button enabling in passwordsChanged and the check in
// on_doneButn_clicked, so changing it changes both.
constexpr int minimumPasswordLength = 6;
}

IQWelcomeFrame::IQWelcomeFrame(QWidget* parent) : QFrame(parent), ui(new Ui::IQWelcomeFrame)
{
    ui->setupUi(this);
    ui->welcomeLabel->setText(
        tr("IDS_WELCOME").arg(currentUserName(), QString::fromLatin1(productName)));
    ui->setupBox->setTitle(tr("IDS_SETUP_PASSWORD"));
    ui->passwordLabel->setText(tr("IDS_INPUT_PASSWORD"));
    ui->secondPasswordLabel->setText(tr("IDS_CONFIRM_PASSWORD"));
    ui->limitionLabel->setText(tr("IDS_PASSWORD_LIMITION"));
    ui->passwordEdit->setEchoMode(QLineEdit::Password);
    ui->secondPasswordEdit->setEchoMode(QLineEdit::Password);
    ui->doneButn->setText(tr("IDS_DONE"));
    // Disabled because both fields start empty; passwordsChanged enables it once both are long
    // enough.
    ui->doneButn->setEnabled(false);
    for (QLineEdit* edit : {ui->passwordEdit, ui->secondPasswordEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &IQWelcomeFrame::passwordsChanged);
        // Return in either field finishes; a disabled button ignores the click.
        connect(edit, &QLineEdit::returnPressed, ui->doneButn, &QPushButton::click);
    }
}

IQWelcomeFrame::~IQWelcomeFrame()
{
    delete ui;
}

void IQWelcomeFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    ui->passwordEdit->setFocus();
}

void IQWelcomeFrame::passwordsChanged()
{
    // Only lengths are compared here, so mismatched or blank entries still enable the button and
    // are reported on click.
    ui->doneButn->setEnabled(ui->passwordEdit->text().length() >= minimumPasswordLength &&
                             ui->secondPasswordEdit->text().length() >= minimumPasswordLength);
}

void IQWelcomeFrame::on_doneButn_clicked()
{
    // Taken exactly as typed: blanks are part of the password.
    const QString password = ui->passwordEdit->text();
    const QString confirmation = ui->secondPasswordEdit->text();
    // Checked again so the handler holds on its own; focus goes to the first field that is too
    // short, so 8 and 3 characters move it to the confirmation field.
    if (password.length() < minimumPasswordLength ||
        confirmation.length() < minimumPasswordLength) {
        warn(tr("IDS_PASSWORD_LENGTH_ERROR"));
        if (password.length() < minimumPasswordLength)
            ui->passwordEdit->setFocus();
        else
            ui->secondPasswordEdit->setFocus();
        return;
    }
    // Tested before the match, so six blanks typed twice get the blank warning rather than being
    // accepted.
    if (IQPasswordManager::isOnlyBlanks(password)) {
        warn(tr("IDS_PASSWORD_BLANK"));
        ui->passwordEdit->setFocus();
        return;
    }
    if (password != confirmation) {
        warn(tr("IDS_PASSWORD_NOTMATCH"));
        return;
    }
    // Without a record the next start would be a first start again: the user stays here.
    if (!gPasswordManager->setCredentials(currentUserName(), password)) {
        warn(tr("IDS_PASSWORD_SAVE_FAILED"));
        return;
    }
    // The frame passes itself; nothing in this frame runs after the emit.
    emit passwordSetupFinished(this);
}

void IQWelcomeFrame::warn(const QString& text)
{
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), text);
}
