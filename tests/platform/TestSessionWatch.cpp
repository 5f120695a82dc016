/*
 * Tests IQSessionWatch against a private dbus-daemon started in initTestCase, which serves as both
 * its session and its system bus. A connection named desktop owns the org.freedesktop.login1 name
 * and exports FakeLogind. Further named connections (watched-session, watched-system, intruder)
 * are opened once and looked up by name, and the watch is given the connection names it should use
 * for each bus. Tests send ActiveChanged and PrepareForSleep signals and count sessionLocked and
 * aboutToSleep, using a trailing barrier signal to know when delivery is done. Without dbus-daemon
 * the address stays empty and every test that needs the bus skips.
 */
#include "support/TestMain.h"

#include "platform/IQSessionWatch.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusUnixFileDescriptor>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>

#include <memory>

namespace {

// Names shared by the data rows and the signals the tests build; the freedesktop interface also
// appears on a foreign path in one row.
const QString screenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString login1Manager = QStringLiteral("org.freedesktop.login1.Manager");

// logind's manager as far as the watch uses it: Inhibit hands out a descriptor and counts.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")

public:
    // Opening the temporary file at once gives Inhibit a valid descriptor from the first call;
    // QDBusUnixFileDescriptor duplicates it, so the file stays open here for later calls.
    FakeLogind() { held.open(); }
    // Counts Inhibit calls; this one object serves every test, so a test that checks the count
    // resets it first.
    int inhibits = 0;
    // Arguments of the last Inhibit call in the order what, who, why, mode.
    QStringList lastRequest;

public slots:
    QDBusUnixFileDescriptor Inhibit(const QString& what, const QString& who, const QString& why,
                                    const QString& mode)
    {
        ++inhibits;
        lastRequest = QStringList{what, who, why, mode};
        return QDBusUnixFileDescriptor(int(held.handle()));
    }

private:
    QTemporaryFile held;
};

// Counts a test signal that follows the signals under test from the same sender: once it has
// arrived, they have been handled too (one sender's signals keep their order, and a connection
// hands them on in that order).
class Barrier : public QObject
{
    Q_OBJECT

public:
    int count = 0;

public slots:
    void reached() { ++count; }
};

// Builds a signal with a single boolean argument, the shape that both ActiveChanged and
// PrepareForSleep take in these tests.
QDBusMessage signalOf(const QString& path, const QString& interface, const QString& name,
                      bool value)
{
    QDBusMessage message = QDBusMessage::createSignal(path, interface, name);
    message << value;
    return message;
}

} // namespace

class TestSessionWatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noBusIsFine();
    void screenSaverLocks_data();
    void screenSaverLocks();
    void sleepLocksAndHoldsTheDelay();
    void sleepFromAnyoneButLogindIsIgnored();

private:
    // Sends message from the connection named sender and returns once the connection named
    // receiver has handed it on.
    void deliver(const QDBusMessage& message, const QString& sender, const QString& receiver);

    // Runs for the whole test case and is stopped in cleanupTestCase.
    QProcess daemon;
    // Address of the private bus; it stays empty when the daemon was not found, and the bus tests
    // then skip.
    QString address;
    // Stays registered on the desktop connection until cleanup, so it must outlive every test.
    std::unique_ptr<FakeLogind> logind;
};

