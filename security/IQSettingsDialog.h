#pragma once

#include <QDialog>

class IQGeneralFrame;
class IQSecurityFrame;

namespace Ui {
class IQSettingsDialog;
}

// The settings dialog: a fixed 400 x 300 modal dialog with an Account tab (change the password,
// see where the vault lies), a Security tab (level, lock on minimise, auto-lock) and a General tab
// (how long the Trash keeps photos). It is made for one exec() and reads the current settings when
// built.
//
// The security and general choices are saved only by the Close button, which then closes with
// Accepted; Escape or the window's close box rejects and drops them. If either cannot be saved,
// a warning says which, the previous settings of both stay in force and the dialog stays open.
// A changed password, in contrast, is saved as soon as the change-password dialog reports
// success.
class IQSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IQSettingsDialog(QWidget* parent = nullptr);
    ~IQSettingsDialog() override;

private slots:
    void on_closeButn_clicked();

private:
    Ui::IQSettingsDialog* ui;
    IQSecurityFrame* securityFrame;
    IQGeneralFrame* generalFrame;
};
