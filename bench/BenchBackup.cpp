// Backup and restore throughput on a vault of a given size, unprotected and then protected (a
// backup of a protected vault restored into protected vaults), each beside the shell pipeline it
// is held to, measured in the same run on the same files: `tar` of the vault piped through
// `openssl enc -aes-256-ctr -pbkdf2` into a file, then `sync` of that file (a backup is only one
// once it is on the disk), and the reverse, `openssl enc -d | tar -x`, then `sync -f`. openssl's
// command line has no GCM, hence CTR. Our figures include everything a backup does: the
// catalogue snapshot, scrypt (about 0.4 s), the sync and the complete read-back.
//
// Usage: bench_backup [MEGABYTES]   (default 500; LUMENCACHE_BENCH_BACKUP_MB works too, e.g. 2000)
// Everything goes to a temporary directory; the user's own data is never touched.

#include "ProcessMemory.h"

#include "security/IQSecureRecord.h"
#include "security/IQVaultKey.h"
#include "storage/CoreStartup.h"
#include "storage/IQBackupThread.h"
#include "storage/IQCatalogueConnection.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQRestoreThread.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

namespace {

// A camera photo's size; the content is random, as a JPEG's nearly is.
constexpr qint64 photoBytes = 6 * 1000 * 1000 + 123;
constexpr int rounds = 3;
const QString password = QStringLiteral("bench password");

double seconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e9;
}

// CPU seconds the process has used so far, all threads.
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// Runs a shell pipeline; its time in seconds, or -1 when it failed.
double runShell(const QString& script)
{
    QProcess shell;
    shell.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
    if (!shell.waitForFinished(-1) || shell.exitStatus() != QProcess::NormalExit ||
        shell.exitCode() != 0)
        return -1;
    return seconds(timer);
}

QString quoted(const QString& path)
{
    return QLatin1Char('\'') + QString(path).replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

qint64 folderBytes(const QString& path)
{
    qint64 total = 0;
    for (const QFileInfo& info : QDir(path).entryInfoList(QDir::Files))
        total += info.size();
    return total;
}

// The vault of the data folder XDG_DATA_HOME names: count random files of a photo's size,
// imported as the program imports them (in the session's vault kind), catalogued through a
// connection of its own. Its size in bytes, or -1.
qint64 makeVault(const QString& sources, int count)
{
    QDir().mkpath(sources);
    IQCatalogueConnection connection(IQCatalogueConnection::cataloguePath());
    QSqlDatabase& db = connection.database();
    QSqlQuery insert(db);
    if (!connection.open() || !IQDatabaseMgr::createTables(db) || !db.transaction() ||
        !insert.prepare(IQDatabaseMgr::insertFileStatement()))
        return -1;
    QByteArray bytes(int(photoBytes), Qt::Uninitialized);
    for (int i = 0; i < count; ++i) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                              bytes.size() / 4);
        const QString path = sources + QStringLiteral("/photo_%1.raw").arg(i);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return -1;
        file.close();
        auto photo = IQEncryptedFile::create(path);
        QFile::remove(path);
        if (!photo)
            return -1;
        IQDatabaseMgr::bindFile(insert, *photo);
        if (!insert.exec())
            return -1;
        IQVaultJournal::forget({IQVaultJournal::nameOf(photo->filePath)});
    }
    if (!db.commit())
        return -1;
    const QString vault = IQEncryptedFile::vaultPath();
    return folderBytes(vault + QStringLiteral("/TFO")) +
           folderBytes(vault + QStringLiteral("/TFT"));
}

