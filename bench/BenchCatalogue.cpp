// Time of one import of 10,000 photos into the catalogue (insertFiles, one transaction) and of
// reading them back (allFiles), in a throw-away data directory.

#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int photoCount = 10000;

IQEncryptedFileList makePhotos()
{
    IQEncryptedFileList files;
    files.reserve(photoCount);
    const QDateTime modified(QDate(2023, 6, 1), QTime(12, 0));
    for (int i = 0; i < photoCount; ++i) {
        auto file = std::make_shared<IQEncryptedFile>();
        // Names in scrambled order so that the read really sorts.
        file->fileDisplayName =
            QStringLiteral("IMG_%1.jpg").arg((i * 7919) % photoCount, 5, 10, QLatin1Char('0'));
        file->fileModificationDate = modified.addSecs(i);
        file->fileSize = 3000000 + i;
        file->fileUTI = QStringLiteral("jpeg");
        file->filePath = QStringLiteral("/vault/TFO/%1.TFO").arg(file->uuid);
        file->fileThumbnail = QStringLiteral("/vault/TFT/%1.TFT").arg(file->uuid);
        files.append(std::move(file));
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    // Keep the catalogue away from the real data directory.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QCoreApplication app(argc, argv);

    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    const IQEncryptedFileList files = makePhotos();

    QElapsedTimer timer;
    timer.start();
    const bool inserted = catalogue->insertFiles(files);
    const qint64 insertMs = timer.elapsed();

    timer.restart();
    const IQEncryptedFileList back = catalogue->allFiles();
    const qint64 readMs = timer.elapsed();

    std::printf("catalogue with %d photos\n", photoCount);
    std::printf("  insertFiles: %6lld ms (%s)\n", static_cast<long long>(insertMs),
                inserted ? "committed" : "FAILED");
    std::printf("  allFiles:    %6lld ms (%d rows)\n", static_cast<long long>(readMs), back.size());
    return inserted && back.size() == photoCount ? 0 : 1;
}
