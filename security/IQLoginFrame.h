#pragma once

#include "security/IQUnlockThrottle.h"
#include "security/IQVaultKeyFile.h"

#include <QFrame>
#include <QTimer>

#include <functional>

namespace Ui {
class IQLoginFrame;
}

// The unlock frame, shown on every start after the first and whenever the vault is locked. It
// asks for the vault password of the current account and emits loginFinished(this) once the
// password manager accepts it; the field is then cleared, so each lock starts empty. A wrong
// password stays in the field.
//
// Guessing is slowed down: after three wrong passwords in a row each further attempt waits
// (unlockDelaySeconds: 1 s, 2 s, 4 s, ... up to 30 s). Meanwhile the field and the button are
// disabled, an attempt is ignored, and a short text counts the seconds down. The count survives a
// restart (IQUnlockThrottle), so a frame made after three or more failures starts with a wait;
// the right password sets it back to 0.
//
// A protected vault (a key file beside the catalogue) is opened with the same password: once the
// password is accepted, the vault key is unwrapped on a worker (about half a second of Argon2id)
// and handed to IQVaultSession before loginFinished; meanwhile the frame takes no input.
// An attempt that is checked is told first (passwordSubmitted) and, when refused, again
// (passwordRefused, before the warning): the window prepares the library during the check.
class IQLoginFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQLoginFrame(QWidget* parent = nullptr);
    ~IQLoginFrame() override;

signals:
    void loginFinished(QFrame* frame);
    void passwordSubmitted();
    void passwordRefused();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_loginButn_clicked();

private:
    void passwordChanged(const QString& text);
    void warn(const QString& text);
    // Shows the seconds left of the wait, or ends it; the timer calls again when they change.
    void updateWait();
    bool waiting() const;
    // Unwraps the protected vault's key with password, then finishes the login.
    void openProtectedVault(const QString& password);
    // The key file refused a password the record took: the recovery key opens it and it is
    // sealed anew under password.
    void openWithRecoveryKey(const QString& password);
    // Runs unlock on a worker while the frame takes no input; Ok opens the session and finishes
    // the login; refused tells the user about other results (false: the generic sentence).
    void unlockAside(const std::function<IQVaultKeyFile::Unlocked()>& unlock,
                     const std::function<bool(IQVaultKeyFile::Result)>& refused);
    void setBusy(bool busy);

    Ui::IQLoginFrame* ui;
    IQUnlockThrottle throttle;
    QTimer countdown;
    bool busy = false;
};
