#include "app/IQIdleTimer.h"

#include <QCoreApplication>
#include <QEvent>

IQIdleTimer::IQIdleTimer(QObject* parent) : QObject(parent)
{
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &IQIdleTimer::check);
}

IQIdleTimer::~IQIdleTimer()
{
    stop();
}

bool IQIdleTimer::isUserInput(int eventType)
{
    switch (eventType) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    // Files dragged in from another program: the mouse moves, but only these arrive.
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

void IQIdleTimer::setInterval(int ms)
{
    intervalMs = ms;
    if (running)
        arm();
}

void IQIdleTimer::start()
{
    if (running)
        return;
    running = true;
    lastInput.start();
    // Every event of every window passes the application's filters first.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    arm();
}

void IQIdleTimer::stop()
{
    if (!running)
        return;
    running = false;
    timer.stop();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

qint64 IQIdleTimer::idleMs() const
{
    return lastInput.isValid() ? lastInput.elapsed() : 0;
}

bool IQIdleTimer::eventFilter(QObject* watched, QEvent* event)
{
    if (isUserInput(event->type()))
        lastInput.restart();
    return QObject::eventFilter(watched, event);
}

void IQIdleTimer::arm()
{
    if (intervalMs <= 0) {
        timer.stop();
        return;
    }
    // Due when the interval since the last input ends; input before then only moves the end,
    // which check() finds when the timer comes.
    timer.start(int(qBound<qint64>(0, intervalMs - idleMs(), intervalMs)));
}

void IQIdleTimer::check()
{
    if (!running || intervalMs <= 0)
        return;
    if (idleMs() < intervalMs) {
        arm();
        return;
    }
    stop();
    emit idle();
}
