#pragma once

#include <QFrame>

namespace Ui {
class IQLoginFrame;
}

// The unlock frame, shown on every start after the first and whenever the vault is locked. It
// asks for the vault password of the current account and emits loginFinished(this) once the
// password manager accepts it; the field is then cleared, so each lock starts empty. A wrong
// password stays in the field; attempts are not limited.
class IQLoginFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQLoginFrame(QWidget* parent = nullptr);
    ~IQLoginFrame() override;

signals:
    void loginFinished(QFrame* frame);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_loginButn_clicked();

private:
    void passwordChanged(const QString& text);
    void warn(const QString& text);

    Ui::IQLoginFrame* ui;
};
