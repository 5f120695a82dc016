#pragma once

#include <QFrame>

namespace Ui {
class IQSettingsFrame;
}

// The Account tab of the settings dialog. It starts the change of the vault password (through
// IQChangePasswordDialog, which saves the new password itself) and confirms a change that
// succeeded; it tells whether the vault is protected by the password and turns that on or off
// (IQVaultProtection); it also shows the vault directory, read-only, because that path cannot be
// changed.
class IQSettingsFrame : public QFrame
{
    Q_OBJECT

public:
    explicit IQSettingsFrame(QWidget* parent = nullptr);
    ~IQSettingsFrame() override;

private slots:
    void on_changePasswordButn_clicked();

private:
    // Whether the vault is protected by the password, and the button that changes it.
    void showProtection();

    Ui::IQSettingsFrame* ui;
};
