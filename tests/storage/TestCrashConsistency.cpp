/*
 * Repeatedly kills a helper process in the middle of imports and deletions, runs IQVaultCheck
 * after each kill, and then uses inspect to count every way the data directory is broken. It
 * checks catalogue integrity, rows whose files are missing or don't decrypt, vault files that no
 * row names, stray temporary files and a leftover journal. Figures keeps adding up across all
 * kills, and the final checks require every failure count to be zero with at least one row seen.
 */
#include "support/TestMain.h"

#include "VaultFixtures.h"

#include "security/IQCipher.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQImageDecoding.h"
#include "storage/IQVaultCheck.h"
#include "storage/IQVaultJournal.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace fixtures;

// A helper process imports and deletes photos as the library does and is killed with SIGKILL at
// random moments; after each kill the start-up check runs, then the vault must hold exactly what
// the catalogue says. LUMENCACHE_CRASH_KILLS sets the number of kills (scripts/crash-loop runs
// hundreds), LUMENCACHE_CRASH_SEED repeats a run.

namespace {

// Totals over all kills. kills, rounds, rows and removedByCheck are only reported; every other
// counter must end at zero.
struct Figures
{
    int kills = 0;
    int rounds = 0;
    int rows = 0;
    int removedByCheck = 0;
    int recoveredByCheck = 0;
    int rowsWithMissingFiles = 0;
    int rowsNotDecrypting = 0;
    int orphans = 0;
    int temporaryFiles = 0;
    int integrityFailures = 0;
};

// Counts what breaks the vault's promises, as the program would find the data directory.
void inspect(Figures& figures)
{
    const QString data = dataDirectory();
    QSet<QString> named;
    {
        // A connection of its own name keeps this check apart from any other connection in the
        // process. Keeping db inside the block means no QSqlDatabase for "look" is still alive
        // when removeDatabase runs.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
        db.setDatabaseName(data + QLatin1Char('/') + IQDatabaseMgr::fileName());
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(QStringLiteral("PRAGMA integrity_check"));
            // integrity_check returns the single row "ok" when the database is sound.
            if (!query.next() || query.value(0).toString() != QLatin1String("ok"))
                ++figures.integrityFailures;
            query.exec(QStringLiteral(
                "SELECT fileSize, filePath, fileThumbnail FROM encrypted_file_entity"));
            while (query.next()) {
                ++figures.rows;
                const qint64 size = query.value(0).toLongLong();
                const QString photo = query.value(1).toString();
                const QString thumbnail = query.value(2).toString();
                // Both names are collected before the existence check, so a file belonging to a
                // broken row is not also counted as an orphan.
                named << QFileInfo(photo).fileName() << QFileInfo(thumbnail).fileName();
                if (!QFileInfo(photo).isFile() || !QFileInfo(thumbnail).isFile()) {
                    ++figures.rowsWithMissingFiles;
                    // A row with a missing file is counted once and is not tried for decryption.
                    continue;
                }
                bool photoOk = false;
                bool thumbnailOk = false;
                const QByteArray bytes = IQEncryptedFile::decryptFile(photo, &photoOk);
                const QByteArray small = IQEncryptedFile::decryptFile(thumbnail, &thumbnailOk);
                // The photo must decrypt to the AES-padded length of its recorded size, and the
                // thumbnail must decrypt and read as a JPEG.
                if (!photoOk || bytes.size() != aesPaddedLength(size) || !thumbnailOk ||
                    readJpegImage(small).isNull())
                    ++figures.rowsNotDecrypting;
            }
        } else {
            ++figures.integrityFailures;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("look"));

    // A name that IQVaultJournal::nameOf rejects counts as a temporary file; an accepted name that
    // no row uses counts as an orphan.
    for (const char* kind : {"TFO", "TFT"}) {
        const QDir folder(data + QStringLiteral("/vault/") + QLatin1String(kind));
        for (const QString& fileName :
             folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (IQVaultJournal::nameOf(fileName).isEmpty()) {
                ++figures.temporaryFiles;
                qInfo("left in the vault: %s", qPrintable(fileName));
            } else if (!named.contains(fileName)) {
                ++figures.orphans;
                qInfo("orphan: %s", qPrintable(fileName));
            }
        }
    }
    // The check has already run, so a journal still on disk was left behind.
    if (QFileInfo::exists(IQVaultJournal::path())) {
        ++figures.temporaryFiles;
        qInfo("journal left: %s", qPrintable(IQVaultJournal::names().join(QLatin1Char(' '))));
    }
}

} // namespace

