#pragma once

#include <QDialogButtonBox>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal widget that the code under test opens (message box, input dialog, file
// dialog...). Arm it before the call that blocks in exec(); a timer polls for the active modal
// widget, records what it showed and runs the answer on it.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    using Answer = std::function<void(QWidget* modal)>;

    explicit ModalDriver(QObject* parent = nullptr);

    // Answers the next modal widget with answer.
    void arm(Answer answer);
    // Answers the next modal widget of class T (others are left to other drivers).
    template <typename T>
    void armFor(Answer answer)
    {
        arm(std::move(answer), [](QWidget* modal) { return qobject_cast<T*>(modal) != nullptr; });
    }
    // Answers the next message box by clicking its button of the given role (OK by default).
    void armMessageBox(QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok);
    // Types text into the next input dialog and accepts it (or cancels when accept is false).
    void armInputDialog(const QString& text, bool accept = true);

    bool answered() const { return answeredCount > 0; }
    int answers() const { return answeredCount; }
    // Title and text of the last message box answered.
    QString lastTitle;
    QString lastText;

private:
    void arm(Answer answer, std::function<bool(QWidget*)> matches);
    void poll();

    QTimer timer;
    Answer pending;
    std::function<bool(QWidget*)> accepts;
    int answeredCount = 0;
};
