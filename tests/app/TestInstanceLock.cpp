/*
 * Tests IQInstanceLock, which claims a lock file inside a data directory so that only one running
 * copy holds that directory, and IQInstanceChannel with handOverToRunningCopy, through which a
 * second start reaches the copy that holds it. Each test gets its own QTemporaryDir, so locks and
 * channels from different tests never share a path. Another process comes from the helper named by
 * LUMENCACHE_LOCK_HOLDER: given a directory, it prints "locked" once it holds the lock; given
 * --second-start, it acts as a second start and exits. tryLock and heldElsewhere are checked
 * together, which separates a lock held by a live copy from a lock that could not be taken at all.
 */
#include "support/ModalDriver.h"
#include "support/TestMain.h"

#include "app/IQInstanceChannel.h"
#include "app/IQInstanceLock.h"
#include "app/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace {

// The lock file's expected permissions are read and write for the owner alone. The User flags are
// listed too because Qt reports them alongside the Owner flags when the running user owns the
// file.
const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser;

// Returns the whole file, or a marker text if the file cannot be opened. A failed read then fails
// the comparison with a visible value instead of comparing as an empty array.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Says what a test puts at the lock file's path before locking. Q_DECLARE_METATYPE below lets
// QFETCH carry it as a column of test data.
enum InTheWay
{
    LinkToAFile,
    DanglingLink,
    Directory,
};

} // namespace

Q_DECLARE_METATYPE(InTheWay)

class TestInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void secondLockFailsWhileTheFirstIsHeld();
    void missingDirectoryIsMadeOwnerOnly();
    // A _data slot fills the table that QTest uses to run the slot of the same name once per row.
    void lockNobodyHoldsIsTakenOver_data();
    void lockNobodyHoldsIsTakenOver();
    void liveHolderInAnotherProcessIsNeverTakenOver();
    void somethingInTheWayIsNeitherWrittenThroughNorMistakenForACopy_data();
    void somethingInTheWayIsNeitherWrittenThroughNorMistakenForACopy();
    void secondStartShowsTheRunningWindow();
    void secondStartWithoutAnswerTellsTheUser_data();
    void secondStartWithoutAnswerTellsTheUser();
};

// A second lock object on the same directory is refused and reports the lock as held elsewhere,
// even inside the same process.
void TestInstanceLock::secondLockFailsWhileTheFirstIsHeld()
{
    QTemporaryDir data;
    {
        IQInstanceLock first(data.path());
        QVERIFY(first.tryLock());
        QVERIFY(QFileInfo::exists(data.filePath(IQInstanceLock::lockFileName())));

        IQInstanceLock second(data.path());
        QVERIFY(!second.tryLock());
        QVERIFY(second.heldElsewhere());

        // Another directory is another vault.
        QTemporaryDir other;
        IQInstanceLock elsewhere(other.path());
        QVERIFY(elsewhere.tryLock());
    }
    // first, second and elsewhere have been destroyed by the end of the inner scope. Taking the
    // lock again here shows that destruction gives it up.
    IQInstanceLock after(data.path());
    QVERIFY(after.tryLock());
}

// tryLock creates a data directory that does not exist yet and gives it owner-only access. A
// regular file in the directory's place makes tryLock fail without claiming that another copy
// holds the lock.
void TestInstanceLock::missingDirectoryIsMadeOwnerOnly()
{
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("share/LumenCache"));
    IQInstanceLock lock(data);
    QVERIFY(lock.tryLock());
    // Qt puts the owner bits in 0x7000, the user bits in 0x0700, group in 0x0070 and other in
    // 0x0007. The mask 0x7077 leaves out the user bits, so only owner rwx may remain.
    QCOMPARE(QFileInfo(data).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(QFileInfo(data + QLatin1Char('/') + IQInstanceLock::lockFileName()).permissions() &
                 0x7777,
             ownerOnly);

    // A file where the directory should be: no lock, and not mistaken for a running copy.
    const QString blocked = root.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // heldElsewhere is false here, which keeps "could not lock" apart from "another copy runs".
    IQInstanceLock impossible(blocked);
    QVERIFY(!impossible.tryLock());
    QVERIFY(!impossible.heldElsewhere());
}