void TestSessionWatch::initTestCase()
{
    // The sandbox points the machine's own buses at nothing (see TestSandbox).
    QVERIFY(qEnvironmentVariable("DBUS_SYSTEM_BUS_ADDRESS").contains(QLatin1String("no-bus")));
    // Without the daemon the address stays empty; noBusIsFine still runs and the others skip.
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        return; // the tests on a bus skip
    // --nofork keeps the daemon a child that QProcess can terminate, and --print-address=1 writes
    // the bus address to its standard output.
    daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"),
                  QStringLiteral("--print-address=1")});
    QVERIFY(daemon.waitForStarted());
    // The address line can take a moment to appear, so this waits up to ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(daemon.canReadLine(), 10000);
    // trimmed drops the trailing newline so the text can be used as a bus address.
    address = QString::fromUtf8(daemon.readLine().trimmed());
    QVERIFY(!address.isEmpty());

    // The desktop: owns logind's name and offers its Inhibit. Both buses of the watch are this
    // one private bus.
    QDBusConnection desktop = QDBusConnection::connectToBus(address, QStringLiteral("desktop"));
    QVERIFY(desktop.isConnected());
    // Because desktop owns the logind name, its PrepareForSleep counts as logind's while the same
    // signal from intruder is ignored.
    QVERIFY(desktop.registerService(QStringLiteral("org.freedesktop.login1")));
    logind = std::make_unique<FakeLogind>();
    // ExportAllSlots publishes Inhibit under the interface named in FakeLogind's class info.
    QVERIFY(desktop.registerObject(login1Path, logind.get(), QDBusConnection::ExportAllSlots));
    // Each connection is opened here once and found again by name, both by IQSessionWatch and by
    // deliver.
    for (const char* name : {"watched-session", "watched-system", "intruder"})
        QVERIFY(QDBusConnection::connectToBus(address, QString::fromLatin1(name)).isConnected());
}

void TestSessionWatch::cleanupTestCase()
{
    // Every named connection is dropped before the daemon is stopped.
    for (const char* name : {"desktop", "watched-session", "watched-system", "intruder"})
        QDBusConnection::disconnectFromBus(QString::fromLatin1(name));
    // Only when initTestCase started it; waitForFinished lets the daemon exit before the program
    // ends.
    if (daemon.state() != QProcess::NotRunning) {
        daemon.terminate();
        daemon.waitForFinished();
    }
}

void TestSessionWatch::deliver(const QDBusMessage& message, const QString& sender,
                               const QString& receiver)
{
    // A signal only this helper listens for. The empty service in connect below matches any
    // sender.
    const QString path = QStringLiteral("/test");
    const QString interface = QStringLiteral("org.example.Barrier");
    const QString name = QStringLiteral("Reached");
    Barrier barrier;
    QDBusConnection to(receiver);
    // QDBusConnection::connect takes an old-style slot signature, hence SLOT.
    QVERIFY(to.connect(QString(), path, interface, name, &barrier, SLOT(reached())));
    QDBusConnection from(sender);
    // Both are sent from one connection in this order, so the barrier reaches the receiver after
    // message.
    QVERIFY(from.send(message));
    QVERIFY(from.send(QDBusMessage::createSignal(path, interface, name)));
    // Once the barrier has arrived, message has been handled too.
    QTRY_COMPARE_WITH_TIMEOUT(barrier.count, 1, 10000);
    // barrier lives on this stack frame; disconnecting keeps a later Reached from reaching it
    // after return.
    to.disconnect(QString(), path, interface, name, &barrier, SLOT(reached()));
}

void TestSessionWatch::noBusIsFine()
{
    // An empty session name and a connection name that was never opened: neither bus can be used,
    // and no sleep delay is held.
    IQSessionWatch none(QString(), QStringLiteral("no-such-connection"));
    QVERIFY(!none.watchesSessionLock());
    QVERIFY(!none.watchesSleep());
    QVERIFY(!none.holdsSleepDelay());
    // The buses of the desktop, unreachable here: nothing watched, nothing said.
    IQSessionWatch unreachable;
    QVERIFY(!unreachable.watchesSessionLock());
    QVERIFY(!unreachable.watchesSleep());
}

// Only a true ActiveChanged from the freedesktop or GNOME screen saver object locks; the
// freedesktop interface on another path must not.
void TestSessionWatch::screenSaverLocks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("locks");
    QTest::newRow("freedesktop, starts")
        << "/org/freedesktop/ScreenSaver" << screenSaver << true << true;
    QTest::newRow("freedesktop, ends")
        << "/org/freedesktop/ScreenSaver" << screenSaver << false << false;
    QTest::newRow("GNOME, starts") << "/org/gnome/ScreenSaver"
                                   << "org.gnome.ScreenSaver" << true << true;
    QTest::newRow("another object") << "/org/example/ScreenSaver" << screenSaver << true << false;
}

