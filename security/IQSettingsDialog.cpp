#include "security/IQSettingsDialog.h"
#include "ui_IQSettingsDialog.h"

#include "security/IQGeneralFrame.h"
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
    generalFrame = new IQGeneralFrame(tabs);
    tabs->addTab(generalFrame, tr("IDS_GENERAL"));
    ui->widgetLayout->addWidget(tabs);

    ui->closeButn->setText(tr("IDS_CLOSE"));
}

IQSettingsDialog::~IQSettingsDialog()
{
    delete ui;
}

void IQSettingsDialog::on_closeButn_clicked()
{
    // The choices stay in the dialog: Close tries again, Escape gives them up.
    if (!generalFrame->apply()) {
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                             tr("IDS_GENERAL_SAVE_FAILED"));
        return;
    }
    if (!securityFrame->apply()) {
        // All or nothing: the general choice saved a moment ago is put back too.
        generalFrame->revert();
        QMessageBox::warning(this, QGuiApplication::applicationDisplayName(),
                             tr("IDS_SECURITY_SAVE_FAILED"));
        return;
    }
    accept();
}
