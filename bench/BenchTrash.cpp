// What the Trash costs in a large library (100,000 photos by default, or the count given as the
// first argument; every photo with its facts, as the background read leaves them), each figure
// beside a reference measured in the same run on the same catalogue:
// - moving 1,000 photos to the Trash and back, beside marking the same photos as favorites;
// - leaving the Trash's photos out of the Photos view, beside the read of every row;
// - reading a Trash of 1,000 photos and counting it, beside reading an album of 1,000 photos;
// - the album counts without the Trash's photos, beside the same counts over every photo;
// - removing 1,000 photos kept too long at start (read and deleteFiles, vault files included),
//   beside deleting 1,000 photos from outside the Trash.
// Runs in a throw-away data directory with tiny stand-ins for the vault files.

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
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int batch = 1000;

// Milliseconds that work and reference take, each the best of five runs, taken in turns so that
// a machine busy with other work weighs on both alike (each setup, when given, runs before).
struct Pair
{
    double work = 1e12;
    double reference = 1e12;
};

Pair bestOf(const std::function<bool()>& work, const std::function<bool()>& reference, bool* ok,
            const std::function<void()>& workSetup = nullptr,
            const std::function<void()>& referenceSetup = nullptr)
{
    Pair best;
    for (int round = 0; round < 5; ++round) {
        for (double* figure : {&best.work, &best.reference}) {
            const auto& setup = figure == &best.work ? workSetup : referenceSetup;
            if (setup)
                setup();
            QElapsedTimer timer;
            timer.start();
            const bool done = figure == &best.work ? work() : reference();
            *figure = std::min(*figure, timer.nsecsElapsed() / 1e6);
            *ok = *ok && done;
        }
    }
    return best;
}

