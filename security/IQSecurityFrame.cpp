#include "security/IQSecurityFrame.h"
#include "ui_IQSecurityFrame.h"

#include "security/IQSecurityManager.h"

#include <QButtonGroup>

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
}

IQSecurityFrame::~IQSecurityFrame()
{
    delete ui;
}

bool IQSecurityFrame::apply()
{
    return gSecurityManager->save(group->checkedId(), ui->lockMinChck->checkState() == Qt::Checked);
}

void IQSecurityFrame::on_group_toggled(int id, bool status)
{
    // The button losing its check changes nothing; the one gaining it sets the text.
    if (!status)
        return;
    ui->levelDescLabel->setText(id == standardLevel ? tr("IDS_STANDARD_INTRO")
                                                    : tr("IDS_HIGH_INTRO"));
}
