#include "storage/IQRestoreThread.h"

#include "platform/Platform.h"
#include "security/IQCipher.h"
#include "storage/IQBackupHeader.h"
#include "storage/IQBackupReader.h"
#include "storage/IQBackupStaging.h"
#include "storage/IQCatalogueConnection.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQPhotoFacts.h"
#include "storage/IQPipelineStage.h"
#include "storage/IQSourceHash.h"
#include "storage/IQVaultJournal.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <limits>
#include <vector>

namespace {

// Rows are read in pages of this many, so no statement stays open while files are written.
constexpr int pageRows = 256;
// A stored thumbnail is a small JPEG; anything far larger is not one.
constexpr qint64 maxThumbnailBytes = 4 * 1024 * 1024;
// The largest source a vault file holds (one in-memory buffer, as IQEncryptedFile reads it).
constexpr qint64 maxSourceBytes = (std::numeric_limits<int>::max() - 64) / 16 * 16;
const char* const dateTakenFormat = "yyyy-MM-ddTHH:mm:ss";

// Seconds as the catalogue stores them: unsigned 32 bits.
qint64 storedSeconds(const QVariant& value)
{
    const qint64 seconds = value.toLongLong();
    return seconds >= 0 && seconds <= 0xFFFFFFFF ? seconds : 0xFFFFFFFF;
}

// The first column of the first row of statement, bound to values; invalid when there is none.
QVariant firstValue(QSqlDatabase& db, const QString& statement, const QVariantList& values,
                    bool* ok)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    *ok = query.prepare(statement);
    for (int i = 0; *ok && i < values.size(); ++i)
        query.bindValue(i, values.at(i));
    *ok = *ok && query.exec();
    if (*ok && query.next())
        return query.value(0);
    *ok = *ok && !query.lastError().isValid();
    return QVariant();
}

} // namespace

struct IQRestoreThread::Photo
{
    int id = 0;
    QString name;
    QString photoName;
    QString thumbnailName;
    qint64 size = 0;
};

// A new file written under a temporary name (PATH.restoring, which the start-up check takes for
// an unfinished write) and given its own name by commit() only; removed when it goes uncommitted.
// Files are not synced one by one: the restore syncs the file system once, before the catalogue
// owns them.
class IQRestoreThread::PendingFile
{
public:
    explicit PendingFile(const QString& path)
        : path(path), file(path + QStringLiteral(".restoring"))
    {
    }
    ~PendingFile()
    {
        if (!committed) {
            file.close();
            QFile::remove(file.fileName());
        }
    }
    PendingFile(const PendingFile&) = delete;
    PendingFile& operator=(const PendingFile&) = delete;

    bool open()
    {
        // NewOnly: nothing that is there already, a link included, is ever written through.
        return file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) &&
               file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    bool write(const char* data, qint64 length)
    {
        // A write cut short by a full disk sets no error; the next one says why.
        while (length > 0) {
            const qint64 written = file.write(data, length);
            if (written <= 0)
                return false;
            data += written;
            length -= written;
        }
        return true;
    }
    bool commit()
    {
        file.close();
        committed = file.error() == QFileDevice::NoError && QFile::rename(file.fileName(), path);
        return committed;
    }
    QString errorString() const { return file.errorString(); }

private:
    QString path;
    QFile file;
    bool committed = false;
};

std::function<void(IQRestoreThread*, int)> IQRestoreThread::beforePhoto;

IQRestoreThread::IQRestoreThread(const QString& source, const QString& password)
    : source(source), password(password)
{
}

IQRestoreThread::~IQRestoreThread() = default;