// Each row is lock-file content that no running copy stands behind, so tryLock must take the lock
// over in every case.
void TestInstanceLock::lockNobodyHoldsIsTakenOver_data()
{
    // What a crash or a power loss can leave behind, with no copy running.
    QProcess gone;
    // processId is read while the process runs, because QProcess returns 0 once it has ended.
    // Waiting for the end then leaves a pid whose process is gone.
    gone.start(QStringLiteral("true"), QStringList());
    QVERIFY(gone.waitForStarted());
    const QByteArray deadPid = QByteArray::number(gone.processId());
    QVERIFY(gone.waitForFinished());
    const QByteArray host = QSysInfo::machineHostName().toUtf8();

    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // The explicit length makes QByteArray keep all 17 bytes. Without it, the constructor would
    // stop at the first zero byte.
    QTest::newRow("garbage") << QByteArray("\0\xff\x7f\n\n-12x\xfe\xfe\0lock", 17);
    QTest::newRow("dead pid") << deadPid + "\nLumenCache\n" + host + '\n';
    // Pid 1 is alive on Unix but does not hold this lock, so a pid that merely exists is not taken
    // as a holder.
    QTest::newRow("live unrelated pid") << "1\nLumenCache\n" + host + '\n';
    QTest::newRow("other host") << QByteArray("1\nLumenCache\nsome-other-machine\n");
}

// Writes the row's content into a lock file that group and others can read, then checks that
// tryLock takes it over. Afterwards the file is owner-only again and holds only this process's pid
// and a newline, with nothing left of the old lines.
void TestInstanceLock::lockNobodyHoldsIsTakenOver()
{
    QFETCH(QByteArray, content);
    QTemporaryDir data;
    const QString path = data.filePath(IQInstanceLock::lockFileName());
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    QCOMPARE(stale.write(content), qint64(content.size()));
    stale.close();
    // The loosened permissions make it visible that tryLock puts owner-only access back.
    QVERIFY(stale.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                 QFileDevice::ReadGroup | QFileDevice::ReadOther));

    IQInstanceLock lock(data.path());
    QVERIFY(lock.tryLock());
    // Owner-only again, and naming us alone, with nothing of the old content left.
    QCOMPARE(QFileInfo(path).permissions() & 0x7777, ownerOnly);
    QCOMPARE(fileContent(path), QByteArray::number(QCoreApplication::applicationPid()) + '\n');
}

// The helper holds the lock in a separate process. Its "locked" line is read first, so the lock is
// known to be taken before the second tryLock.
void TestInstanceLock::liveHolderInAnotherProcessIsNeverTakenOver()
{
    QTemporaryDir data;
    const QString path = data.filePath(IQInstanceLock::lockFileName());
    QProcess holder;
    holder.start(QStringLiteral(LUMENCACHE_LOCK_HOLDER), QStringList{data.path()});
    QVERIFY(holder.waitForStarted());
    // Loops until a whole line has arrived. waitForReadyRead(-1) has no timeout and returns false
    // once the process ends, which ends the loop and lets the following comparison fail.
    while (!holder.canReadLine() && holder.waitForReadyRead(-1)) {
    }
    QCOMPARE(holder.readLine(), QByteArray("locked\n"));
    QCOMPARE(fileContent(path), QByteArray::number(holder.processId()) + '\n');

    IQInstanceLock second(data.path());
    QVERIFY(!second.tryLock());
    QVERIFY(second.heldElsewhere());

    // Whatever the file holds, the holder keeps its lock while it runs.
    QFile emptied(path);
    // Opening WriteOnly truncates the file to zero bytes while the holder still runs.
    QVERIFY(emptied.open(QIODevice::WriteOnly));
    emptied.close();
    QVERIFY(!second.tryLock());
    QVERIFY(second.heldElsewhere());

    // Killed as by a crash: the lock dies with it.
    holder.kill();
    QVERIFY(holder.waitForFinished(-1));
    // The object that failed twice succeeds once the holder has died, so a failed tryLock leaves
    // it usable for a later try.
    QVERIFY(second.tryLock());
}

void TestInstanceLock::somethingInTheWayIsNeitherWrittenThroughNorMistakenForACopy_data()
{
    QTest::addColumn<InTheWay>("inTheWay");
    QTest::newRow("symbolic link to a file") << LinkToAFile;
    QTest::newRow("dangling symbolic link") << DanglingLink;
    QTest::newRow("directory") << Directory;
}

