#include "security/IQSecurityFrame.h"
#include "ui_IQSecurityFrame.h"

#include "app/IQAppSettings.h"
#include "security/IQSecurityManager.h"

#include <QButtonGroup>
#include <QLocale>

namespace {
constexpr int standardLevel = 0;
constexpr int highLevel = 1;
} // namespace

IQSecurityFrame::IQSecurityFrame(QWidget* parent)
    : QFrame(parent), ui(new Ui::IQSecurityFrame), group(new QButtonGroup(this))
{
    ui->setupUi(this);
    ui->securityGroupBox->setTitle(tr("IDS_SECURITY_LEVEL"));
    ui->lowLevelRadio->setText(tr("IDS_STANDARD"));
    ui->highLevelRadio->setText(tr("IDS_HIGH"));
    ui->lockMinChck->setText(tr("IDS_LOCK_MINIMIZED"));
    ui->autoLockLabel->setText(tr("IDS_AUTO_LOCK"));
    for (int minutes : IQAppSettings::autoLockChoices) {
        ui->autoLockCombo->addItem(
            minutes == 0 ? tr("IDS_AUTO_LOCK_OFF")
                         : tr("IDS_AUTO_LOCK_MINUTES").arg(QLocale().toString(minutes)),
            minutes);
    }

    group->addButton(ui->lowLevelRadio, standardLevel);
    group->addButton(ui->highLevelRadio, highLevel);
    // Connected by signature: Qt 5.15 marks this form of buttonToggled deprecated in favour of
    // idToggled, which it emits along with it.
    connect(group, SIGNAL(buttonToggled(int, bool)), this, SLOT(on_group_toggled(int, bool)));

    // Checked after connecting, so the description is filled at once. A stored level other than
    // 0 or 1 shows as High; Close then stores one of the two.
    if (gSecurityManager->securityLevel != standardLevel)
        ui->highLevelRadio->setChecked(true);
    else
        ui->lowLevelRadio->setChecked(true);
    ui->lockMinChck->setChecked(gSecurityManager->lockOnMinimize != 0);
    ui->autoLockCombo->setCurrentIndex(
        ui->autoLockCombo->findData(gAppSettings->autoLockMinutes()));
}

IQSecurityFrame::~IQSecurityFrame()
{
    delete ui;
}

bool IQSecurityFrame::apply()
{
    if (!gSecurityManager->save(group->checkedId(), ui->lockMinChck->checkState() == Qt::Checked))
        return false;
    return gAppSettings->setAutoLockMinutes(ui->autoLockCombo->currentData().toInt());
}

void IQSecurityFrame::on_group_toggled(int id, bool status)
{
    // The button losing its check changes nothing; the one gaining it sets the text.
    if (!status)
        return;
    ui->levelDescLabel->setText(id == standardLevel ? tr("IDS_STANDARD_INTRO")
                                                    : tr("IDS_HIGH_INTRO"));
}
