#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class IQBackupPasswordDialog;
}

// Asks for the password of a backup. For a new backup (Create) it is typed twice, and the dialog
// says plainly that without it the backup cannot be opened; OK checks, in this order and on the
// fields exactly as typed: both filled, not blanks only, at least minimumLength characters, the
// two equal, and shows the first failing check as a warning with the dialog staying open. For a
// restore (Open) it is typed once and only an empty field is refused. Cancel closes with
// Rejected. The backup's password has nothing to do with the vault's: neither is stored.
class IQBackupPasswordDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode
    {
        Create,
        Open,
    };
    static constexpr int minimumLength = 8;

    IQBackupPasswordDialog(Mode mode, QWidget* parent = nullptr);
    ~IQBackupPasswordDialog() override;

    QString password() const;

private slots:
    void on_okButn_clicked();
    void on_cancelButn_clicked();

private:
    void warn(const QString& text);

    std::unique_ptr<Ui::IQBackupPasswordDialog> ui;
    Mode mode;
};
