#include "platform/IQSessionWatch.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QTimer>

namespace {
const QString screenSaverInterface = QStringLiteral("org.freedesktop.ScreenSaver");
// KDE offers the screen saver at both paths; other desktops at the first.
const QString screenSaverPaths[] = {QStringLiteral("/org/freedesktop/ScreenSaver"),
                                    QStringLiteral("/ScreenSaver")};
const QString gnomeScreenSaverInterface = QStringLiteral("org.gnome.ScreenSaver");
const QString gnomeScreenSaverPath = QStringLiteral("/org/gnome/ScreenSaver");
const QString activeChanged = QStringLiteral("ActiveChanged");

const QString login1Service = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");
} // namespace

struct IQSessionWatch::Private
{
    Private(const QDBusConnection& session, const QDBusConnection& system)
        : session(session), system(system)
    {
    }

    QDBusConnection session;
    QDBusConnection system;
    bool sessionWatched = false;
    bool sleepWatched = false;
    // The sleep delay inhibitor: logind waits for the program while this descriptor is open.
    QDBusUnixFileDescriptor sleepDelay;
    // Lets the delay go a moment after aboutToSleep.
    QTimer release;
};

IQSessionWatch::IQSessionWatch(QObject* parent) : QObject(parent)
{
    watch(QDBusConnection::sessionBus().name(), QDBusConnection::systemBus().name());
}

IQSessionWatch::IQSessionWatch(const QString& sessionConnection, const QString& systemConnection,
                               QObject* parent)
    : QObject(parent)
{
    watch(sessionConnection, systemConnection);
}

IQSessionWatch::~IQSessionWatch() = default;

void IQSessionWatch::watch(const QString& sessionConnection, const QString& systemConnection)
{
    // A connection named by an empty or unknown name is simply not connected.
    d = std::make_unique<Private>(QDBusConnection(sessionConnection),
                                  QDBusConnection(systemConnection));
    d->release.setSingleShot(true);
    d->release.setInterval(sleepReleaseMs);
    connect(&d->release, &QTimer::timeout, this, &IQSessionWatch::releaseSleepDelay);
    if (d->session.isConnected()) {
        // From any sender: a signal that locks can do no harm, and the screen saver may start
        // after the program.
        for (const QString& path : screenSaverPaths) {
            d->sessionWatched |=
                d->session.connect(QString(), path, screenSaverInterface, activeChanged, this,
                                   SLOT(screenSaverActiveChanged(bool)));
        }
        d->sessionWatched |=
            d->session.connect(QString(), gnomeScreenSaverPath, gnomeScreenSaverInterface,
                               activeChanged, this, SLOT(screenSaverActiveChanged(bool)));
    }
    if (d->system.isConnected()) {
        d->sleepWatched =
            d->system.connect(login1Service, login1Path, login1Manager,
                              QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
        if (d->sleepWatched)
            takeSleepDelay();
    }
}

bool IQSessionWatch::watchesSessionLock() const
{
    return d->sessionWatched;
}

bool IQSessionWatch::watchesSleep() const
{
    return d->sleepWatched;
}

bool IQSessionWatch::holdsSleepDelay() const
{
    return d->sleepDelay.isValid();
}

void IQSessionWatch::screenSaverActiveChanged(bool active)
{
    if (active)
        emit sessionLocked();
}

void IQSessionWatch::prepareForSleep(bool start)
{
    if (!start) {
        // Awake again: ready for the next sleep. A delay not let go yet (the system slept
        // without waiting for it) still serves.
        d->release.stop();
        if (!d->sleepDelay.isValid())
            takeSleepDelay();
        return;
    }
    emit aboutToSleep();
    // The lock has happened in the signal's handlers; the window repaints on the next turns of
    // the event loop, and then the system may sleep.
    d->release.start();
}

void IQSessionWatch::takeSleepDelay()
{
    // Without descriptor passing the inhibitor cannot be held; the lock still follows the signal.
    if (!(d->system.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing))
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(login1Service, login1Path, login1Manager,
                                                       QStringLiteral("Inhibit"));
    const QString who = QCoreApplication::applicationName();
    call << QStringLiteral("sleep") << (who.isEmpty() ? QStringLiteral("LumenCache") : who)
         << QStringLiteral("Locks the photo vault before the machine sleeps")
         << QStringLiteral("delay");
    // Asynchronous: a slow or absent logind never holds up the program.
    auto* watcher = new QDBusPendingCallWatcher(d->system.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
                finished->deleteLater();
                // Refused (no permission, no logind): the program goes without a delay.
                if (reply.isValid())
                    d->sleepDelay = reply.value();
            });
}

void IQSessionWatch::releaseSleepDelay()
{
    // Closing the last copy of the descriptor ends the inhibitor.
    d->sleepDelay = QDBusUnixFileDescriptor();
}
