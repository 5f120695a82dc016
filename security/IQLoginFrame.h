#pragma once

#include "security/IQUnlockThrottle.h"

#include <QFrame>
#include <QTimer>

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

    Ui::IQLoginFrame* ui;
    IQUnlockThrottle throttle;
    QTimer countdown;
};
