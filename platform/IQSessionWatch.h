#pragma once

#include <QObject>
#include <QString>

#include <memory>

// Tells the program when the desktop session locks and when the machine is about to sleep, so
// that it can lock itself too. On Linux it listens on D-Bus: the freedesktop screen saver's
// ActiveChanged (also GNOME's of the same name) on the session bus, and logind's PrepareForSleep
// on the system bus. A bus that is missing or refuses the connection is simply not watched: no
// message, no error.
//
// While it watches logind it holds a sleep "delay" inhibitor, as screen lockers do: the system
// waits (at most its InhibitDelayMaxSec, 5 s by default) until aboutToSleep has been handled and
// the window had a moment to repaint locked, and takes it again after the wake-up.
//
// This header stays free of D-Bus types: the rest of the program knows only the two signals.
class IQSessionWatch : public QObject
{
    Q_OBJECT

public:
    // Watches the user's session bus and the system bus.
    explicit IQSessionWatch(QObject* parent = nullptr);
    // Watches the D-Bus connections of those names (QDBusConnection::connectToBus), for tests;
    // an empty or unknown name stands for no bus.
    IQSessionWatch(const QString& sessionConnection, const QString& systemConnection,
                   QObject* parent = nullptr);
    ~IQSessionWatch() override;

    // Whether the screen saver (session bus) and logind (system bus) are listened to.
    bool watchesSessionLock() const;
    bool watchesSleep() const;
    // Whether a sleep delay is held right now.
    bool holdsSleepDelay() const;

    // How long after aboutToSleep the sleep delay is let go: time to repaint the locked window.
    static constexpr int sleepReleaseMs = 300;

signals:
    // The screen saver started or the session was locked.
    void sessionLocked();
    // The machine is going to sleep (suspend or hibernate).
    void aboutToSleep();

private slots:
    void screenSaverActiveChanged(bool active);
    void prepareForSleep(bool start);

private:
    void watch(const QString& sessionConnection, const QString& systemConnection);
    void takeSleepDelay();
    void releaseSleepDelay();

    struct Private;
    std::unique_ptr<Private> d;
};