// For each thing in the lock file's place, tryLock must fail without reporting another copy. It
// must also not write through a link: a linked file keeps its content and permissions, and a
// dangling link's target is not created.
void TestInstanceLock::somethingInTheWayIsNeitherWrittenThroughNorMistakenForACopy()
{
    QFETCH(InTheWay, inTheWay);
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("data"));
    QVERIFY(QDir().mkpath(data));
    const QString path = data + QLatin1Char('/') + IQInstanceLock::lockFileName();
    const QString target = root.filePath(QStringLiteral("target"));
    const QFileDevice::Permissions targetPermissions =
        ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    switch (inTheWay) {
    case LinkToAFile: {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("someone else's file\n");
        file.close();
        QVERIFY(file.setPermissions(targetPermissions));
        // QFile::link(target, path) makes path a symbolic link that points at target.
        QVERIFY(QFile::link(target, path));
        break;
    }
    case DanglingLink:
        // target has not been created in this case, so the link points at nothing.
        QVERIFY(QFile::link(target, path));
        break;
    case Directory:
        QVERIFY(QDir().mkdir(path));
        break;
    }

    IQInstanceLock lock(data);
    QVERIFY(!lock.tryLock());
    QVERIFY(!lock.heldElsewhere());

    // A failed tryLock must not have opened the link's target for writing. Its text and its
    // group/other read bits are checked unchanged.
    if (inTheWay == LinkToAFile) {
        QCOMPARE(fileContent(target), QByteArray("someone else's file\n"));
        QCOMPARE(QFileInfo(target).permissions() & 0x7777, targetPermissions);
    } else {
        QVERIFY(!QFileInfo::exists(target));
    }
}

// With the lock held, the channel listens on a local socket under the runtime location, closed to
// group and others, with a name that differs per data directory. A second start, run as a separate
// process, sends one show request, and that request raises the minimised window.
void TestInstanceLock::secondStartShowsTheRunningWindow()
{
    QTemporaryDir data;
    IQInstanceLock lock(data.path());
    QVERIFY(lock.tryLock());
    IQInstanceChannel channel(data.path());
    // A socket a crashed copy left behind does not keep the next one from listening.
    {
        // Opening WriteOnly leaves an empty file at the socket's path. The scope closes it again
        // before listen is called.
        QFile stale(channel.serverName());
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    QVERIFY(channel.listen());
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    QVERIFY(channel.serverName().startsWith(runtime + QLatin1Char('/')));
    // Masking with 0x0077 keeps only the group and other bits, and none may be set.
    QCOMPARE(QFileInfo(channel.serverName()).permissions() & 0x0077, QFileDevice::Permissions());
    QTemporaryDir other;
    // A channel built for another directory gets another server name, so copies using different
    // data directories do not answer each other.
    QVERIFY(IQInstanceChannel(other.path()).serverName() != channel.serverName());

    QWidget window;
    window.showMinimized();
    QVERIFY(window.isMinimized());
    // The spy counts requests, while the connection does what the running copy would do on one.
    QSignalSpy requests(&channel, &IQInstanceChannel::showRequested);
    connect(&channel, &IQInstanceChannel::showRequested, &window,
            [&window] { bringToFront(&window); });

    // QSignalSpy needs QProcess::ExitStatus registered as a meta type before it can record
    // finished's arguments.
    qRegisterMetaType<QProcess::ExitStatus>();
    QProcess second;
    // QOverload picks the two-argument finished signal.
    QSignalSpy finished(&second, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
    second.start(QStringLiteral(LUMENCACHE_LOCK_HOLDER),
                 QStringList{QStringLiteral("--second-start"), data.path()});
    // Waits up to 60 seconds with the event loop running. That lets the channel take the helper's
    // request and the slot raise the window before the helper's exit is seen.
    QVERIFY(finished.wait(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(requests.count(), 1);
    QVERIFY(window.isVisible());
    QVERIFY(!window.isMinimized());
}

void TestInstanceLock::secondStartWithoutAnswerTellsTheUser_data()
{
    QTest::addColumn<bool>("staleSocket");
    QTest::newRow("no socket") << false;
    QTest::newRow("socket left by a crash") << true;
}

// Nobody listens in either row: either no file exists at the server name, or an empty one does.
// handOverToRunningCopy must return 1 and tell the user with the IDS_ALREADY_RUNNING text.
void TestInstanceLock::secondStartWithoutAnswerTellsTheUser()
{
    QFETCH(bool, staleSocket);
    QTemporaryDir data;
    if (staleSocket) {
        // Listening, then gone as by a crash: the file stays, nobody answers on it.
        IQInstanceChannel crashed(data.path());
        // Only a file at the channel's server name is created. No channel listens on it.
        QFile stale(crashed.serverName());
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    ModalDriver driver;
    // The driver answers the next message box and keeps its text in lastText, so the box shown
    // inside handOverToRunningCopy does not block the test.
    driver.armMessageBox();
    QCOMPARE(handOverToRunningCopy(data.path()), 1);
    QVERIFY(driver.answered());
    QCOMPARE(driver.lastText, QObject::tr("IDS_ALREADY_RUNNING"));
}

LUMENCACHE_TEST_MAIN(TestInstanceLock)
#include "TestInstanceLock.moc"
