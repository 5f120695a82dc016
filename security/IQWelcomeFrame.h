#pragma once

#include <QFrame>

namespace Ui {
class IQWelcomeFrame;
}

// The first-run frame, shown when no password record is accepted. The user types a new vault
// password twice (at least 6 characters, not blanks only, taken exactly as typed); when both
// agree the password manager writes the record and puts it in force, and
// passwordSetupFinished(this) is emitted. Errors, a record that cannot be written among them,
// are shown as warnings and leave both fields as they were, so the user can try again.
class IQWelcomeFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQWelcomeFrame(QWidget* parent = nullptr);
    ~IQWelcomeFrame() override;

    // The product name shown in the greeting.
    static const char* const productName;

signals:
    void passwordSetupFinished(QFrame* frame);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void on_doneButn_clicked();

private:
    void passwordsChanged();
    void warn(const QString& text);

    Ui::IQWelcomeFrame* ui;
};
