#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class IQRecoveryKeyDialog;
}

// Shows a new recovery key once and takes it back typed, so the user has it before anything
// depends on it: OK is enabled only when the typed code is the key (case, blanks, dashes and the
// look-alike letters do not matter). The code is neither stored nor put on the clipboard.
class IQRecoveryKeyDialog : public QDialog
{
    Q_OBJECT

public:
    IQRecoveryKeyDialog(const QString& recoveryKey, QWidget* parent = nullptr);
    ~IQRecoveryKeyDialog() override;

private:
    void typed(const QString& text);

    Ui::IQRecoveryKeyDialog* ui;
    QString recoveryKey;
};
