#include "security/IQLoginFrame.h"
#include "ui_IQLoginFrame.h"

#include "platform/Platform.h"
#include "security/IQPasswordManager.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace {
constexpr int minimumPasswordLength = 6;
}

IQLoginFrame::IQLoginFrame(QWidget* parent) : QFrame(parent), ui(new Ui::IQLoginFrame)
{
    ui->setupUi(this);
    ui->helloLabel->setText(tr("IDS_WELCOME").arg(currentUserName()));
    ui->passwordLabel->setText(tr("IDS_INPUT_PASSWORD"));
    ui->loginButn->setText(tr("IDS_UNLOCK"));
    ui->loginButn->setEnabled(false);
    ui->lockLabel->setText(tr("IDS_LOCKUP"));
    ui->passwordEdit->setEchoMode(QLineEdit::Password);
    connect(ui->passwordEdit, &QLineEdit::textChanged, this, &IQLoginFrame::passwordChanged);
    // Return in the field unlocks; a disabled button ignores the click.
    connect(ui->passwordEdit, &QLineEdit::returnPressed, ui->loginButn, &QPushButton::click);
}

IQLoginFrame::~IQLoginFrame()
{
    delete ui;
}

void IQLoginFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    ui->passwordEdit->setFocus();
}

void IQLoginFrame::passwordChanged(const QString& text)
{
    const bool longEnough = text.length() >= minimumPasswordLength;
    ui->loginButn->setEnabled(longEnough);
    ui->loginButn->setDefault(longEnough);
}

void IQLoginFrame::on_loginButn_clicked()
{
    // Taken exactly as typed: blanks are part of the password.
    const QString password = ui->passwordEdit->text();
    if (password.length() < minimumPasswordLength) {
        warn(tr("IDS_PASSWORD_LENGTH_ERROR"));
    } else if (gPasswordManager->verify(currentUserName(), password)) {
        ui->passwordEdit->clear();
        emit loginFinished(this);
        return;
    } else {
        warn(tr("IDS_PASSWORD_INCORRECT"));
        // The refused text stays, selected, so typing the next attempt replaces it.
        ui->passwordEdit->selectAll();
    }
    ui->passwordEdit->setFocus();
}

void IQLoginFrame::warn(const QString& text)
{
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), text);
}
