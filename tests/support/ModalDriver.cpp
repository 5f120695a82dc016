#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

ModalDriver::ModalDriver(QObject* parent) : QObject(parent)
{
    timer.setInterval(20);
    connect(&timer, &QTimer::timeout, this, &ModalDriver::poll);
}

void ModalDriver::arm(Answer answer)
{
    pending = std::move(answer);
    timer.start();
}

void ModalDriver::armMessageBox(QDialogButtonBox::StandardButton button)
{
    arm([this, button](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return;
        lastTitle = box->windowTitle();
        lastText = box->text();
        if (QAbstractButton* target = box->button(QMessageBox::StandardButton(int(button))))
            target->click();
        else
            box->reject();
    });
}

void ModalDriver::armInputDialog(const QString& text, bool accept)
{
    arm([this, text, accept](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog)
            return;
        lastTitle = dialog->windowTitle();
        lastText = dialog->labelText();
        dialog->setTextValue(text);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
}

void ModalDriver::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !pending)
        return;
    timer.stop();
    Answer answer = std::move(pending);
    pending = nullptr;
    ++answeredCount;
    answer(modal);
}
