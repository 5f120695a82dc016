#include "security/IQGeneralFrame.h"
#include "ui_IQGeneralFrame.h"

#include "app/IQAppSettings.h"

#include <QComboBox>
#include <QLocale>

IQGeneralFrame::IQGeneralFrame(QWidget* parent) : QFrame(parent), ui(new Ui::IQGeneralFrame)
{
    ui->setupUi(this);
    ui->trashGroupBox->setTitle(tr("IDS_TRASH"));
    ui->trashLabel->setText(tr("IDS_TRASH_RETENTION"));
    ui->trashDescLabel->setText(tr("IDS_TRASH_RETENTION_INTRO"));

    storedDays = gAppSettings->trashRetentionDays();
    for (int days : IQAppSettings::trashRetentionChoices) {
        ui->trashCombo->addItem(days > 0 ? tr("IDS_TRASH_DAYS").arg(QLocale().toString(days))
                                         : tr("IDS_TRASH_NEVER"),
                                days);
    }
    ui->trashCombo->setCurrentIndex(ui->trashCombo->findData(storedDays));
}

IQGeneralFrame::~IQGeneralFrame()
{
    delete ui;
}

bool IQGeneralFrame::apply()
{
    const int days = ui->trashCombo->currentData().toInt();
    // An unchanged choice is not written: a full disk then blocks nothing.
    if (days == gAppSettings->trashRetentionDays())
        return true;
    return gAppSettings->setTrashRetentionDays(days);
}

bool IQGeneralFrame::revert()
{
    if (storedDays == gAppSettings->trashRetentionDays())
        return true;
    return gAppSettings->setTrashRetentionDays(storedDays);
}