class TestCrashConsistency : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void killedAtRandomMomentsLosesNothingAndLeavesNothing();

private:
    QTemporaryDir sources;
};

void TestCrashConsistency::initTestCase()
{
    QVERIFY(sources.isValid());
    // Camera-like pictures of a few hundred kilobytes: noise keeps JPEG from shrinking them.
    QRandomGenerator random(7);
    // Ten pictures, 1200 to 1560 pixels wide and 900 high.
    for (int i = 0; i < 10; ++i) {
        QImage picture(1200 + 40 * i, 900, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                line[x] = 0xff000000u | (random.generate() & 0x3f3f3fu) | quint32(x * 180 / 1200);
        }
        QVERIFY(writeFile(sources.filePath(QStringLiteral("photo-%1.jpg").arg(i)),
                          encode(picture, "jpeg", 90)));
    }
}

void TestCrashConsistency::killedAtRandomMomentsLosesNothingAndLeavesNothing()
{
    // 15 kills unless the environment sets another number.
    const int kills = qEnvironmentVariableIsSet("LUMENCACHE_CRASH_KILLS")
                          ? qEnvironmentVariableIntValue("LUMENCACHE_CRASH_KILLS")
                          : 15;
    const quint32 seed = qEnvironmentVariableIsSet("LUMENCACHE_CRASH_SEED")
                             ? quint32(qEnvironmentVariableIntValue("LUMENCACHE_CRASH_SEED"))
                             : QRandomGenerator::global()->generate();
    // The seed is logged so that a failing run can be repeated through LUMENCACHE_CRASH_SEED.
    qInfo("seed %u", seed);
    QRandomGenerator random(seed);

    Figures figures;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess helper;
        helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        helper.start(QStringLiteral(LUMENCACHE_CRASH_HELPER),
                     {sources.path(), QCoreApplication::applicationName()});
        QVERIFY(helper.waitForStarted());
        // The moment of the kill: anywhere in the first few rounds, start-up included.
        helper.waitForFinished(int(random.bounded(20, 1500)));
        // A helper that had already exited would not be killed at the chosen moment.
        QCOMPARE(helper.state(), QProcess::Running);
        helper.kill();
        QVERIFY(helper.waitForFinished(-1));
        // The helper prints "round" once for each round it completes.
        figures.rounds += helper.readAllStandardOutput().count("round");
        ++figures.kills;

        const IQVaultCheck::Report report = IQVaultCheck::run();
        // A skipped check would leave the vault unrepaired, so it fails the test and shows the
        // problems.
        QVERIFY2(!report.skipped, qPrintable(report.problems.join(QLatin1Char('\n'))));
        figures.removedByCheck += report.removed + report.temporaryRemoved;
        figures.recoveredByCheck += report.recovered;
        inspect(figures);
    }

    qInfo("kills %d, import rounds completed %d, rows checked %d", figures.kills, figures.rounds,
          figures.rows);
    qInfo("files of interrupted imports and deletions removed by the check %d, photos recovered "
          "%d",
          figures.removedByCheck, figures.recoveredByCheck);
    qInfo("rows pointing at missing files %d, rows not decrypting to their size %d, orphans %d, "
          "temporary files left %d, integrity failures %d",
          figures.rowsWithMissingFiles, figures.rowsNotDecrypting, figures.orphans,
          figures.temporaryFiles, figures.integrityFailures);
    QCOMPARE(figures.rowsWithMissingFiles, 0);
    QCOMPARE(figures.rowsNotDecrypting, 0);
    QCOMPARE(figures.orphans, 0);
    QCOMPARE(figures.temporaryFiles, 0);
    QCOMPARE(figures.integrityFailures, 0);
    // Every file without a row was one the journal accounted for.
    QCOMPARE(figures.recoveredByCheck, 0);
    // Without any rows, all the zero counts would prove nothing about interrupted imports.
    QVERIFY(figures.rows > 0);
}

LUMENCACHE_TEST_MAIN(TestCrashConsistency)
#include "TestCrashConsistency.moc"
