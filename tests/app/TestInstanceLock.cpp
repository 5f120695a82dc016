#include "support/TestMain.h"

#include "app/IQInstanceLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

class TestInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void secondLockFailsWhileTheFirstIsHeld();
    void missingDirectoryIsMadeOwnerOnly();
    void lockOfADeadProcessIsTakenOver();
};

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
    IQInstanceLock after(data.path());
    QVERIFY(after.tryLock());
}

void TestInstanceLock::missingDirectoryIsMadeOwnerOnly()
{
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("share/LumenCache"));
    IQInstanceLock lock(data);
    QVERIFY(lock.tryLock());
    QCOMPARE(QFileInfo(data).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(QFileInfo(data + QLatin1Char('/') + IQInstanceLock::lockFileName()).permissions() &
                 0x7777,
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                 QFileDevice::WriteUser);

    // A file where the directory should be: no lock, and not mistaken for a running copy.
    const QString blocked = root.filePath(QStringLiteral("blocked"));
    QFile file(blocked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    IQInstanceLock impossible(blocked);
    QVERIFY(!impossible.tryLock());
    QVERIFY(!impossible.heldElsewhere());
}

void TestInstanceLock::lockOfADeadProcessIsTakenOver()
{
    // A copy that crashed leaves its lock file behind, naming a process that no longer runs.
    QProcess gone;
    gone.start(QStringLiteral("true"), QStringList());
    QVERIFY(gone.waitForStarted());
    const qint64 deadPid = gone.processId();
    QVERIFY(gone.waitForFinished());

    QTemporaryDir data;
    QFile stale(data.filePath(IQInstanceLock::lockFileName()));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray::number(deadPid) + "\nLumenCache\n" +
                QSysInfo::machineHostName().toUtf8() + '\n');
    stale.close();

    IQInstanceLock lock(data.path());
    QVERIFY(lock.tryLock());
}

LUMENCACHE_TEST_MAIN(TestInstanceLock)
#include "TestInstanceLock.moc"