void print(const char* what, double ms, const char* reference, double referenceMs)
{
    std::printf("  %-44s %8.1f ms   %-36s %8.1f ms   (%.2f x)\n", what, ms, reference, referenceMs,
                referenceMs > 0 ? ms / referenceMs : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QCoreApplication app(argc, argv);
    const int count = std::max(4 * batch, argc > 1 ? QByteArray(argv[1]).toInt() : 100000);
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();

    std::printf("preparing %d photos...\n", count);
    std::fflush(stdout);
    const QString tfo = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO"));
    const QString tft = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT"));
    IQEncryptedFileList photos;
    photos.reserve(count);
    const QDateTime modified(QDate(2023, 6, 1), QTime(12, 0));
    for (int i = 0; i < count; ++i) {
        auto photo = std::make_shared<IQEncryptedFile>();
        const QString name = QUuid::createUuid().toString();
        photo->fileDisplayName =
            QStringLiteral("IMG_%1.jpg").arg((i * 7919) % count, 6, 10, QLatin1Char('0'));
        photo->fileModificationDate = modified.addSecs(i);
        photo->fileSize = 3000000 + i;
        photo->fileUTI = QStringLiteral("jpeg");
        photo->filePath = tfo + QLatin1Char('/') + name + QStringLiteral(".TFO");
        photo->fileThumbnail = tft + QLatin1Char('/') + name + QStringLiteral(".TFT");
        photo->facts.read = true;
        photo->facts.camera = QStringLiteral("Camera %1").arg(i % 7);
        photo->facts.dateTaken = modified.addSecs(-i);
        photo->facts.width = 4000;
        photo->facts.height = 3000;
        photos.append(std::move(photo));
    }
    if (!catalogue->insertFiles(photos) || !catalogue->insertAlbum(QStringLiteral("Album")))
        return 1;
    const int album = catalogue->albumByName(QStringLiteral("Album"))->id;
    // One album of the same size as the Trash, and every photo in one of ten albums besides.
    const IQEncryptedFileList trashed = photos.mid(0, batch);
    const IQEncryptedFileList albumPhotos = photos.mid(batch, batch);
    bool ok = catalogue->addFilesToAlbum(albumPhotos, album);
    for (int i = 0; i < 10 && ok; ++i) {
        const QString name = QStringLiteral("Album %1").arg(i);
        ok = catalogue->insertAlbum(name) &&
             catalogue->addFilesToAlbum(photos.mid(i * count / 10, count / 10),
                                        catalogue->albumByName(name)->id);
    }
    const QDateTime now = QDateTime::currentDateTime();
    std::printf("library of %d photos, %d of them in the Trash\n", count, batch);

    // Moving to the Trash and back.
    const auto unrated = [&] { catalogue->setFilesRating(trashed, 0); };
    const auto rated = [&] { catalogue->setFilesRating(trashed, 1); };
    Pair figures = bestOf([&] { return catalogue->setFilesTrashed(trashed, now); },
                          [&] { return catalogue->setFilesRating(trashed, 1); }, &ok,
                          [&] { catalogue->setFilesTrashed(trashed, QDateTime()); }, unrated);
    print("setFilesTrashed, 1,000 photos", figures.work, "setFilesRating, same photos",
          figures.reference);
    figures = bestOf([&] { return catalogue->setFilesTrashed(trashed, QDateTime()); },
                     [&] { return catalogue->setFilesRating(trashed, 0); }, &ok,
                     [&] { catalogue->setFilesTrashed(trashed, now); }, rated);
    print("setFilesTrashed (restore), 1,000 photos", figures.work, "setFilesRating, same photos",
          figures.reference);
    ok = ok && catalogue->setFilesTrashed(trashed, now);

    // The Photos view: its read is the catalogue's as before; the Trash costs one pass over the
    // photos read, leaving out those marked.
    const IQEncryptedFileList all = catalogue->allFiles();
    figures = bestOf(
        [&] {
            IQEncryptedFileList shown;
            shown.reserve(all.size());
            for (const auto& photo : qAsConst(all)) {
                if (!photo->trashedAt.isValid())
                    shown.append(photo);
            }
            return shown.size() == count - batch;
        },
        [&] { return catalogue->allFiles().size() == count; }, &ok);
    print("leaving the Trash out of every photo", figures.work, "allFiles", figures.reference);

    // The Trash view and its count, beside an album of the same size.
    figures = bestOf([&] { return catalogue->trashedFiles().size() == batch; },
                     [&] { return catalogue->albumFiles(album).size() == batch; }, &ok);
    print("trashedFiles, 1,000 photos", figures.work, "albumFiles, 1,000 photos",
          figures.reference);
    figures = bestOf([&] { return catalogue->trashedFileCount() == batch; },
                     [&] { return catalogue->albumFiles(album).size() == batch; }, &ok);
    print("trashedFileCount", figures.work, "albumFiles, 1,000 photos", figures.reference);

    // Album counts with and without the Trash's photos.
    figures = bestOf(
        [&] { return catalogue->albumPhotoCounts().size() == 11; },
        [&] {
            QSqlQuery query(QSqlDatabase::database());
            int albums = 0;
            if (query.exec(QStringLiteral(
                    "SELECT B.albumId, COUNT(*) FROM encrypted_album_file_entity B INNER JOIN "
                    "encrypted_file_entity A ON A.id = B.fileId GROUP BY B.albumId")))
                while (query.next())
                    ++albums;
            return albums == 11;
        },
        &ok);
    print("albumPhotoCounts without the Trash", figures.work, "the same over every photo",
          figures.reference);

    // Removal at start: 1,000 photos kept 31 days, beside 1,000 deleted from outside the Trash.
    // Both have real (tiny) vault files to remove.
    auto writeVaultFiles = [&](const IQEncryptedFileList& list) {
        for (const auto& photo : list) {
            for (const QString& path : {photo->filePath, photo->fileThumbnail}) {
                QFile file(path);
                if (!file.open(QIODevice::WriteOnly) || file.write("0123456789abcdef") != 16)
                    return false;
            }
        }
        return true;
    };
    const IQEncryptedFileList expired = photos.mid(2 * batch, batch);
    const IQEncryptedFileList plain = photos.mid(3 * batch, batch);
    ok = ok && writeVaultFiles(expired) && writeVaultFiles(plain) &&
         catalogue->setFilesTrashed(expired, now.addDays(-31));
    QElapsedTimer timer;
    timer.start();
    const IQEncryptedFileList old = catalogue->trashedFiles(now.addDays(-30));
    ok = ok && old.size() == batch && catalogue->deleteFiles(old) &&
         catalogue->lastDamagedFiles().isEmpty();
    const double expiryMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    ok = ok && catalogue->deleteFiles(plain) && catalogue->lastDamagedFiles().isEmpty();
    const double deleteMs = timer.nsecsElapsed() / 1e6;
    print("removal of 1,000 photos kept too long", expiryMs, "deleteFiles, 1,000 photos", deleteMs);
    ok = ok && catalogue->trashedFileCount() == batch;

    std::printf("%s\n", ok ? "ok" : "FAILED");
    return ok ? 0 : 1;
}
