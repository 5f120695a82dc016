// Time of one import of 10,000 photos into the catalogue (insertFiles, one transaction), of
// reading them back (allFiles), and of putting them in two albums and deleting them again
// (addFilesToAlbum, deleteFiles) once without and once with the album links' indexes, in a
// throw-away data directory. Then the interface thread's share of reading the facts of an old
// catalogue of 100,000 photos in the background, batch by batch (IQFactsFill's catalogue calls),
// beside the same fill with batches looked up from the start of the catalogue every time. Last,
// the duplicate check of an import against those 100,000 photos: reading their hashes once
// (IQKnownHashes::load, on the import's thread), then per source the lookup and the claim within
// the import, beside the SHA-256 of a 3 MB source that every source costs anyway.

#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQKnownHashes.h"
#include "storage/IQPhotoFacts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int photoCount = 10000;
constexpr int oldCatalogueCount = 100000;

IQEncryptedFileList makePhotos(int count = photoCount)
{
    IQEncryptedFileList files;
    files.reserve(count);
    const QDateTime modified(QDate(2023, 6, 1), QTime(12, 0));
    for (int i = 0; i < count; ++i) {
        auto file = std::make_shared<IQEncryptedFile>();
        // Names in scrambled order so that the read really sorts.
        file->fileDisplayName =
            QStringLiteral("IMG_%1.jpg").arg((i * 7919) % count, 6, 10, QLatin1Char('0'));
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

struct FillFigures
{
    int batches = 0;
    double meanMs = 0;
    double maxMs = 0;
    double readMs = 0;
    double storeMs = 0;
    bool ok = false;
};

// Reads the facts of every photo as IQFactsFill does, the reading itself left out: the time each
// batch costs the interface thread. withCursor: each batch starts after the last one's photos.
FillFigures fillFacts(IQDatabaseMgr* catalogue, bool withCursor)
{
    FillFigures figures;
    QElapsedTimer timer;
    qint64 totalNs = 0;
    qint64 maxNs = 0;
    qint64 readNs = 0;
    int lastId = 0;
    for (;;) {
        timer.start();
        const IQEncryptedFileList batch = withCursor ? catalogue->filesWithoutFacts(200, lastId)
                                                     : catalogue->filesWithoutFacts(200);
        qint64 ns = timer.nsecsElapsed();
        readNs += ns;
        if (catalogue->lastOperationFailed())
            return figures;
        if (batch.isEmpty())
            break;
        lastId = batch.last()->id;
        for (const auto& photo : batch) {
            photo->facts.read = true;
            photo->facts.sha256 = QByteArray(32, char(photo->id));
            photo->facts.camera = QStringLiteral("Canon EOS 80D");
        }
        timer.start();
        if (!catalogue->setFilesFacts(batch))
            return figures;
        ns += timer.nsecsElapsed();
        totalNs += ns;
        maxNs = std::max(maxNs, ns);
        ++figures.batches;
    }
    figures.meanMs = figures.batches ? double(totalNs) / figures.batches / 1e6 : 0;
    figures.maxMs = double(maxNs) / 1e6;
    if (figures.batches) {
        figures.readMs = double(readNs) / figures.batches / 1e6;
        figures.storeMs = figures.meanMs - figures.readMs;
    }
    figures.ok = figures.batches == (oldCatalogueCount + 199) / 200;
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

    // An older version's catalogue: photos without facts.
    const IQEncryptedFileList old = makePhotos(oldCatalogueCount);
    ok = ok && catalogue->insertFiles(old);
    std::printf("facts of %d photos read in batches of 200, the interface thread's share\n",
                oldCatalogueCount);
    for (bool withCursor : {true, false}) {
        QSqlQuery clear(database);
        ok = ok && clear.exec(QStringLiteral("DELETE FROM photo_facts"));
        const FillFigures figures = fillFacts(catalogue, withCursor);
        std::printf("  %-28s %d batches, %.1f ms per batch (reading %.1f, storing %.1f), at most "
                    "%.1f ms (%s)\n",
                    withCursor ? "after the last batch:" : "from the start every time:",
                    figures.batches, figures.meanMs, figures.readMs, figures.storeMs, figures.maxMs,
                    figures.ok ? "ok" : "FAILED");
        ok = ok && figures.ok;
    }

    // Distinct hashes, as real photos have.
    QSqlQuery hashes(database);
    ok = ok && hashes.exec(QStringLiteral("UPDATE photo_facts SET sha256 = randomblob(32)"));
    QString path;
    int busyTimeoutMs = 0;
    IQKnownHashes::catalogueLocation(&path, &busyTimeoutMs);
    IQKnownHashes known;
    timer.restart();
    const bool loaded = known.load(path, busyTimeoutMs, nullptr);
    const qint64 loadMs = timer.elapsed();
    ok = ok && loaded && known.size() == oldCatalogueCount;

    constexpr int lookups = 100000;
    QList<QByteArray> probes;
    probes.reserve(lookups);
    for (int i = 0; i < lookups; ++i)
        probes << IQPhotoFacts::sha256Of(QByteArray::number(i));
    QMutex mutex;
    QHash<QByteArray, int> claims;
    int found = 0;
    timer.restart();
    for (int i = 0; i < lookups; ++i) {
        found += known.find(probes.at(i)) != IQKnownHashes::Place::None;
        QMutexLocker locker(&mutex);
        claims.insert(probes.at(i), i);
    }
    const double checkUs = double(timer.nsecsElapsed()) / 1e3 / lookups;

    const QByteArray source(3000000, 'x');
    constexpr int hashRounds = 20;
    timer.restart();
    for (int i = 0; i < hashRounds; ++i)
        ok = ok && IQPhotoFacts::sha256Of(source).size() == 32;
    const double hashUs = double(timer.nsecsElapsed()) / 1e3 / hashRounds;
    std::printf("duplicate check against %d photos\n", oldCatalogueCount);
    std::printf("  hashes read once per import: %lld ms (%d hashes, %s)\n",
                static_cast<long long>(loadMs), known.size(), loaded ? "ok" : "FAILED");
    std::printf("  per source: lookup and claim %.2f us (%d found), SHA-256 of 3 MB %.0f us\n",
                checkUs, found, hashUs);
    return ok ? 0 : 1;
}
