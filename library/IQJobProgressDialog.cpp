#include "library/IQJobProgressDialog.h"
#include "ui_IQJobProgressDialog.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>

IQJobProgressDialog::IQJobProgressDialog(const QString& label, const QStringList& names,
                                         QWidget* parent)
    : QDialog(parent), ui(new Ui::IQJobProgressDialog), names(names), total(names.size())
{
    setUp(label);
    ui->progressBar->setRange(0, total);
    setDone(0);
}

IQJobProgressDialog::IQJobProgressDialog(const QString& label, const QString& waiting,
                                         QWidget* parent)
    : QDialog(parent), ui(new Ui::IQJobProgressDialog), total(-1)
{
    setUp(label);
    // A range of nothing makes the bar show that something goes on, without a measure.
    ui->progressBar->setRange(0, 0);
    // The dialog is narrow; what it waits for may take more than a line.
    ui->countLabel->setWordWrap(true);
    ui->countLabel->setText(waiting);
    const QMargins margins = layout()->contentsMargins();
    ui->countLabel->setMinimumHeight(
        ui->countLabel->heightForWidth(dialogWidth - margins.left() - margins.right()));
    adjustSize();
}

IQJobProgressDialog::~IQJobProgressDialog() = default;

void IQJobProgressDialog::setUp(const QString& label)
{
    ui->setupUi(this);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    // A title and nothing else: no close button, no help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::WindowModal);
    ui->jobLabel->setText(label);
    ui->cancelButn->setText(tr("IDS_CANCEL"));
}

void IQJobProgressDialog::setDone(int done)
{
    doneFiles = qBound(0, done, total);
    ui->progressBar->setValue(doneFiles);
    // The file under way; the last one stays named once all are done.
    const int current = qMin(doneFiles, total - 1);
    ui->countLabel->setText(tr("IDS_PROGRESS_COUNT").arg(current + 1).arg(total));
    showName(current >= 0 && current < names.size() ? QFileInfo(names.at(current)).fileName()
                                                    : QString());
}

void IQJobProgressDialog::setDone(int done, const QString& name)
{
    if (!names.isEmpty()) {
        setDone(done);
        return;
    }
    if (isWaiting())
        return;
    doneFiles = qBound(0, done, total);
    ui->progressBar->setValue(doneFiles);
    ui->countLabel->setText(tr("IDS_PROGRESS_COUNT").arg(doneFiles).arg(total));
    showName(QFileInfo(name).fileName());
}

void IQJobProgressDialog::setCount(int count)
{
    total = qMax(0, count);
    ui->progressBar->setRange(0, total);
    ui->progressBar->setValue(0);
    doneFiles = 0;
    ui->countLabel->setWordWrap(false);
    ui->countLabel->setMinimumHeight(0);
    ui->countLabel->setText(tr("IDS_PROGRESS_COUNT").arg(0).arg(total));
    showName(QString());
    adjustSize();
}

void IQJobProgressDialog::showName(const QString& name)
{
    const QMargins margins = layout()->contentsMargins();
    const int room = dialogWidth - margins.left() - margins.right();
    ui->nameLabel->setText(
        QFontMetrics(ui->nameLabel->font()).elidedText(name, Qt::ElideMiddle, room));
}

void IQJobProgressDialog::setStopping()
{
    stopping = true;
    ui->cancelButn->setEnabled(false);
    ui->jobLabel->setText(tr("IDS_STOPPING"));
}

void IQJobProgressDialog::finish()
{
    done(QDialog::Accepted);
}

void IQJobProgressDialog::reject()
{
    // A job in progress is never left without its dialog; Cancel is the way to stop it.
}

void IQJobProgressDialog::on_cancelButn_clicked()
{
    if (stopping)
        return;
    setStopping();
    emit cancelRequested();
}
