// The Photos view's read of the catalogue (IQDatabaseMgr::allFiles: every row with its facts)
// for a library of N photos (10,000 unless given), in an unprotected vault beside a protected
// one. Each kind runs in a child process of its own (a catalogue and a session per process), the
// two kinds in turns, three times each; each child prints the best of seven reads, and the best
// of its kind is compared.
//
//     bench_photo_list [N]

#include "platform/Platform.h"
#include "security/IQVaultKey.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQVaultSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

constexpr int defaultPhotoCount = 10000;
constexpr int turns = 3;
constexpr int reads = 7;

// Catalogues photoCount photos (with facts, as a library read once has them) and prints the
// best of the reads in ms; false when anything fails.
bool measure(int photoCount, bool protectedVault)
{
    if (protectedVault) {
        const std::shared_ptr<IQVaultKey> key = IQVaultKey::generate();
        if (!key)
            return false;
        IQVaultSession::open(key);
    }
    {
        IQEncryptedFileList photos;
        photos.reserve(photoCount);
        const QString photoDir = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO"));
        const QString thumbnailDir = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT"));
        const QDateTime taken(QDate(2019, 1, 1), QTime(8, 0));
        for (int i = 0; i < photoCount; ++i) {
            auto photo = std::make_shared<IQEncryptedFile>();
            const QString name = QUuid::createUuid().toString();
            photo->filePath = photoDir + QLatin1Char('/') + name + QStringLiteral(".TFO");
            photo->fileThumbnail = thumbnailDir + QLatin1Char('/') + name + QStringLiteral(".TFT");
            photo->fileDisplayName = QStringLiteral("IMG_%1.jpg").arg(i, 6, 10, QLatin1Char('0'));
            photo->fileSize = 3000000 + i;
            photo->fileUTI = QStringLiteral("public.jpeg");
            photo->fileModificationDate = taken.addSecs(qint64(i) * 600);
            photo->facts.read = true;
            photo->facts.camera =
                i % 3 ? QStringLiteral("Fujifilm X-T30") : QStringLiteral("Pixel 7");
            photo->facts.dateTaken = taken.addSecs(qint64(i) * 997);
            photo->facts.width = 6240;
            photo->facts.height = 4160;
            photos << photo;
        }
        if (!IQDatabaseMgr::instance()->insertFiles(photos))
            return false;
    }
    double best = std::numeric_limits<double>::max();
    for (int read = 0; read < reads; ++read) {
        QElapsedTimer timer;
        timer.start();
        const IQEncryptedFileList all = IQDatabaseMgr::instance()->allFiles();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
        // Every row read and opened: a name that did not open reads as "?".
        if (all.size() != photoCount || std::any_of(all.begin(), all.end(), [](const auto& photo) {
                return photo->fileDisplayName == QLatin1String("?") || !photo->facts.read;
            }))
            return false;
    }
    std::printf("%.1f\n", best);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // As the program starts.
    settleLocalTimeZone();
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int childAt = arguments.indexOf(QStringLiteral("--child"));
    if (childAt > 0) {
        QTemporaryDir home;
        if (!home.isValid())
            return 1;
        for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            qputenv(variable, QFile::encodeName(home.path()));
        const bool protectedVault = arguments.value(childAt + 1) == QLatin1String("protected");
        return measure(arguments.value(childAt + 2).toInt(), protectedVault) ? 0 : 1;
    }
    const int photoCount = argc > 1 ? std::max(1, std::atoi(argv[1])) : defaultPhotoCount;

    std::printf("Photos view's read of %d photos with their facts (best of %d reads, in %d "
                "processes of each kind taken in turns)\n",
                photoCount, reads, turns);
    double best[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    for (int turn = 0; turn < turns; ++turn) {
        for (int kind = 0; kind < 2; ++kind) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(app.applicationFilePath(),
                        {QStringLiteral("--child"),
                         kind ? QStringLiteral("protected") : QStringLiteral("plain"),
                         QString::number(photoCount)});
            bool ok = false;
            const double ms = child.waitForFinished(-1) &&
                                      child.exitStatus() == QProcess::NormalExit &&
                                      child.exitCode() == 0
                                  ? child.readAllStandardOutput().trimmed().toDouble(&ok)
                                  : 0;
            if (!ok) {
                std::fprintf(stderr, "a read failed\n");
                return 1;
            }
            best[kind] = std::min(best[kind], ms);
        }
    }
    std::printf("  protected vault %8.1f ms   unprotected %8.1f ms   ratio %.2f (target <= 1.2)\n",
                best[1], best[0], best[1] / best[0]);
    return 0;
}
