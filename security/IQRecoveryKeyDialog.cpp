#include "security/IQRecoveryKeyDialog.h"
#include "ui_IQRecoveryKeyDialog.h"

#include "security/IQRecoveryKey.h"

#include <QFontDatabase>
#include <QPushButton>

IQRecoveryKeyDialog::IQRecoveryKeyDialog(const QString& recoveryKey, QWidget* parent)
    : QDialog(parent), ui(new Ui::IQRecoveryKeyDialog), recoveryKey(recoveryKey)
{
    ui->setupUi(this);
    setWindowTitle(tr("IDS_RECOVERY_KEY_TITLE"));
    ui->introLabel->setText(tr("IDS_RECOVERY_KEY_INTRO"));
    ui->confirmLabel->setText(tr("IDS_RECOVERY_KEY_CONFIRM"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("IDS_OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("IDS_CANCEL"));
    // A fixed-width face keeps the groups aligned and tells 0 from O when it is copied by hand.
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSizeF(mono.pointSizeF() * 1.4);
    mono.setBold(true);
    ui->keyLabel->setFont(mono);
    // The code reads left to right in every language.
    ui->keyLabel->setLayoutDirection(Qt::LeftToRight);
    ui->keyLabel->setText(recoveryKey);
    ui->confirmEdit->setLayoutDirection(Qt::LeftToRight);
    ui->confirmEdit->setFont(mono);
    connect(ui->confirmEdit, &QLineEdit::textChanged, this, &IQRecoveryKeyDialog::typed);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    typed(QString());
    ui->confirmEdit->setFocus();
}

IQRecoveryKeyDialog::~IQRecoveryKeyDialog()
{
    delete ui;
}

void IQRecoveryKeyDialog::typed(const QString& text)
{
    const auto key = IQRecoveryKey::fromText(text);
    const bool matches = key && key->text() == recoveryKey;
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(matches);
    // Told only once as many characters as a key has were typed, not at every keystroke.
    int characters = 0;
    for (const QChar c : text)
        characters += c.isLetterOrNumber() ? 1 : 0;
    ui->statusLabel->setText(!matches && characters >= 36 ? tr("IDS_RECOVERY_KEY_MISMATCH")
                                                          : QString());
}
