#include "security/IQLoginFrame.h"
#include "ui_IQLoginFrame.h"

#include "platform/Platform.h"
#include "security/IQPasswordManager.h"
#include "security/IQVaultKeyFile.h"
#include "storage/IQVaultSession.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QThread>

#include <memory>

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
    ui->waitLabel->hide();
    countdown.setSingleShot(true);
    countdown.setTimerType(Qt::PreciseTimer);
    connect(&countdown, &QTimer::timeout, this, &IQLoginFrame::updateWait);
    // A count of three or more from an earlier run waits from the start.
    updateWait();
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

bool IQLoginFrame::waiting() const
{
    return throttle.remainingMs() > 0;
}

void IQLoginFrame::updateWait()
{
    const qint64 remaining = throttle.remainingMs();
    const bool wait = remaining > 0;
    if (wait) {
        const qint64 seconds = (remaining + 999) / 1000;
        ui->waitLabel->setText(tr("IDS_UNLOCK_WAIT").arg(QLocale().toString(seconds)));
        // Again when the number shown drops by one.
        countdown.start(int(remaining - (seconds - 1) * 1000));
    } else {
        countdown.stop();
    }
    const bool wasWaiting = !ui->passwordEdit->isEnabled();
    ui->waitLabel->setVisible(wait);
    ui->passwordEdit->setEnabled(!wait);
    passwordChanged(ui->passwordEdit->text());
    // The refused text is still selected: the next attempt is typed over it.
    if (wasWaiting && !wait && isVisible())
        ui->passwordEdit->setFocus();
}

void IQLoginFrame::passwordChanged(const QString& text)
{
    const bool longEnough = text.length() >= minimumPasswordLength && !waiting() && !busy;
    ui->loginButn->setEnabled(longEnough);
    ui->loginButn->setDefault(longEnough);
}

void IQLoginFrame::on_loginButn_clicked()
{
    // Taken exactly as typed: blanks are part of the password.
    const QString password = ui->passwordEdit->text();
    // The disabled button already refuses; this also covers any other way in.
    if (waiting() || busy)
        return;
    if (password.length() < minimumPasswordLength) {
        warn(tr("IDS_PASSWORD_LENGTH_ERROR"));
        ui->passwordEdit->setFocus();
        return;
    }
    // The check takes a tenth of a second: what the unlock will need may start meanwhile.
    emit passwordSubmitted();
    if (gPasswordManager->verify(currentUserName(), password)) {
        throttle.recordSuccess();
        if (QFileInfo::exists(IQVaultKeyFile::defaultPath())) {
            openProtectedVault(password);
            return;
        }
        ui->passwordEdit->clear();
        emit loginFinished(this);
        return;
    }
    emit passwordRefused();
    // Counted (and stored) before the warning, whose box may be left open for a while.
    throttle.recordFailure();
    updateWait();
    warn(tr("IDS_PASSWORD_INCORRECT"));
    // The refused text stays, selected, so typing the next attempt replaces it.
    ui->passwordEdit->selectAll();
    ui->passwordEdit->setFocus();
}

void IQLoginFrame::setBusy(bool on)
{
    busy = on;
    ui->passwordEdit->setEnabled(!on && !waiting());
    ui->waitLabel->setText(tr("IDS_OPENING_VAULT"));
    ui->waitLabel->setVisible(on);
    passwordChanged(ui->passwordEdit->text());
}

void IQLoginFrame::openProtectedVault(const QString& password)
{
    const QString path = IQVaultKeyFile::defaultPath();
    unlockAside([path, password] { return IQVaultKeyFile::unlock(path, password); },
                [this, password](IQVaultKeyFile::Result result) {
                    if (result != IQVaultKeyFile::Result::WrongPassword)
                        return false;
                    // The password record took it, the key file did not: they were changed
                    // apart (a kill between the two writes of a password change).
                    openWithRecoveryKey(password);
                    return true;
                });
}

void IQLoginFrame::openWithRecoveryKey(const QString& password)
{
    warn(tr("IDS_VAULT_KEY_OTHER_PASSWORD"));
    bool ok = false;
    const QString code =
        QInputDialog::getText(this, QGuiApplication::applicationDisplayName(),
                              tr("IDS_RECOVERY_KEY_PROMPT"), QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return;
    const QString path = IQVaultKeyFile::defaultPath();
    unlockAside(
        [path, code, password] {
            IQVaultKeyFile::Unlocked unlocked = IQVaultKeyFile::unlockWithRecoveryKey(path, code);
            // The key is sealed under the password the record holds, so both agree again.
            if (unlocked.result == IQVaultKeyFile::Result::Ok &&
                IQVaultKeyFile::rewrap(path, *unlocked.vaultKey, password) !=
                    IQVaultKeyFile::Result::Ok)
                unlocked = {IQVaultKeyFile::Result::Unwritable, nullptr};
            return unlocked;
        },
        [this](IQVaultKeyFile::Result result) {
            if (result == IQVaultKeyFile::Result::WrongRecoveryKey)
                warn(tr("IDS_RECOVERY_KEY_WRONG"));
            else if (result == IQVaultKeyFile::Result::MistypedRecoveryKey)
                warn(tr("IDS_RECOVERY_KEY_MISTYPED"));
            else
                return false;
            return true;
        });
}

void IQLoginFrame::unlockAside(const std::function<IQVaultKeyFile::Unlocked()>& unlock,
                               const std::function<bool(IQVaultKeyFile::Result)>& refused)
{
    setBusy(true);
    auto unlocked = std::make_shared<IQVaultKeyFile::Unlocked>();
    QThread* worker = QThread::create([unlocked, unlock] { *unlocked = unlock(); });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    connect(worker, &QThread::finished, this, [this, unlocked, refused] {
        setBusy(false);
        const IQVaultKeyFile::Result result = unlocked->result;
        if (result == IQVaultKeyFile::Result::Ok) {
            IQVaultSession::open(unlocked->vaultKey);
            unlocked->vaultKey.reset();
            ui->passwordEdit->clear();
            emit loginFinished(this);
            return;
        }
        if (!refused(result)) {
            if (result == IQVaultKeyFile::Result::Damaged ||
                result == IQVaultKeyFile::Result::Unsupported)
                warn(tr("IDS_VAULT_KEY_DAMAGED").arg(IQVaultKeyFile::defaultPath()));
            else
                warn(tr("IDS_VAULT_KEY_UNREADABLE").arg(IQVaultKeyFile::defaultPath()));
        }
        ui->passwordEdit->selectAll();
        ui->passwordEdit->setFocus();
    });
    worker->start();
}

void IQLoginFrame::warn(const QString& text)
{
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), text);
}