// Backs up the vault of the current data folder and restores it into fresh ones (in the
// session's vault kind), each beside the shell pipeline in the same run; prints the figures
// under label. False when a run failed.
bool measure(const char* label, const QTemporaryDir& sandbox, int count, qint64 vaultBytes)
{
    const QString appData = appDataDirectory();
    const QString backup = sandbox.filePath(QStringLiteral("bench.lcbackup"));
    const QString reference = sandbox.filePath(QStringLiteral("reference.tar.enc"));
    const QString referenceBackup =
        QStringLiteral("tar -cf - -C %1 vault %2 | openssl enc -aes-256-ctr -pbkdf2 -pass "
                       "pass:bench -out %3 && sync %3")
            .arg(quoted(appData), IQDatabaseMgr::fileName(), quoted(reference));
    double ours = std::numeric_limits<double>::max();
    double theirs = std::numeric_limits<double>::max();
    double backupPeak = 0;
    const double residentBefore = statusMegabytes("VmRSS");
    double backupCpu = 0;
    for (int round = 0; round < rounds; ++round) {
        const double shell = runShell(referenceBackup);
        if (shell < 0) {
            std::fprintf(stderr, "the reference pipeline failed\n");
            return false;
        }
        theirs = std::min(theirs, shell);
        resetPeakMemory();
        IQBackupThread worker(backup, password);
        bool failed = false;
        QObject::connect(
            &worker, &IQBackupThread::backupFailed, &worker,
            [&failed](const QString& reason) {
                std::fprintf(stderr, "backup failed: %s\n", qPrintable(reason));
                failed = true;
            },
            Qt::DirectConnection);
        QElapsedTimer timer;
        const double cpuBefore = cpuSeconds();
        timer.start();
        worker.start();
        worker.wait();
        if (failed)
            return false;
        if (seconds(timer) < ours)
            backupCpu = cpuSeconds() - cpuBefore;
        ours = std::min(ours, seconds(timer));
        backupPeak = std::max(backupPeak, statusMegabytes("VmHWM"));
    }
    std::printf(
        "%s backup:  %.2f s (%.2f s of CPU), %.0f MB/s; tar | openssl enc | sync %.2f s, %.0f "
        "MB/s; ratio %.2f (target <= 1.3); file %.1f MB; peak resident %.0f MB (%.0f MB before)\n",
        label, ours, backupCpu, vaultBytes / 1e6 / ours, theirs, vaultBytes / 1e6 / theirs,
        ours / theirs, QFileInfo(backup).size() / 1e6, backupPeak, residentBefore);

    // Restore into fresh data folders: nothing is in the library yet, so every photo is written.
    const QByteArray ownData = qgetenv("XDG_DATA_HOME");
    ours = std::numeric_limits<double>::max();
    theirs = std::numeric_limits<double>::max();
    double restorePeak = 0;
    double restoreCpu = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString target = sandbox.filePath(QStringLiteral("extracted-%1").arg(round));
        QDir().mkpath(target);
        const double shell =
            runShell(QStringLiteral("openssl enc -d -aes-256-ctr -pbkdf2 -pass pass:bench -in %1 "
                                    "| tar -xf - -C %2 && sync -f %2")
                         .arg(quoted(reference), quoted(target)));
        if (shell < 0) {
            std::fprintf(stderr, "the reference pipeline failed\n");
            return false;
        }
        theirs = std::min(theirs, shell);
        QDir(target).removeRecursively();

        const QString restoredData = sandbox.filePath(QStringLiteral("restored-%1").arg(round));
        qputenv("XDG_DATA_HOME", QFile::encodeName(restoredData));
        resetPeakMemory();
        IQRestoreThread worker(backup, password);
        int restored = 0;
        QObject::connect(
            &worker, &IQRestoreThread::restoreFailed, &worker,
            [](const QString& reason) {
                std::fprintf(stderr, "restore failed: %s\n", qPrintable(reason));
            },
            Qt::DirectConnection);
        QObject::connect(
            &worker, &IQRestoreThread::restoreFinished, &worker,
            [&restored](int photos, int) { restored = photos; }, Qt::DirectConnection);
        QElapsedTimer timer;
        const double cpuBefore = cpuSeconds();
        timer.start();
        worker.start();
        worker.wait();
        qputenv("XDG_DATA_HOME", ownData);
        if (restored != count)
            return false;
        if (seconds(timer) < ours)
            restoreCpu = cpuSeconds() - cpuBefore;
        ours = std::min(ours, seconds(timer));
        restorePeak = std::max(restorePeak, statusMegabytes("VmHWM"));
        QDir(restoredData).removeRecursively();
    }
    std::printf("%s restore: %.2f s (%.2f s of CPU), %.0f MB/s; openssl enc -d | tar -x | sync "
                "%.2f s, %.0f MB/s; ratio %.2f (target <= 1.3); peak resident %.0f MB\n",
                label, ours, restoreCpu, vaultBytes / 1e6 / ours, theirs, vaultBytes / 1e6 / theirs,
                ours / theirs, restorePeak);
    QFile::remove(backup);
    QFile::remove(reference);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    qint64 megabytes = 500;
    if (argc > 1)
        megabytes = QString::fromLocal8Bit(argv[1]).toLongLong();
    else if (qEnvironmentVariableIsSet("LUMENCACHE_BENCH_BACKUP_MB"))
        megabytes = qEnvironmentVariableIntValue("LUMENCACHE_BENCH_BACKUP_MB");
    if (megabytes <= 0) {
        std::fprintf(stderr, "usage: %s [MEGABYTES]\n", argv[0]);
        return 2;
    }
    QTemporaryDir sandbox;
    qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.filePath(QStringLiteral("data"))));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerResources();
    registerMetaTypes();

    // The same vault twice: unprotected (the constant-key format), then protected (a session
    // key; files, values and hashes as a protected vault keeps them, restored into protected
    // vaults), each measured beside the pipeline in the same run.
    const int count = int(std::max<qint64>(1, megabytes * 1000 * 1000 / photoBytes));
    const QString sources = sandbox.filePath(QStringLiteral("sources"));
    qint64 vaultBytes = makeVault(sources, count);
    if (vaultBytes < 0)
        return 1;
    std::printf("vault: %d photos, %.1f MB (TFO and TFT files)\n", count, vaultBytes / 1e6);
    if (!measure("unprotected", sandbox, count, vaultBytes))
        return 1;
    QDir(sandbox.filePath(QStringLiteral("data"))).removeRecursively();

    qputenv("XDG_DATA_HOME", QFile::encodeName(sandbox.filePath(QStringLiteral("protected"))));
    IQVaultSession::open(IQVaultKey::generate());
    vaultBytes = makeVault(sources, count);
    if (vaultBytes < 0)
        return 1;
    std::printf("protected vault: %d photos, %.1f MB (TFO and TFT files)\n", count,
                vaultBytes / 1e6);
    const bool measured = measure("protected", sandbox, count, vaultBytes);
    IQVaultSession::close();
    return measured ? 0 : 1;
}