void IQRestoreThread::run()
{
    Result result = Result::Failed;
    {
        QFile file(source);
        IQBackupReader backup;
        IQPipelineStage stage;
        reader = &backup;
        hashing = &stage;
        if (!QFileInfo(source).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            result = failed(tr("IDS_RESTORE_UNREADABLE").arg(file.errorString()));
        else
            result = restore(file);
        reader = nullptr;
        hashing = nullptr;
    }
    if (result != Result::Done) {
        removeCreated();
        restored = 0;
        alreadyThere = 0;
    }
    for (const QString& path : {stagedCatalogue, workFile}) {
        if (!path.isEmpty())
            QFile::remove(path);
    }
    // A killed merge leaves SQLite's journals beside the working files; they go with them.
    IQBackupStaging::clear();
    if (result == Result::Cancelled)
        emit restoreCancelled();
    emit restoreFinished(restored, alreadyThere);
}

IQRestoreThread::Result IQRestoreThread::failed(const QString& reason)
{
    emit restoreFailed(reason);
    return Result::Failed;
}

IQRestoreThread::Result IQRestoreThread::damaged()
{
    return failed(tr("IDS_RESTORE_DAMAGED"));
}

IQRestoreThread::Result IQRestoreThread::readerFailed()
{
    switch (reader->status()) {
    case IQBackupReader::Status::NotBackup:
        return failed(tr("IDS_RESTORE_NOT_A_BACKUP"));
    case IQBackupReader::Status::Unsupported:
        return failed(tr("IDS_RESTORE_UNSUPPORTED"));
    case IQBackupReader::Status::WrongPassword:
        return failed(tr("IDS_RESTORE_WRONG_PASSWORD"));
    case IQBackupReader::Status::Unreadable:
        return failed(tr("IDS_RESTORE_UNREADABLE").arg(reader->errorString()));
    case IQBackupReader::Status::Ok:
    case IQBackupReader::Status::Damaged:
        break;
    }
    return damaged();
}

IQRestoreThread::Result IQRestoreThread::catalogueFailed(const QSqlDatabase& db)
{
    return failed(tr("IDS_RESTORE_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(db.lastError())));
}

IQRestoreThread::Result IQRestoreThread::catalogueFailed(const QSqlQuery& query)
{
    return failed(
        tr("IDS_RESTORE_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(query.lastError())));
}

IQRestoreThread::Result IQRestoreThread::restore(QFile& file)
{
    // Whatever a killed backup or restore left there goes first.
    IQBackupStaging::clear();
    emit restoreStage(Opening, 0);
    if (!reader->open(&file, password))
        return readerFailed();
    if (isCancelled())
        return Result::Cancelled;
    Result result = readManifest();
    if (result == Result::Done)
        result = stageCatalogue();
    if (result != Result::Done)
        return result;

    IQCatalogueConnection live(IQCatalogueConnection::cataloguePath());
    QSqlDatabase& db = live.database();
    // A fresh data folder (another machine, another account) gets its tables here.
    if (!live.open() || !IQDatabaseMgr::createTables(db))
        return catalogueFailed(db);
    result = attach(db);
    if (result == Result::Done)
        result = checkCatalogue(db);
    if (result == Result::Done)
        result = hashLibrary(db);
    if (result == Result::Done)
        result = readPhotos(db);
    if (result != Result::Done)
        return result;
    // Every entry was where it belonged; the rest of the file must hold too.
    QString name;
    qint64 size = 0;
    if (reader->nextEntry(&name, &size) || reader->status() != IQBackupReader::Status::Ok ||
        !reader->finish())
        return reader->status() == IQBackupReader::Status::Ok ? damaged() : readerFailed();
    if (isCancelled())
        return Result::Cancelled;
    return merge(db);
}

IQRestoreThread::Result IQRestoreThread::readManifest()
{
    QString name;
    qint64 size = 0;
    if (!reader->nextEntry(&name, &size))
        return readerFailed();
    if (name != IQBackupHeader::manifestEntry() || size > IQBackupHeader::maxManifestBytes)
        return damaged();
    QByteArray bytes;
    const char* data = nullptr;
    qint64 length = 0;
    do {
        if (!reader->readData(&data, &length))
            return readerFailed();
        bytes.append(data, int(length));
    } while (length > 0 && bytes.size() <= IQBackupHeader::maxManifestBytes);
    const QJsonObject manifest = QJsonDocument::fromJson(bytes).object();
    photoCount = manifest.value(QStringLiteral("photos")).toInt(-1);
    if (manifest.value(QStringLiteral("format")).toInt() != 1 || photoCount < 0)
        return damaged();
    return Result::Done;
}

IQRestoreThread::Result IQRestoreThread::stageCatalogue()
{
    QString name;
    qint64 size = 0;
    if (!reader->nextEntry(&name, &size))
        return readerFailed();
    if (name != IQBackupHeader::catalogueEntry())
        return damaged();
    stagedCatalogue = IQBackupStaging::newPath(QStringLiteral("restore"));
    workFile = IQBackupStaging::newPath(QStringLiteral("restore-work"));
    if (stagedCatalogue.isEmpty() || workFile.isEmpty())
        return failed(tr("IDS_RESTORE_NO_STAGING"));
    PendingFile file(stagedCatalogue);
    const Result result = writeEntry(file, nullptr);
    if (result == Result::Done && !file.commit())
        return failed(tr("IDS_RESTORE_NO_STAGING"));
    return result;
}

IQRestoreThread::Result IQRestoreThread::attach(QSqlDatabase& db)
{
    // The backup's catalogue is untrusted: its views and triggers may call no function with
    // side effects, and it is only ever read.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA trusted_schema = OFF")))
        return catalogueFailed(query);
    query.prepare(QStringLiteral("ATTACH DATABASE ? AS saved"));
    query.addBindValue(stagedCatalogue);
    if (!query.exec())
        return damaged();
    query.prepare(QStringLiteral("ATTACH DATABASE ? AS work"));
    query.addBindValue(workFile);
    if (!query.exec())
        return failed(tr("IDS_RESTORE_NO_STAGING"));
    // Scratch data, gone with the job: never worth a sync.
    for (const char* pragma :
         {"PRAGMA work.journal_mode = MEMORY", "PRAGMA work.synchronous = OFF"}) {
        if (!query.exec(QLatin1String(pragma)))
            return failed(tr("IDS_RESTORE_NO_STAGING"));
    }
    // The restore's own bookkeeping, beside the copy: which vault name each photo of the backup
    // got (none for a duplicate), its hash, and the library photo it became or already was.
    for (const char* statement :
         {"CREATE TABLE work.restore_map (backupId INTEGER PRIMARY KEY, newName TEXT, "
          "liveId INTEGER, sameAs INTEGER, sha256 BLOB)",
          "CREATE INDEX work.restore_map_sha256 ON restore_map (sha256)",
          "CREATE TABLE work.library_hashes (photoId INTEGER PRIMARY KEY, sha256 BLOB)",
          "CREATE INDEX work.library_hashes_sha256 ON library_hashes (sha256)",
          "CREATE TABLE work.pending (photoId INTEGER PRIMARY KEY, name TEXT, filePath TEXT, "
          "fileSize INTEGER)"}) {
        if (!query.exec(QLatin1String(statement)))
            return failed(tr("IDS_RESTORE_NO_STAGING"));
    }
    return Result::Done;
}

IQRestoreThread::Result IQRestoreThread::checkCatalogue(QSqlDatabase& db)
{
    bool ok = false;
    if (firstValue(db, QStringLiteral("PRAGMA saved.quick_check"), {}, &ok).toString() !=
            QLatin1String("ok") ||
        !ok)
        return damaged();
    // The three tables of the catalogue must be tables; the facts are optional.
    for (const char* table :
         {"encrypted_file_entity", "encrypted_album_entity", "encrypted_album_file_entity"}) {
        if (firstValue(db, QStringLiteral("SELECT type FROM saved.sqlite_master WHERE name = ?"),
                       {QLatin1String(table)}, &ok)
                    .toString() != QLatin1String("table") ||
            !ok)
            return damaged();
    }
    hasFacts = firstValue(db, QStringLiteral("SELECT type FROM saved.sqlite_master WHERE name = ?"),
                          {QStringLiteral("photo_facts")}, &ok)
                   .toString() == QLatin1String("table");
    // Every column that is read later must be there: a catalogue of another layout is refused
    // now, not half-way through the merge.
    QStringList columns{
        QStringLiteral("SELECT id, fileDisplayName, fileModificationDate, fileRating, fileSize, "
                       "fileThumbnail, fileUTI, filePath FROM saved.encrypted_file_entity"),
        QStringLiteral("SELECT id, albumName, albumCreationDate, albumPassword FROM "
                       "saved.encrypted_album_entity"),
        QStringLiteral("SELECT albumId, fileId FROM saved.encrypted_album_file_entity"),
    };
    if (hasFacts) {
        columns << QStringLiteral("SELECT photoId, factsVersion, dateTaken, camera, width, height, "
                                  "sha256, trashedAt FROM saved.photo_facts");
    }
    for (const QString& select : columns) {
        QSqlQuery probe(db);
        if (!probe.prepare(select + QStringLiteral(" LIMIT 0")))
            return damaged();
    }
    // Rows are read into memory one page at a time: no field may be absurdly long, and a size
    // must be one a vault file can hold.
    QStringList checks{
        QStringLiteral(
            "SELECT COUNT(*) FROM saved.encrypted_file_entity WHERE typeof(id) <> 'integer' OR "
            "length(fileDisplayName) > 4096 OR length(fileUTI) > 256 OR length(filePath) > 4096 "
            "OR length(fileThumbnail) > 4096 OR typeof(fileSize) <> 'integer' OR fileSize < 0 "
            "OR fileSize > %1")
            .arg(maxSourceBytes),
        QStringLiteral("SELECT COUNT(*) FROM saved.encrypted_album_entity WHERE typeof(id) <> "
                       "'integer' OR length(albumName) > 4096 OR length(albumPassword) > 4096"),
    };
    if (hasFacts) {
        checks << QStringLiteral(
            "SELECT COUNT(*) FROM saved.photo_facts WHERE length(dateTaken) > 64 OR "
            "length(camera) > 1024 OR length(sha256) > 64");
    }
    for (const QString& check : checks) {
        if (firstValue(db, check, {}, &ok).toLongLong() != 0 || !ok)
            return damaged();
    }
    const qint64 rows =
        firstValue(db, QStringLiteral("SELECT COUNT(*) FROM saved.encrypted_file_entity"), {}, &ok)
            .toLongLong();
    if (!ok || rows != photoCount)
        return damaged();
    return Result::Done;
}

IQRestoreThread::Result IQRestoreThread::hashLibrary(QSqlDatabase& db)
{
    // Listed first, so the catalogue is not held open while the photos are read.
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral(
            "INSERT INTO work.pending SELECT A.id, A.fileDisplayName, A.filePath, A.fileSize FROM "
            "main.encrypted_file_entity A WHERE NOT EXISTS(SELECT photoId FROM main.photo_facts F "
            "WHERE F.photoId = A.id AND F.sha256 IS NOT NULL)")))
        return catalogueFailed(query);
    bool ok = false;
    const int count =
        firstValue(db, QStringLiteral("SELECT COUNT(*) FROM work.pending"), {}, &ok).toInt();
    if (!ok)
        return failed(tr("IDS_RESTORE_NO_STAGING"));
    emit restoreStage(CheckingLibrary, count);
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO work.library_hashes VALUES(?, ?)"));
    int index = 0;
    for (int after = 0;;) {
        struct Pending
        {
            int id;
            QString name;
            QString path;
            qint64 size;
        };
        std::vector<Pending> page;
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.prepare(QStringLiteral("SELECT photoId, name, filePath, fileSize FROM work.pending "
                                    "WHERE photoId > ? ORDER BY photoId LIMIT ?"));
        rows.addBindValue(after);
        rows.addBindValue(pageRows);
        if (!rows.exec())
            return failed(tr("IDS_RESTORE_NO_STAGING"));
        while (rows.next()) {
            page.push_back({rows.value(0).toInt(), rows.value(1).toString(),
                            rows.value(2).toString(), rows.value(3).toLongLong()});
        }
        if (page.empty())
            break;
        for (const Pending& photo : page) {
            if (isCancelled())
                return Result::Cancelled;
            emit restoring(index++, photo.name);
            // A photo whose file is gone or damaged has no hash to match; it stays as it is.
            if (!IQEncryptedFile::isVaultFile(photo.path, QStringLiteral("TFO")))
                continue;
            const QByteArray hash = IQSourceHash::ofVaultFile(photo.path, photo.size);
            if (hash.isEmpty())
                continue;
            insert.bindValue(0, photo.id);
            insert.bindValue(1, hash);
            if (!insert.exec())
                return failed(tr("IDS_RESTORE_NO_STAGING"));
        }
        after = page.back().id;
    }
    return Result::Done;
}

IQRestoreThread::Result IQRestoreThread::readPhotos(QSqlDatabase& db)
{
    emit restoreStage(Restoring, photoCount);
    int index = 0;
    for (int after = std::numeric_limits<int>::min();;) {
        std::vector<Photo> page;
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.prepare(QStringLiteral("SELECT id, fileDisplayName, filePath, fileThumbnail, fileSize "
                                    "FROM saved.encrypted_file_entity WHERE id > ? ORDER BY id "
                                    "LIMIT ?"));
        rows.addBindValue(after);
        rows.addBindValue(pageRows);
        if (!rows.exec())
            return damaged();
        while (rows.next()) {
            Photo photo;
            photo.id = rows.value(0).toInt();
            photo.name = rows.value(1).toString();
            photo.photoName = IQVaultJournal::nameOf(rows.value(2).toString());
            photo.thumbnailName = IQVaultJournal::nameOf(rows.value(3).toString());
            photo.size = rows.value(4).toLongLong();
            page.push_back(std::move(photo));
        }
        if (rows.lastError().isValid())
            return damaged();
        if (page.empty())
            break;
        for (const Photo& photo : page) {
            if (isCancelled())
                return Result::Cancelled;
            if (beforePhoto)
                beforePhoto(this, index);
            emit restoring(index++, photo.name);
            const Result result = readPhoto(db, photo);
            if (result != Result::Done)
                return result;
        }
        after = page.back().id;
    }
    // Every row was read once: a table whose ids repeat would have skipped some.
    return index == photoCount ? Result::Done : damaged();
}

IQRestoreThread::Result IQRestoreThread::readPhoto(QSqlDatabase& db, const Photo& photo)
{
    QString name;
    qint64 size = 0;
    if (!reader->nextEntry(&name, &size))
        return reader->status() == IQBackupReader::Status::Ok ? damaged() : readerFailed();
    // The backup's names are only compared with what its catalogue says, never used as paths.
    if (photo.photoName.isEmpty() || photo.thumbnailName.isEmpty() ||
        name != IQBackupHeader::vaultEntry(QStringLiteral("TFO"), photo.photoName) ||
        size != aesPaddedLength(photo.size))
        return damaged();

    const QUuid uuid = QUuid::createUuid();
    const QString vaultName = uuid.toString();
    // Named in the journal before the files exist: should the program die before the catalogue
    // owns them, the next start removes them.
    if (!IQVaultJournal::add({vaultName}))
        return failed(tr("IDS_RESTORE_VAULT_UNWRITABLE").arg(IQVaultJournal::path()));
    created.append(uuid);
    const QString photoPath = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO")) +
                              QLatin1Char('/') + vaultName + QStringLiteral(".TFO");
    const QString thumbnailPath = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT")) +
                                  QLatin1Char('/') + vaultName + QStringLiteral(".TFT");

    IQSourceHash hash(photo.size);
    // Named only once it is known to be new: a duplicate never appears under a vault name.
    PendingFile photoFile(photoPath);
    Result result = writeEntry(photoFile, &hash);
    if (result != Result::Done)
        return result;
    const QByteArray sha256 = hash.result();
    if (sha256.isEmpty())
        return damaged();

    // The library's own photos first, then those hashed for this restore, then the photos of
    // this backup that came before.
    bool ok = false;
    QVariant liveId = firstValue(
        db,
        QStringLiteral("SELECT F.photoId FROM main.photo_facts F JOIN main.encrypted_file_entity A "
                       "ON A.id = F.photoId WHERE F.sha256 = ? LIMIT 1"),
        {sha256}, &ok);
    if (ok && !liveId.isValid())
        liveId = firstValue(
            db, QStringLiteral("SELECT photoId FROM work.library_hashes WHERE sha256 = ? LIMIT 1"),
            {sha256}, &ok);
    QVariant sameAs;
    if (ok && !liveId.isValid())
        sameAs = firstValue(db,
                            QStringLiteral("SELECT backupId FROM work.restore_map WHERE sha256 = ? "
                                           "AND newName IS NOT NULL LIMIT 1"),
                            {sha256}, &ok);
    if (!ok)
        return catalogueFailed(db);
    const bool duplicate = liveId.isValid() || sameAs.isValid();

    if (!reader->nextEntry(&name, &size))
        return reader->status() == IQBackupReader::Status::Ok ? damaged() : readerFailed();
    if (name != IQBackupHeader::vaultEntry(QStringLiteral("TFT"), photo.thumbnailName) ||
        size > maxThumbnailBytes || size % 16 != 0)
        return damaged();
    if (duplicate) {
        created.removeLast();
        IQVaultJournal::forget({vaultName});
        if (!reader->skipData())
            return readerFailed();
        ++alreadyThere;
    } else {
        if (!photoFile.commit())
            return failed(tr("IDS_RESTORE_VAULT_UNWRITABLE").arg(photoFile.errorString()));
        PendingFile thumbnailFile(thumbnailPath);
        result = writeEntry(thumbnailFile, nullptr);
        if (result != Result::Done)
            return result;
        if (!thumbnailFile.commit())
            return failed(tr("IDS_RESTORE_VAULT_UNWRITABLE").arg(thumbnailFile.errorString()));
        ++restored;
    }

    QSqlQuery map(db);
    map.prepare(QStringLiteral("INSERT INTO work.restore_map VALUES(?, ?, ?, ?, ?)"));
    map.addBindValue(photo.id);
    map.addBindValue(duplicate ? QVariant(QVariant::String) : QVariant(vaultName));
    map.addBindValue(liveId.isValid() ? liveId : QVariant(QVariant::Int));
    map.addBindValue(sameAs.isValid() ? sameAs : QVariant(QVariant::Int));
    map.addBindValue(sha256);
    if (!map.exec())
        return failed(tr("IDS_RESTORE_NO_STAGING"));
    return Result::Done;
}

IQRestoreThread::Result IQRestoreThread::writeEntry(PendingFile& file, IQSourceHash* hash)
{
    if (!file.open())
        return failed(tr("IDS_RESTORE_VAULT_UNWRITABLE").arg(file.errorString()));
    const char* data = nullptr;
    qint64 length = 0;
    do {
        if (isCancelled())
            return Result::Cancelled;
        if (!reader->readData(&data, &length))
            return readerFailed();
        // The block is hashed on the stage while it is written here; it stays valid until the
        // next read, which waits for both.
        if (hash)
            hashing->post([hash, data, length] { hash->addStored(data, length); });
        const bool written = file.write(data, length);
        hashing->wait();
        if (!written)
            return failed(tr("IDS_RESTORE_VAULT_UNWRITABLE").arg(file.errorString()));
    } while (length > 0);
    return Result::Done;
}

IQRestoreThread::Result IQRestoreThread::merge(QSqlDatabase& db)
{
    // The new files reach the disk before any row names them; one sync for all of them.
    if (!created.isEmpty() && !syncFileSystem(IQEncryptedFile::vaultPath()))
        return failed(tr("IDS_RESTORE_VAULT_UNWRITABLE").arg(IQEncryptedFile::vaultPath()));
    // From here on the change is one transaction: it lands whole or not at all.
    if (!db.transaction())
        return catalogueFailed(db);
    Result result = mergePhotos(db);
    if (result == Result::Done)
        result = mergeAlbums(db);
    if (result != Result::Done || !db.commit()) {
        if (result == Result::Done)
            result = catalogueFailed(db);
        db.rollback();
        return result;
    }
    // Rows own the new files now; should this fail, the start-up check finds their rows.
    QStringList names;
    names.reserve(created.size());
    for (const QUuid& uuid : qAsConst(created))
        names.append(uuid.toString());
    IQVaultJournal::forget(names);
    created.clear();
    return Result::Done;
}

IQRestoreThread::Result IQRestoreThread::mergePhotos(QSqlDatabase& db)
{
    QSqlQuery query(db);
    // The hashes worked out for the library's photos are kept: the next restore (or duplicate
    // check) need not read those photos again.
    if (!query.exec(QStringLiteral(
            "INSERT INTO main.photo_facts(photoId, sha256) SELECT photoId, sha256 FROM "
            "work.library_hashes WHERE photoId IN (SELECT id FROM main.encrypted_file_entity) "
            "ON CONFLICT(photoId) DO UPDATE SET sha256 = excluded.sha256 WHERE "
            "photo_facts.sha256 IS NULL")))
        return catalogueFailed(query);

    const QString photoFolder = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO"));
    const QString thumbnailFolder = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT"));
    QSqlQuery insert(db);
    QSqlQuery facts(db);
    QSqlQuery trashed(db);
    QSqlQuery mapped(db);
    if (!insert.prepare(IQDatabaseMgr::insertFileStatement()) ||
        !facts.prepare(IQDatabaseMgr::upsertFactsStatement()) ||
        !trashed.prepare(
            QStringLiteral("UPDATE main.photo_facts SET trashedAt = ? WHERE photoId = ?")) ||
        !mapped.prepare(
            QStringLiteral("UPDATE work.restore_map SET liveId = ? WHERE backupId = ?")))
        return catalogueFailed(db);
    const QString factsColumns =
        hasFacts ? QStringLiteral("F.factsVersion, F.dateTaken, F.camera, F.width, F.height, "
                                  "F.trashedAt")
                 : QStringLiteral("0, NULL, NULL, 0, 0, NULL");
    const QString factsJoin =
        hasFacts ? QStringLiteral(" LEFT JOIN saved.photo_facts F ON F.photoId = B.id") : QString();
    const QString pageStatement =
        QStringLiteral("SELECT M.backupId, M.newName, M.sha256, B.fileDisplayName, "
                       "B.fileModificationDate, B.fileRating, B.fileSize, B.fileUTI, ") +
        factsColumns +
        QStringLiteral(" FROM work.restore_map M JOIN saved.encrypted_file_entity B ON B.id = "
                       "M.backupId") +
        factsJoin +
        QStringLiteral(" WHERE M.newName IS NOT NULL AND M.backupId > ? ORDER BY M.backupId "
                       "LIMIT ?");
    for (qint64 after = std::numeric_limits<int>::min();;) {
        struct Row
        {
            int backupId;
            IQEncryptedFile file;
            QVariant trashedAt;
        };
        std::vector<std::unique_ptr<Row>> page;
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.prepare(pageStatement);
        rows.addBindValue(after);
        rows.addBindValue(pageRows);
        if (!rows.exec())
            return catalogueFailed(rows);
        while (rows.next()) {
            auto row = std::make_unique<Row>();
            row->backupId = rows.value(0).toInt();
            const QString vaultName = rows.value(1).toString();
            IQEncryptedFile& file = row->file;
            file.filePath = photoFolder + QLatin1Char('/') + vaultName + QStringLiteral(".TFO");
            file.fileThumbnail =
                thumbnailFolder + QLatin1Char('/') + vaultName + QStringLiteral(".TFT");
            file.facts.sha256 = rows.value(2).toByteArray();
            file.fileDisplayName = rows.value(3).toString();
            file.fileModificationDate =
                QDateTime::fromSecsSinceEpoch(storedSeconds(rows.value(4)), Qt::LocalTime);
            file.fileRating = rows.value(5).toInt();
            file.fileSize = rows.value(6).toLongLong();
            file.fileUTI = rows.value(7).toString();
            // Facts of an older reading are read again by this version, as the library's are.
            file.facts.read = rows.value(8).toInt() >= IQPhotoFacts::currentVersion;
            if (file.facts.read) {
                file.facts.dateTaken =
                    QDateTime::fromString(rows.value(9).toString(), QLatin1String(dateTakenFormat));
                file.facts.camera = rows.value(10).toString();
                file.facts.width = qMax(0, rows.value(11).toInt());
                file.facts.height = qMax(0, rows.value(12).toInt());
            }
            if (!rows.isNull(13))
                row->trashedAt = rows.value(13).toLongLong();
            page.push_back(std::move(row));
        }
        if (rows.lastError().isValid())
            return catalogueFailed(rows);
        rows.finish();
        if (page.empty())
            break;
        for (const auto& row : page) {
            IQDatabaseMgr::bindFile(insert, row->file);
            if (!insert.exec())
                return catalogueFailed(insert);
            const int id = insert.lastInsertId().toInt();
            IQDatabaseMgr::bindFacts(facts, id, IQVaultJournal::nameOf(row->file.filePath),
                                     row->file.facts);
            mapped.bindValue(0, id);
            mapped.bindValue(1, row->backupId);
            if (!facts.exec())
                return catalogueFailed(facts);
            if (!mapped.exec())
                return catalogueFailed(mapped);
            if (row->trashedAt.isValid()) {
                trashed.bindValue(0, row->trashedAt);
                trashed.bindValue(1, id);
                if (!trashed.exec())
                    return catalogueFailed(trashed);
            }
        }
        after = page.back()->backupId;
    }

    // A photo met twice in the backup becomes what its first copy became; the backup's
    // favorites are favorites afterwards, those the library had already included.
    for (const char* statement :
         {"UPDATE work.restore_map SET liveId = (SELECT T.liveId FROM work.restore_map T WHERE "
          "T.backupId = restore_map.sameAs) WHERE sameAs IS NOT NULL",
          "UPDATE main.encrypted_file_entity SET fileRating = 1 WHERE fileRating <> 1 AND id IN "
          "(SELECT M.liveId FROM work.restore_map M JOIN saved.encrypted_file_entity B ON B.id = "
          "M.backupId WHERE M.newName IS NULL AND B.fileRating = 1)"}) {
        if (!query.exec(QLatin1String(statement)))
            return catalogueFailed(query);
    }
    return Result::Done;
}

IQRestoreThread::Result IQRestoreThread::mergeAlbums(QSqlDatabase& db)
{
    QSqlQuery find(db);
    QSqlQuery insert(db);
    QSqlQuery link(db);
    if (!find.prepare(IQDatabaseMgr::albumByNameStatement()) ||
        !insert.prepare(IQDatabaseMgr::insertAlbumStatement()) ||
        !link.prepare(QStringLiteral(
            "INSERT INTO main.encrypted_album_file_entity(albumId, fileId) SELECT DISTINCT ?, "
            "M.liveId FROM saved.encrypted_album_file_entity L JOIN work.restore_map M ON "
            "M.backupId = L.fileId WHERE L.albumId = ? AND M.liveId IS NOT NULL AND NOT EXISTS("
            "SELECT E.id FROM main.encrypted_album_file_entity E WHERE E.albumId = ? AND "
            "E.fileId = M.liveId)")))
        return catalogueFailed(db);
    for (qint64 after = std::numeric_limits<qint64>::min();;) {
        struct Album
        {
            qint64 id;
            QString name;
            qint64 created;
        };
        std::vector<Album> page;
        QSqlQuery rows(db);
        rows.setForwardOnly(true);
        rows.prepare(QStringLiteral("SELECT id, albumName, albumCreationDate FROM "
                                    "saved.encrypted_album_entity WHERE id > ? ORDER BY id "
                                    "LIMIT ?"));
        rows.addBindValue(after);
        rows.addBindValue(pageRows);
        if (!rows.exec())
            return catalogueFailed(rows);
        while (rows.next()) {
            page.push_back({rows.value(0).toLongLong(), rows.value(1).toString(),
                            storedSeconds(rows.value(2))});
        }
        if (rows.lastError().isValid())
            return catalogueFailed(rows);
        rows.finish();
        if (page.empty())
            break;
        for (const Album& album : page) {
            // Merged by name: the library's album of that name takes the photos.
            find.bindValue(0, album.name);
            if (!find.exec())
                return catalogueFailed(find);
            QVariant albumId;
            if (find.next())
                albumId = find.value(QStringLiteral("id"));
            find.finish();
            if (!albumId.isValid()) {
                insert.bindValue(0, album.name);
                insert.bindValue(1, album.created);
                insert.bindValue(2, QStringLiteral(""));
                if (!insert.exec())
                    return catalogueFailed(insert);
                albumId = insert.lastInsertId();
            }
            link.bindValue(0, albumId);
            link.bindValue(1, album.id);
            link.bindValue(2, albumId);
            if (!link.exec())
                return catalogueFailed(link);
        }
        after = page.back().id;
    }
    return Result::Done;
}

void IQRestoreThread::removeCreated()
{
    QStringList names;
    for (const QUuid& uuid : qAsConst(created)) {
        const QString name = uuid.toString();
        bool gone = true;
        for (const char* kind : {"TFO", "TFT"}) {
            const QString path = IQEncryptedFile::vaultPath() + QLatin1Char('/') +
                                 QLatin1String(kind) + QLatin1Char('/') + name + QLatin1Char('.') +
                                 QLatin1String(kind);
            if (QFileInfo::exists(path) && !QFile::remove(path))
                gone = false;
        }
        // A file that stays is still named in the journal, so the next start removes it.
        if (gone)
            names.append(name);
    }
    IQVaultJournal::forget(names);
    created.clear();
}
