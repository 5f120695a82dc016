#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class IQJobProgressDialog;
}

// The progress of an import or an export: what the job is, "n of N" with the name of the file
// under way (elided to fit), a bar, and a Cancel button. Cancel is the only way to act on the
// job from here: Escape and the window's close button do nothing, and the dialog goes only when
// the job has ended (finish()), so a running job always keeps its interface. Window-modal over
// its parent's window, titled with the application's display name.
class IQJobProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // label says what the job does; names are the files it goes through, in order.
    IQJobProgressDialog(const QString& label, const QStringList& names, QWidget* parent);
    ~IQJobProgressDialog() override;

    // done of the files are finished; the next one is under way.
    void setDone(int done);
    int doneCount() const { return doneFiles; }
    int count() const { return total; }
    // For a job that learns its items as it goes (a backup, a restore): what it does now, how
    // many items this stage has (0 while it does not know: the bar only shows that it works),
    // how many are finished and the name of the one under way.
    void setLabel(const QString& label);
    void setProgress(int done, int total, const QString& name);
    // Cancel was pressed, or the job is being stopped for another reason: the button is disabled
    // and the dialog says the job stops.
    void setStopping();
    bool isStopping() const { return stopping; }
    // Closes the dialog because the job ended; nothing else closes it.
    void finish();

    // Width of the dialog, which the file name is elided to.
    static constexpr int dialogWidth = 160;

signals:
    void cancelRequested();

public slots:
    // Escape, and the window's close button through closeEvent, end up here: they are refused.
    void reject() override;

private slots:
    void on_cancelButn_clicked();

private:
    void showProgress(int done, const QString& name);

    std::unique_ptr<Ui::IQJobProgressDialog> ui;
    QStringList names;
    int total = 0;
    int doneFiles = 0;
    bool stopping = false;
};