void TestSessionWatch::screenSaverLocks()
{
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(bool, active);
    QFETCH(bool, locks);
    if (address.isEmpty())
        QSKIP("dbus-daemon is not installed");
    // An empty system connection name leaves sleep unwatched, so only the lock path is exercised.
    IQSessionWatch watch(QStringLiteral("watched-session"), QString());
    QVERIFY(watch.watchesSessionLock());
    QVERIFY(!watch.watchesSleep());
    QSignalSpy locked(&watch, &IQSessionWatch::sessionLocked);
    QSignalSpy sleeps(&watch, &IQSessionWatch::aboutToSleep);
    // deliver returns only after the signal was handled, so the counts below are final.
    deliver(signalOf(path, interface, QStringLiteral("ActiveChanged"), active),
            QStringLiteral("desktop"), QStringLiteral("watched-session"));
    QCOMPARE(locked.count(), locks ? 1 : 0);
    QCOMPARE(sleeps.count(), 0);
}

void TestSessionWatch::sleepLocksAndHoldsTheDelay()
{
    if (address.isEmpty())
        QSKIP("dbus-daemon is not installed");
    // FakeLogind is shared with the other tests; the reset makes the counts below this watch's
    // own.
    logind->inhibits = 0;
    IQSessionWatch watch(QStringLiteral("watched-session"), QStringLiteral("watched-system"));
    QVERIFY(watch.watchesSleep());
    // A delay inhibitor for sleep is taken at once...
    QTRY_VERIFY_WITH_TIMEOUT(watch.holdsSleepDelay(), 10000);
    QCOMPARE(logind->inhibits, 1);
    // Index 0 is what and index 3 is mode in FakeLogind's lastRequest.
    QCOMPARE(logind->lastRequest.value(0), QStringLiteral("sleep"));
    QCOMPARE(logind->lastRequest.value(3), QStringLiteral("delay"));

    // ... and let go once the program was told, so the machine can sleep.
    QSignalSpy sleeps(&watch, &IQSessionWatch::aboutToSleep);
    QSignalSpy locked(&watch, &IQSessionWatch::sessionLocked);
    QDBusConnection desktop(QStringLiteral("desktop"));
    // Sent directly rather than through deliver, because the spy wait below already tells when it
    // was handled.
    QVERIFY(
        desktop.send(signalOf(login1Path, login1Manager, QStringLiteral("PrepareForSleep"), true)));
    QTRY_COMPARE_WITH_TIMEOUT(sleeps.count(), 1, 10000);
    // The delay is released after aboutToSleep was emitted, which lets logind go on to sleep.
    QTRY_VERIFY_WITH_TIMEOUT(!watch.holdsSleepDelay(), 10000);
    // Going to sleep on its own emits no sessionLocked.
    QCOMPARE(locked.count(), 0);

    // Awake again: taken again for the next sleep; waking up locks nothing.
    QVERIFY(desktop.send(
        signalOf(login1Path, login1Manager, QStringLiteral("PrepareForSleep"), false)));
    QTRY_VERIFY_WITH_TIMEOUT(watch.holdsSleepDelay(), 10000);
    // A second Inhibit call: waking up takes a fresh delay inhibitor for the next sleep.
    QCOMPARE(logind->inhibits, 2);
    QCOMPARE(sleeps.count(), 1);
}

void TestSessionWatch::sleepFromAnyoneButLogindIsIgnored()
{
    if (address.isEmpty())
        QSKIP("dbus-daemon is not installed");
    IQSessionWatch watch(QStringLiteral("watched-session"), QStringLiteral("watched-system"));
    QVERIFY(watch.watchesSleep());
    QSignalSpy sleeps(&watch, &IQSessionWatch::aboutToSleep);
    // Same path, interface and signal as logind's; only the sender differs from the owner of the
    // logind name.
    deliver(signalOf(login1Path, login1Manager, QStringLiteral("PrepareForSleep"), true),
            QStringLiteral("intruder"), QStringLiteral("watched-system"));
    QCOMPARE(sleeps.count(), 0);
    // The identical signal from the name owner is counted, so the first was dropped because of its
    // sender and not its content.
    deliver(signalOf(login1Path, login1Manager, QStringLiteral("PrepareForSleep"), true),
            QStringLiteral("desktop"), QStringLiteral("watched-system"));
    QCOMPARE(sleeps.count(), 1);
}

LUMENCACHE_TEST_MAIN(TestSessionWatch)
#include "TestSessionWatch.moc"
