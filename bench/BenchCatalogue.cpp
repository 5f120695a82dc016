// Time of one import of 10,000 photos into the catalogue (insertFiles, one transaction), of
// reading them back (allFiles), and of putting them in two albums and deleting them again
// (addFilesToAlbum, deleteFiles) once without and once with the album links' indexes, in a
// throw-away data directory.

#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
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

struct AlbumFigures
{
    qint64 addMs = 0;
    qint64 deleteMs = 0;
    bool ok = false;
};

// Imports the photos anew, puts every one in two albums and deletes them all again.
AlbumFigures addToAlbumsAndDelete(IQDatabaseMgr* catalogue, int round)
{
    AlbumFigures figures;
    const IQEncryptedFileList files = makePhotos();
    const QString first = QStringLiteral("first %1").arg(round);
    const QString second = QStringLiteral("second %1").arg(round);
    if (!catalogue->insertFiles(files) || !catalogue->insertAlbum(first) ||
        !catalogue->insertAlbum(second))
        return figures;
    QElapsedTimer timer;
    timer.start();
    const bool added = catalogue->addFilesToAlbum(files, catalogue->albumByName(first)->id) &&
                       catalogue->addFilesToAlbum(files, catalogue->albumByName(second)->id);
    figures.addMs = timer.elapsed();
    timer.restart();
    const bool deleted = catalogue->deleteFiles(files);
    figures.deleteMs = timer.elapsed();
    figures.ok = added && deleted && catalogue->allFiles().isEmpty();
    return figures;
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
    bool ok = inserted && back.size() == photoCount && catalogue->deleteFiles(back);

    // The same catalogue as an older version left it, without the indexes, then as opened now.
    QSqlDatabase database = QSqlDatabase::database();
    QSqlQuery drop(database);
    ok = ok &&
         drop.exec(QStringLiteral("DROP INDEX IF EXISTS encrypted_album_file_entity_fileId")) &&
         drop.exec(
             QStringLiteral("DROP INDEX IF EXISTS encrypted_album_file_entity_albumId_fileId"));
    const AlbumFigures plain = addToAlbumsAndDelete(catalogue, 1);
    ok = ok && IQDatabaseMgr::createTables(database);
    const AlbumFigures indexed = addToAlbumsAndDelete(catalogue, 2);

    std::printf("every photo in two albums (%d links), then all photos deleted\n", 2 * photoCount);
    for (const auto& [label, figures] :
         {std::make_pair("without indexes", plain), std::make_pair("with indexes", indexed)}) {
        std::printf("  %-16s addFilesToAlbum x2: %6lld ms, deleteFiles: %6lld ms (%s)\n", label,
                    static_cast<long long>(figures.addMs), static_cast<long long>(figures.deleteMs),
                    figures.ok ? "ok" : "FAILED");
        ok = ok && figures.ok;
    }
    return ok ? 0 : 1;
}
