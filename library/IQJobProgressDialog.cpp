#include "library/IQJobProgressDialog.h"
#include "ui_IQJobProgressDialog.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLocale>

IQJobProgressDialog::IQJobProgressDialog(const QString& label, const QStringList& names,
                                         QWidget* parent)
    : QDialog(parent), ui(new Ui::IQJobProgressDialog), names(names), total(names.size())
{
    ui->setupUi(this);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    // A title and nothing else: no close button, no help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::WindowModal);
    ui->jobLabel->setText(label);
    ui->cancelButn->setText(tr("IDS_CANCEL"));
    setDone(0);
}

IQJobProgressDialog::~IQJobProgressDialog() = default;

void IQJobProgressDialog::setDone(int done)
{
    // The file under way; the last one stays named once all are done.
    const int current = qMin(qBound(0, done, names.size()), names.size() - 1);
    showProgress(done, current >= 0 ? QFileInfo(names.at(current)).fileName() : QString());
}

void IQJobProgressDialog::setLabel(const QString& label)
{
    if (!stopping)
        ui->jobLabel->setText(label);
}

void IQJobProgressDialog::setProgress(int done, int count, const QString& name)
{
    total = qMax(0, count);
    showProgress(done, name);
}

void IQJobProgressDialog::showProgress(int done, const QString& name)
{
    doneFiles = qBound(0, done, total);
    // A range of 0 to 0 makes the bar show that the job works without saying how far it is.
    ui->progressBar->setRange(0, total);
    ui->progressBar->setValue(doneFiles);
    ui->countLabel->setText(total > 0 ? tr("IDS_PROGRESS_COUNT")
                                            .arg(QLocale().toString(qMin(doneFiles + 1, total)),
                                                 QLocale().toString(total))
                                      : QString());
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
