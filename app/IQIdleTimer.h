#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// Emits idle() once no keyboard, mouse, wheel, touch, tablet or drag-and-drop input has reached
// any window of the program for interval() milliseconds. It watches the input through an event
// filter on the application while it runs; the filter only notes the time of the last input, and
// one timer, due when the interval would end, checks that time and sets itself again for the rest:
// no polling, and nothing to do per mouse move but reading the clock.
//
// After idle() it stops; start() begins again (the program starts it on unlocking).
class IQIdleTimer : public QObject
{
    Q_OBJECT

public:
    explicit IQIdleTimer(QObject* parent = nullptr);
    ~IQIdleTimer() override;

    // Milliseconds without input before idle(); 0 or less: never. Takes effect at once, counted
    // from the last input.
    void setInterval(int ms);
    int interval() const { return intervalMs; }

    // Watches from now (as if input had just come); nothing when it runs already.
    void start();
    void stop();
    bool isRunning() const { return running; }
    // Whether idle() can come: running with an interval.
    bool isArmed() const { return timer.isActive(); }
    // Milliseconds since the last input (or since start()).
    qint64 idleMs() const;

    // Whether an event of that type is input from the user.
    static bool isUserInput(int eventType);

signals:
    void idle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arm();
    void check();

    QTimer timer;
    QElapsedTimer lastInput;
    int intervalMs = 0;
    bool running = false;
};
