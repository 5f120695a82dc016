#include "library/IQJobProgressDialog.h"
#include "ui_IQJobProgressDialog.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>

IQJobProgressDialog::IQJobProgressDialog(const QString& label, const QStringList& names,
                                         QWidget* parent)
    : QDialog(parent), ui(new Ui::IQJobProgressDialog), names(names)
{
    ui->setupUi(this);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    // A title and nothing else: no close button, no help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::WindowModal);
    ui->jobLabel->setText(label);
    ui->cancelButn->setText(tr("IDS_CANCEL"));
    ui->progressBar->setRange(0, names.size());
    setDone(0);
}

IQJobProgressDialog::~IQJobProgressDialog() = default;

void IQJobProgressDialog::setDone(int done)
{
    doneFiles = qBound(0, done, names.size());
    ui->progressBar->setValue(doneFiles);
    // The file under way; the last one stays named once all are done.
    const int current = qMin(doneFiles, names.size() - 1);
    ui->countLabel->setText(tr("IDS_PROGRESS_COUNT").arg(current + 1).arg(names.size()));
    const QString name = current >= 0 ? QFileInfo(names.at(current)).fileName() : QString();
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
