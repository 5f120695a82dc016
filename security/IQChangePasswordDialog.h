#pragma once

#include <QDialog>

namespace Ui {
class IQChangePasswordDialog;
}

// Changes the vault password of the current account. OK checks, in this order and on the
// fields exactly as typed: all three filled, the old password right, the new one at least 6
// characters, not blanks only, the confirmation equal; the first failing check is shown as a
// warning and the dialog stays open with its fields as typed. When all pass, the new password
// is written and put in force through gPasswordManager, and the dialog closes with Accepted. If
// the record cannot be written, the old password stays in force (as it stays on disk), a
// warning says so and the dialog stays open. Cancel closes with Rejected.
class IQChangePasswordDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IQChangePasswordDialog(QWidget* parent = nullptr);
    ~IQChangePasswordDialog() override;

private slots:
    void on_okButn_clicked();
    void on_cancelButn_clicked();

private:
    void warn(const QString& text);
    // Re-seals a protected vault's key under password; true when there is none.
    bool rewrapVaultKey(const QString& password);

    Ui::IQChangePasswordDialog* ui;
};
