// Time and memory of the start-up vault check on a large library (100,000 photos by default, or
// the count given as the first argument), beside what reading the same catalogue costs anyway:
// SQLite's own integrity check and the Photos view's read of every row. Runs in a throw-away data
// directory with tiny stand-ins for the vault files (the check reads sizes, not contents).

#include "security/IQCipher.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQVaultCheck.h"

#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdio>

// Times the check after a fixed order of steps: build the catalogue and vault files, measure the
// check, then time the two reference reads on the same database.
int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Set before the application and the catalogue exist, so the catalogue and the vault files are
    // created inside the temporary directory.
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QCoreApplication app(argc, argv);
    // A first argument that is not a number reads as 0, which leaves the catalogue empty.
    const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 100000;

    std::printf("preparing %d photos...\n", count);
    std::fflush(stdout);
    const QString tfo = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO"));
    const QString tft = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT"));
    IQEncryptedFileList photos;
    photos.reserve(count);
    const QByteArray block(16, 'c');
    for (int i = 0; i < count; ++i) {
        auto photo = std::make_shared<IQEncryptedFile>();
        const QString name = QUuid::createUuid().toString();
        // The index is padded to six digits, so photo 42 is named IMG_000042.jpg.
        photo->fileDisplayName = QStringLiteral("IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
        photo->fileModificationDate = QDateTime::currentDateTime();
        photo->fileSize = 10;
        photo->fileUTI = QStringLiteral("jpeg");
        photo->filePath = tfo + QLatin1Char('/') + name + QStringLiteral(".TFO");
        photo->fileThumbnail = tft + QLatin1Char('/') + name + QStringLiteral(".TFT");
        for (const QString& path : {photo->filePath, photo->fileThumbnail}) {
            QFile file(path);
            // If any vault file cannot be written in full, the run ends with 1 before anything is
            // timed.
            if (!file.open(QIODevice::WriteOnly) || file.write(block) != block.size())
                return 1;
        }
        photos.append(std::move(photo));
    }
    if (!IQDatabaseMgr::instance()->insertFiles(photos))
        return 1;
    // The list is no longer needed once inserted, so it is not held while the check runs and is
    // measured.
    photos.clear();

    QElapsedTimer timer;
    const double before = statusMegabytes("VmRSS");
    // The peak is reset after the resident baseline is read, so the check's figure is its own
    // growth: a baseline of 80 MB and a high-water mark of 95 MB give 15 MB.
    resetPeakMemory();
    timer.start();
    const IQVaultCheck::Report report = IQVaultCheck::run();
    const qint64 checkMs = timer.elapsed();
    const double checkPeak = statusMegabytes("VmHWM") - before;
    // A skipped check, or any damaged or recovered row, means the catalogue is not as prepared, so
    // the run ends with 1 and prints nothing.
    if (report.skipped || report.damagedRows != 0 || report.recovered != 0)
        return 1;

    timer.restart();
    {
        QSqlQuery query(QSqlDatabase::database());
        query.exec(QStringLiteral("PRAGMA integrity_check"));
        query.next();
    }
    const qint64 integrityMs = timer.elapsed();
    timer.restart();
    const qint64 rows = IQDatabaseMgr::instance()->allFiles().size();
    const qint64 readMs = timer.elapsed();

    std::printf("start-up check of %d photos: %lld ms, %.1f MB above the resident %.1f MB\n", count,
                static_cast<long long>(checkMs), checkPeak, before);
    std::printf("reference, same catalogue: PRAGMA integrity_check %lld ms; Photos view read of "
                "%lld rows %lld ms (sum %lld ms)\n",
                static_cast<long long>(integrityMs), static_cast<long long>(rows),
                static_cast<long long>(readMs), static_cast<long long>(integrityMs + readMs));
    return 0;
}
