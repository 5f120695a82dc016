#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class IQJobProgressDialog;
}

// The progress of an import, an export or a check: what the job is, "n of N" with the name of
// the file under way (elided to fit), a bar, and a Cancel button. A job that learns its size as
// it goes (a folder still being looked through) starts waiting: a busy bar and a line saying
// what it waits for, until setCount. Cancel is the only way to act on the
// job from here: Escape and the window's close button do nothing, and the dialog goes only when
// the job has ended (finish()), so a running job always keeps its interface. Window-modal over
// its parent's window, titled with the application's display name.
class IQJobProgressDialog : public QDialog
{
    Q_OBJECT

public:
    // label says what the job does; names are the files it goes through, in order.
    IQJobProgressDialog(const QString& label, const QStringList& names, QWidget* parent);
    // For a job whose files are not known yet: waiting says what it does meanwhile.
    IQJobProgressDialog(const QString& label, const QString& waiting, QWidget* parent);
    ~IQJobProgressDialog() override;

    // done of the files are finished; the next one is under way.
    void setDone(int done);
    // done of count are finished, name the last of them (when the dialog was given no names).
    void setDone(int done, const QString& name);
    // The job now knows it has count files; the bar stops waiting.
    void setCount(int count);
    int doneCount() const { return doneFiles; }
    // -1 while waiting.
    int count() const { return total; }
    bool isWaiting() const { return total < 0; }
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
    void setUp(const QString& label);
    void showName(const QString& name);

    std::unique_ptr<Ui::IQJobProgressDialog> ui;
    QStringList names;
    int total = 0;
    int doneFiles = 0;
    bool stopping = false;
};
