#include "security/IQSettingsDialog.h"
#include "ui_IQSettingsDialog.h"

#include "security/IQSecurityFrame.h"
#include "security/IQSettingsFrame.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QTabWidget>

IQSettingsDialog::IQSettingsDialog(QWidget* parent) : QDialog(parent), ui(new Ui::IQSettingsDialog)
{
    ui->setupUi(this);
    // A "What's this" button would only offer help that does not exist.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("IDS_SETTINGS"));

    auto* tabs = new QTabWidget(this);
    tabs->addTab(new IQSettingsFrame(tabs), tr("IDS_ACCOUNT"));
    securityFrame = new IQSecurityFrame(tabs);
    tabs->addTab(securityFrame, tr("IDS_SECURITY"));
    ui->widgetLayout->addWidget(tabs);

    ui->closeButn->setText(tr("IDS_CLOSE"));
}

IQSettingsDialog::~IQSettingsDialog()
{
    delete ui;
}

void IQSettingsDialog::on_closeButn_clicked()
{
    if (!securityFrame->apply()) {
        // The choices stay in the dialog: Close tries again, Escape gives them up.
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                             tr("IDS_SECURITY_SAVE_FAILED"));
        return;
    }
    accept();
}
