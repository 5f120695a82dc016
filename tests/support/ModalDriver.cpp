/*
 * Answers a modal widget for a test. arm stores an answer and a filter and starts a 20 ms timer.
 * On each tick, poll runs the answer once on the active modal widget if the filter accepts it,
 * then disarms.
 */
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
    arm(std::move(answer), [](QWidget*) { return true; });
}

void ModalDriver::arm(Answer answer, std::function<bool(QWidget*)> matches)
{
    pending = std::move(answer);
    accepts = std::move(matches);
    timer.start();
}

void ModalDriver::armMessageBox(QDialogButtonBox::StandardButton button)
{
    armFor<QMessageBox>([this, button](QWidget* modal) {
        auto* box = static_cast<QMessageBox*>(modal);
        lastTitle = box->windowTitle();
        lastText = box->text();
        // The two StandardButton enums share their values, so the button is looked up through int;
        // a box without it is rejected.
        if (QAbstractButton* target = box->button(QMessageBox::StandardButton(int(button))))
            target->click();
        else
            box->reject();
    });
}

void ModalDriver::armInputDialog(const QString& text, bool accept)
{
    armFor<QInputDialog>([this, text, accept](QWidget* modal) {
        auto* dialog = static_cast<QInputDialog*>(modal);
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
    if (!modal || !pending || !accepts(modal))
        return;
    // The timer stops and pending is cleared before the answer runs. An answer that re-arms the
    // driver, or clicks into a nested event loop, then sets up the next answer instead of
    // rerunning this one.
    timer.stop();
    Answer answer = std::move(pending);
    pending = nullptr;
    ++answeredCount;
    answer(modal);
}
