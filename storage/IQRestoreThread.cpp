#include "storage/IQRestoreThread.h"

#include "platform/Platform.h"
#include "security/IQCipher.h"
#include "security/IQVaultKey.h"
#include "security/IQVaultKeyFile.h"
#include "storage/IQBackupHeader.h"
#include "storage/IQBackupReader.h"
#include "storage/IQBackupStaging.h"
#include "storage/IQCatalogueConnection.h"
#include "storage/IQCatalogueSeal.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQPhotoFacts.h"
#include "storage/IQPipelineStage.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQSourceHash.h"
#include "storage/IQStagingVfs.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstring>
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

// Content is re-encrypted for this vault in pieces of this many bytes.
constexpr int pieceBytes = 1 << 20;

// Seconds as the catalogue stores them: unsigned 32 bits.
qint64 storedSeconds(qint64 seconds)
{
    return seconds >= 0 && seconds <= 0xFFFFFFFF ? seconds : 0xFFFFFFFF;
}

// An SQL condition: column is longer than bound characters, allowing for the longer form of a
// value sealed under a vault key ("lc1:" or "lc2:" and base64 of nonce, padded UTF-8 and tag).
QString tooLong(const char* column, int bound)
{
    return QStringLiteral("(length(%1) > %2 AND NOT (substr(%1, 1, 4) IN ('lc1:', 'lc2:') AND "
                          "length(%1) <= %3))")
        .arg(QLatin1String(column))
        .arg(bound)
        .arg(bound * 6 + 128);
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
    QIODevice& device() { return file; }

private:
    QString path;
    QFile file;
    bool committed = false;
};

// The current entry of the backup, read once: as pieces handed out in place, or as a sequential
// device for IQProtectedFile::decrypt. Its first bytes can be looked at first (the file's format)
// and are handed out again. What stopped a read (a cancel, the backup itself) is kept for the
// caller to report.
class IQRestoreThread::EntryDevice : public QIODevice
{
public:
    enum class Stop
    {
        None,
        Cancelled,
        BackupFailed,
    };

    EntryDevice(IQRestoreThread& job, qint64 entryBytes) : entryBytes(entryBytes), job(job)
    {
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

    // The entry's format by its first bytes; Unreadable when they could not be read.
    IQProtectedFile::Format format()
    {
        constexpr int leading = 8;
        while (held.size() < leading && !ended) {
            if (!fetch())
                return IQProtectedFile::Format::Unreadable;
            const qint64 take = std::min<qint64>(leading - held.size(), pieceLeft);
            held.append(piece, int(take));
            piece += take;
            pieceLeft -= take;
        }
        return IQProtectedFile::formatOf(held);
    }
    // The next piece, valid until the next call; length 0 at the entry's end.
    bool nextPiece(const char** data, qint64* length)
    {
        if (heldAt < held.size()) {
            *data = held.constData() + heldAt;
            *length = held.size() - heldAt;
            heldAt = held.size();
            return true;
        }
        if (!fetch())
            return false;
        *data = piece;
        *length = pieceLeft;
        piece += pieceLeft;
        pieceLeft = 0;
        return true;
    }
    // The entry's size, as the archive gives it.
    const qint64 entryBytes;
    Stop stop = Stop::None;

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const char* from = nullptr;
        qint64 length = 0;
        if (heldAt < held.size()) {
            from = held.constData() + heldAt;
            length = std::min<qint64>(maxSize, held.size() - heldAt);
            heldAt += int(length);
        } else {
            if (!fetch())
                return -1;
            from = piece;
            length = std::min(maxSize, pieceLeft);
            piece += length;
            pieceLeft -= length;
        }
        std::memcpy(data, from, size_t(length));
        return length;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Makes the current piece hold bytes, unless the entry has ended.
    bool fetch()
    {
        if (pieceLeft > 0 || ended)
            return true;
        if (job.isCancelled()) {
            stop = Stop::Cancelled;
            return false;
        }
        if (!job.reader->readData(&piece, &pieceLeft)) {
            stop = Stop::BackupFailed;
            return false;
        }
        ended = pieceLeft == 0;
        return true;
    }

    IQRestoreThread& job;
    QByteArray held;
    int heldAt = 0;
    const char* piece = nullptr;
    qint64 pieceLeft = 0;
    bool ended = false;
};

// A vault file's content, handed in as pieces, written to a pending file in this vault's format:
// protected under key with the file's identity, or the constant-key format (zero padded) when
// key is null.
class IQRestoreThread::ContentWriter
{
public:
    ContentWriter(PendingFile& file, const IQVaultKey* key,
                  const IQProtectedFile::Identity& identity)
        : file(file), key(key), identity(identity)
    {
    }
    ~ContentWriter() { OPENSSL_cleanse(blocks.data(), size_t(blocks.size())); }
    ContentWriter(const ContentWriter&) = delete;
    ContentWriter& operator=(const ContentWriter&) = delete;

    bool start()
    {
        if (!file.open())
            return false;
        if (!key) {
            blocks.resize(pieceBytes);
            return true;
        }
        writer = std::make_unique<IQProtectedFile::Writer>(file.device(), identity);
        status = writer->start(*key);
        return status == IQProtectedFile::Result::Ok;
    }
    bool add(const char* data, qint64 length)
    {
        if (writer) {
            status = writer->add(data, length);
            return status == IQProtectedFile::Result::Ok;
        }
        while (length > 0) {
            const qint64 take = std::min<qint64>(length, blocks.size() - carried);
            std::memcpy(blocks.data() + carried, data, size_t(take));
            carried += take;
            data += take;
            length -= take;
            if (carried == blocks.size() && !encryptCarried())
                return false;
        }
        return true;
    }
    bool finish()
    {
        if (writer) {
            status = writer->finish();
            return status == IQProtectedFile::Result::Ok;
        }
        // The constant-key format's zero padding, as IQEncryptedFile writes it.
        const qint64 padded = aesPaddedLength(carried);
        std::memset(blocks.data() + carried, 0, size_t(padded - carried));
        carried = padded;
        return encryptCarried();
    }
    // Whether the vault key was wiped (the window locked) while writing.
    bool locked() const { return status == IQProtectedFile::Result::Locked; }

private:
    bool encryptCarried()
    {
        if (carried == 0)
            return true;
        const QString keyText = IQEncryptedFile::keyText();
        if (!aesEncryptBlocks(blocks.data(), carried, keyText, keyText,
                              chained ? previous : nullptr) ||
            !file.write(blocks.constData(), carried))
            return false;
        std::memcpy(previous, blocks.constData() + carried - 16, sizeof previous);
        chained = true;
        carried = 0;
        return true;
    }

    PendingFile& file;
    const IQVaultKey* key;
    IQProtectedFile::Identity identity;
    std::unique_ptr<IQProtectedFile::Writer> writer;
    IQProtectedFile::Result status = IQProtectedFile::Result::Ok;
    QByteArray blocks;
    qint64 carried = 0;
    char previous[16] = {};
    bool chained = false;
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
    // The backup's key was this job's alone; the session's stays the session's.
    if (backupKey)
        backupKey->wipe();
    backupKey.reset();
    libraryKey.reset();
    targetKey.reset();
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

IQRestoreThread::Result IQRestoreThread::vaultLocked()
{
    return failed(tr("IDS_RESTORE_VAULT_LOCKED"));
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
    // The vault's kind is taken once: a lock meanwhile wipes the key, and the restore then fails
    // instead of writing the rest as if the vault were unprotected.
    libraryKey = IQVaultSession::key();
    targetKey = IQVaultSession::writesProtected() ? libraryKey : nullptr;
    if (!libraryKey && QFileInfo::exists(IQVaultKeyFile::defaultPath()))
        return vaultLocked();
    if (!reader->open(&file, password))
        return readerFailed();
    if (isCancelled())
        return Result::Cancelled;
    Result result = readManifest();
    if (result == Result::Done)
        result = stageCatalogue();
    if (result != Result::Done)
        return result;

    // URIs: the backup's catalogue is attached through the staging VFS.
    IQCatalogueConnection live(IQCatalogueConnection::cataloguePath(),
                               QStringLiteral("QSQLITE_OPEN_URI"));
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
    const int format = manifest.value(QStringLiteral("format")).toInt();
    if ((format != IQBackupHeader::plainManifestFormat &&
         format != IQBackupHeader::protectedManifestFormat) ||
        photoCount < 0)
        return damaged();
    if (format == IQBackupHeader::plainManifestFormat)
        return Result::Done;
    return readVaultKey(
        QByteArray::fromBase64(manifest.value(QStringLiteral("keyCheck")).toString().toLatin1()));
}

IQRestoreThread::Result IQRestoreThread::readVaultKey(const QByteArray& keyCheck)
{
    QString name;
    qint64 size = 0;
    if (!reader->nextEntry(&name, &size))
        return readerFailed();
    if (name != IQBackupHeader::vaultKeyEntry() || size != qint64(IQVaultKey::keyBytes))
        return damaged();
    // Read straight into guarded memory.
    bool readerHeld = true;
    backupKey = IQVaultKey::fromSecret([this, &readerHeld](unsigned char* secret) {
        qint64 got = 0;
        const char* data = nullptr;
        qint64 length = 0;
        do {
            if (!reader->readData(&data, &length)) {
                readerHeld = false;
                return false;
            }
            if (got + length > qint64(IQVaultKey::keyBytes))
                return false;
            std::memcpy(secret + got, data, size_t(length));
            got += length;
        } while (length > 0);
        return got == qint64(IQVaultKey::keyBytes);
    });
    if (!readerHeld)
        return readerFailed();
    if (!backupKey || backupKey->keyCheck() != keyCheck)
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
    // Encrypted on its way to the disk, under a key of this process alone: a backup of an
    // unprotected vault holds names and facts in plain, which must not land in a protected vault's
    // folder, and a copy is worth keeping from the disk either way.
    if (!IQStagingVfs::install())
        return failed(tr("IDS_RESTORE_NO_STAGING"));
    PendingFile file(stagedCatalogue);
    EntryDevice entry(*this, size);
    const Result result = copyStored(entry, file, nullptr, true);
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
    query.addBindValue(IQStagingVfs::uriOf(stagedCatalogue));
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
    // must be one a vault file can hold. A value sealed under the backup's vault key is checked
    // for its form here and for its value once opened.
    QStringList checks{
        QStringLiteral("SELECT COUNT(*) FROM saved.encrypted_file_entity WHERE typeof(id) <> "
                       "'integer' OR ") +
            tooLong("fileDisplayName", 4096) + QStringLiteral(" OR ") + tooLong("fileUTI", 256) +
            QStringLiteral(
                " OR length(filePath) > 4096 OR length(fileThumbnail) > 4096 OR "
                "(typeof(fileSize) = 'integer' AND (fileSize < 0 OR fileSize > %1)) OR "
                "(typeof(fileSize) <> 'integer' AND NOT (typeof(fileSize) = 'text' AND "
                "substr(fileSize, 1, 4) IN ('lc1:', 'lc2:') AND length(fileSize) <= 128))")
                .arg(maxSourceBytes),
        QStringLiteral("SELECT COUNT(*) FROM saved.encrypted_album_entity WHERE typeof(id) <> "
                       "'integer' OR length(albumName) > 4096 OR length(albumPassword) > 4096"),
    };
    if (hasFacts) {
        checks << QStringLiteral("SELECT COUNT(*) FROM saved.photo_facts WHERE ") +
                      tooLong("dateTaken", 64) + QStringLiteral(" OR ") + tooLong("camera", 1024) +
                      QStringLiteral(" OR ") + tooLong("width", 20) + QStringLiteral(" OR ") +
                      tooLong("height", 20) + QStringLiteral(" OR length(sha256) > 64");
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
            QVariant name;
            QString path;
            QVariant size;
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
        while (rows.next())
            page.push_back(
                {rows.value(0).toInt(), rows.value(1), rows.value(2).toString(), rows.value(3)});
        if (page.empty())
            break;
        for (const Pending& photo : page) {
            if (isCancelled())
                return Result::Cancelled;
            // Sealed in a protected vault: opened here, in memory only.
            const QString sealedAs = IQCatalogueSeal::rowOf(photo.path);
            bool sizeOpened = false;
            const qint64 size = IQCatalogueSeal::openIntegerWith(
                libraryKey.get(), QStringLiteral("fileSize"), photo.size, sealedAs, &sizeOpened);
            emit restoring(index++, IQCatalogueSeal::openTextWith(libraryKey.get(),
                                                                  QStringLiteral("fileDisplayName"),
                                                                  photo.name, sealedAs));
            // A photo whose file is gone or damaged has no hash to match; it stays as it is.
            if (!sizeOpened || !IQEncryptedFile::isVaultFile(photo.path, QStringLiteral("TFO")))
                continue;
            const QByteArray hash = IQSourceHash::ofVaultFile(photo.path, size, libraryKey.get());
            if (hash.isEmpty())
                continue;
            const QByteArray stored = storedHash(hash);
            if (stored.isEmpty())
                return vaultLocked();
            insert.bindValue(0, photo.id);
            insert.bindValue(1, stored);
            if (!insert.exec())
                return failed(tr("IDS_RESTORE_NO_STAGING"));
        }
        after = page.back().id;
    }
    return Result::Done;
}

QByteArray IQRestoreThread::storedHash(const QByteArray& sha256) const
{
    return targetKey ? IQVaultSession::keyedHash(sha256, *targetKey) : sha256;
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
        bool opened = true;
        while (rows.next()) {
            Photo photo;
            photo.id = rows.value(0).toInt();
            photo.photoName = IQVaultJournal::nameOf(rows.value(2).toString());
            photo.thumbnailName = IQVaultJournal::nameOf(rows.value(3).toString());
            // Sealed under the backup's vault key, bound to the photo's name in the backup.
            bool nameOpened = false;
            bool sizeOpened = false;
            photo.name =
                IQCatalogueSeal::openTextWith(backupKey.get(), QStringLiteral("fileDisplayName"),
                                              rows.value(1), photo.photoName, &nameOpened);
            photo.size =
                IQCatalogueSeal::openIntegerWith(backupKey.get(), QStringLiteral("fileSize"),
                                                 rows.value(4), photo.photoName, &sizeOpened);
            opened = opened && nameOpened && sizeOpened && photo.size >= 0 &&
                     photo.size <= maxSourceBytes;
            page.push_back(std::move(photo));
        }
        if (rows.lastError().isValid() || !opened)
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
        name != IQBackupHeader::vaultEntry(QStringLiteral("TFO"), photo.photoName))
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

    // The entry's size is exactly what the photo's source takes in the format it is in.
    EntryDevice photoEntry(*this, size);
    const IQProtectedFile::Format format = photoEntry.format();
    if (format == IQProtectedFile::Format::Unreadable)
        return photoEntry.stop == EntryDevice::Stop::Cancelled ? Result::Cancelled : readerFailed();
    const bool sealed = format == IQProtectedFile::Format::Protected;
    if (size != (sealed ? IQProtectedFile::storedSize(photo.size, IQProtectedFile::Kind::Photo)
                        : aesPaddedLength(photo.size)))
        return damaged();

    // Named only once it is known to be new: a duplicate never appears under a vault name.
    PendingFile photoFile(photoPath);
    QByteArray sha256;
    Result result = copyEntry(photoEntry, photoFile, int(IQProtectedFile::Kind::Photo),
                              photo.photoName, vaultName, photo.size, &sha256);
    if (result != Result::Done)
        return result;
    // Compared and kept in the form this vault's catalogue stores; the library's rows may hold
    // either form (keyed in a protected vault, plain in rows not sealed yet).
    const QByteArray stored = storedHash(sha256);
    const QByteArray libraryKeyed =
        libraryKey ? IQVaultSession::keyedHash(sha256, *libraryKey) : sha256;
    if (stored.isEmpty() || libraryKeyed.isEmpty())
        return vaultLocked();

    // The library's own photos first, then those hashed for this restore, then the photos of
    // this backup that came before.
    bool ok = false;
    QVariant liveId = firstValue(
        db,
        QStringLiteral("SELECT F.photoId FROM main.photo_facts F JOIN main.encrypted_file_entity A "
                       "ON A.id = F.photoId WHERE F.sha256 IN (?, ?) LIMIT 1"),
        {sha256, libraryKeyed}, &ok);
    if (ok && !liveId.isValid())
        liveId = firstValue(
            db, QStringLiteral("SELECT photoId FROM work.library_hashes WHERE sha256 = ? LIMIT 1"),
            {stored}, &ok);
    QVariant sameAs;
    if (ok && !liveId.isValid())
        sameAs = firstValue(db,
                            QStringLiteral("SELECT backupId FROM work.restore_map WHERE sha256 = ? "
                                           "AND newName IS NOT NULL LIMIT 1"),
                            {stored}, &ok);
    if (!ok)
        return catalogueFailed(db);
    const bool duplicate = liveId.isValid() || sameAs.isValid();

    if (!reader->nextEntry(&name, &size))
        return reader->status() == IQBackupReader::Status::Ok ? damaged() : readerFailed();
    if (name != IQBackupHeader::vaultEntry(QStringLiteral("TFT"), photo.thumbnailName))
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
        EntryDevice thumbnailEntry(*this, size);
        const IQProtectedFile::Format thumbnailFormat = thumbnailEntry.format();
        if (thumbnailFormat == IQProtectedFile::Format::Unreadable)
            return thumbnailEntry.stop == EntryDevice::Stop::Cancelled ? Result::Cancelled
                                                                       : readerFailed();
        // A stored thumbnail is a small JPEG; anything far larger is not one.
        if (thumbnailFormat == IQProtectedFile::Format::Protected
                ? size > IQProtectedFile::storedSize(maxThumbnailBytes,
                                                     IQProtectedFile::Kind::Thumbnail)
                : size > maxThumbnailBytes || size % 16 != 0)
            return damaged();
        PendingFile thumbnailFile(thumbnailPath);
        result = copyEntry(thumbnailEntry, thumbnailFile, int(IQProtectedFile::Kind::Thumbnail),
                           photo.thumbnailName, vaultName, -1, nullptr);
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
    map.addBindValue(stored);
    if (!map.exec())
        return failed(tr("IDS_RESTORE_NO_STAGING"));
    return Result::Done;
}

IQRestoreThread::Result IQRestoreThread::copyEntry(EntryDevice& entry, PendingFile& file, int kind,
                                                   const QString& backupName,
                                                   const QString& newName, qint64 sourceSize,
                                                   QByteArray* sha256)
{
    using Format = IQProtectedFile::Format;
    const IQProtectedFile::Kind fileKind = IQProtectedFile::Kind(kind);
    const bool photo = fileKind == IQProtectedFile::Kind::Photo;
    const bool sealed = entry.format() == Format::Protected;
    const auto stopped = [this, &entry] {
        return entry.stop == EntryDevice::Stop::Cancelled ? Result::Cancelled : readerFailed();
    };
    if (!sealed && !targetKey) {
        // The constant-key format into a vault of that format: the stored bytes as they are.
        std::unique_ptr<IQSourceHash> hash;
        if (photo)
            hash = std::make_unique<IQSourceHash>(sourceSize);
        const Result result = copyStored(entry, file, hash.get());
        if (result == Result::Done && hash) {
            *sha256 = hash->result();
            if (sha256->isEmpty())
                return damaged();
        }
        return result;
    }
    if (sealed && !backupKey)
        return damaged();

    // Turned into this vault's format under the new name, in memory only.
    ContentWriter out(file, targetKey.get(), {fileKind, newName});
    if (!out.start())
        return out.locked() ? vaultLocked()
                            : failed(tr("IDS_RESTORE_VAULT_UNWRITABLE").arg(file.errorString()));
    const auto writeFailed = [this, &out, &file] {
        return out.locked() ? vaultLocked()
                            : failed(tr("IDS_RESTORE_VAULT_UNWRITABLE").arg(file.errorString()));
    };
    bool written = true;
    if (!sealed) {
        // Decrypted block by block as it comes; a thumbnail keeps its padding as content.
        IQSourceHash hash(photo ? sourceSize : entry.entryBytes);
        hash.setPlainSink([&out, &written](const char* data, qint64 length) {
            written = out.add(data, length);
            return written;
        });
        const char* data = nullptr;
        qint64 length = 0;
        do {
            if (!entry.nextPiece(&data, &length))
                return stopped();
            hash.addStored(data, length);
        } while (length > 0 && written);
        if (!written || !out.finish())
            return writeFailed();
        const QByteArray result = hash.result();
        if (result.isEmpty())
            return damaged();
        if (sha256)
            *sha256 = result;
        return Result::Done;
    }

    // A protected file of the backup opens only under its name there; each checked chunk is
    // hashed on the stage while it is encrypted again and written here.
    IQSourceHash hash(photo ? sourceSize : 0, IQSourceHash::Input::Plain);
    const IQProtectedFile::Result opened = IQProtectedFile::decrypt(
        entry,
        [this, &hash, &out, &written, photo](const char* data, qint64 length) {
            if (photo)
                hashing->post([&hash, data, length] { hash.addStored(data, length); });
            written = out.add(data, length);
            hashing->wait();
            return written;
        },
        {fileKind, backupName}, *backupKey, photo ? sourceSize : maxThumbnailBytes);
    if (entry.stop != EntryDevice::Stop::None)
        return stopped();
    if (opened == IQProtectedFile::Result::Unwritable || !written)
        return writeFailed();
    if (opened != IQProtectedFile::Result::Ok)
        return damaged();
    if (!out.finish())
        return writeFailed();
    if (photo) {
        *sha256 = hash.result();
        if (sha256->isEmpty())
            return damaged();
    }
    return Result::Done;
}

IQRestoreThread::Result IQRestoreThread::copyStored(EntryDevice& entry, PendingFile& file,
                                                    IQSourceHash* hash, bool staged)
{
    if (!file.open())
        return failed(tr("IDS_RESTORE_VAULT_UNWRITABLE").arg(file.errorString()));
    QByteArray sealed;
    qint64 offset = 0;
    const char* data = nullptr;
    qint64 length = 0;
    do {
        if (!entry.nextPiece(&data, &length))
            return entry.stop == EntryDevice::Stop::Cancelled ? Result::Cancelled : readerFailed();
        if (staged) {
            sealed.resize(int(length));
            std::memcpy(sealed.data(), data, size_t(length));
            IQStagingVfs::apply(sealed.data(), length, offset);
            data = sealed.constData();
            offset += length;
        }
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
    if (targetKey && targetKey->isWiped())
        return vaultLocked();
    // The new files reach the disk before any row names them; one sync for all of them.
    if (!created.isEmpty() && !syncFileSystem(IQEncryptedFile::vaultPath()))
        return failed(tr("IDS_RESTORE_VAULT_UNWRITABLE").arg(IQEncryptedFile::vaultPath()));
    // From here on the change is one transaction: it lands whole or not at all.
    if (!db.transaction())
        return catalogueFailed(db);
    Result result = mergePhotos(db);
    if (result == Result::Done)
        result = mergeAlbums(db);
    // A seal made after the key was wiped is empty: nothing of such a batch may land.
    if (result == Result::Done && targetKey && targetKey->isWiped())
        result = vaultLocked();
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
        QStringLiteral(
            "SELECT M.backupId, M.newName, M.sha256, B.fileDisplayName, "
            "B.fileModificationDate, B.fileRating, B.fileSize, B.fileUTI, B.filePath, ") +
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
            QVariant storedHash;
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
        bool opened = true;
        while (rows.next()) {
            auto row = std::make_unique<Row>();
            row->backupId = rows.value(0).toInt();
            const QString vaultName = rows.value(1).toString();
            IQEncryptedFile& file = row->file;
            file.filePath = photoFolder + QLatin1Char('/') + vaultName + QStringLiteral(".TFO");
            file.fileThumbnail =
                thumbnailFolder + QLatin1Char('/') + vaultName + QStringLiteral(".TFT");
            row->storedHash = rows.value(2);
            // Opened under the backup's vault key (bound to the photo's name there), in memory;
            // bound below as this vault stores them.
            const QString sealedAs = IQVaultJournal::nameOf(rows.value(8).toString());
            const IQVaultKey* key = backupKey.get();
            bool ok[8] = {};
            file.fileDisplayName = IQCatalogueSeal::openTextWith(
                key, QStringLiteral("fileDisplayName"), rows.value(3), sealedAs, &ok[0]);
            file.fileModificationDate = QDateTime::fromSecsSinceEpoch(
                storedSeconds(IQCatalogueSeal::openIntegerWith(
                    key, QStringLiteral("fileModificationDate"), rows.value(4), sealedAs, &ok[1])),
                Qt::LocalTime);
            file.fileRating = rows.value(5).toInt();
            file.fileSize = IQCatalogueSeal::openIntegerWith(key, QStringLiteral("fileSize"),
                                                             rows.value(6), sealedAs, &ok[2]);
            file.fileUTI = IQCatalogueSeal::openTextWith(key, QStringLiteral("fileUTI"),
                                                         rows.value(7), sealedAs, &ok[3]);
            // Facts of an older reading are read again by this version, as the library's are.
            file.facts.read = rows.value(9).toInt() >= IQPhotoFacts::currentVersion;
            std::fill(ok + 4, ok + 8, true);
            if (file.facts.read) {
                file.facts.dateTaken = QDateTime::fromString(
                    IQCatalogueSeal::openTextWith(key, QStringLiteral("dateTaken"), rows.value(10),
                                                  sealedAs, &ok[4]),
                    QLatin1String(dateTakenFormat));
                file.facts.camera = IQCatalogueSeal::openTextWith(key, QStringLiteral("camera"),
                                                                  rows.value(11), sealedAs, &ok[5]);
                file.facts.width = int(qBound<qint64>(
                    0,
                    IQCatalogueSeal::openIntegerWith(key, QStringLiteral("width"), rows.value(12),
                                                     sealedAs, &ok[6]),
                    1 << 20));
                file.facts.height = int(qBound<qint64>(
                    0,
                    IQCatalogueSeal::openIntegerWith(key, QStringLiteral("height"), rows.value(13),
                                                     sealedAs, &ok[7]),
                    1 << 20));
            }
            if (!rows.isNull(14))
                row->trashedAt = rows.value(14).toLongLong();
            opened = opened && std::all_of(ok, ok + 8, [](bool value) { return value; });
            page.push_back(std::move(row));
        }
        if (!opened)
            return damaged();
        if (rows.lastError().isValid())
            return catalogueFailed(rows);
        rows.finish();
        if (page.empty())
            break;
        for (const auto& row : page) {
            // Sealed under the key the restore began with, should the session change meanwhile.
            IQDatabaseMgr::bindFile(insert, row->file, targetKey.get());
            if (!insert.exec())
                return catalogueFailed(insert);
            const int id = insert.lastInsertId().toInt();
            IQDatabaseMgr::bindFacts(facts, id, IQVaultJournal::nameOf(row->file.filePath),
                                     row->file.facts, targetKey.get());
            // The hash is in the form this catalogue stores already.
            facts.bindValue(6, row->storedHash);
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
    QSqlQuery insert(db);
    QSqlQuery link(db);
    if (!insert.prepare(IQDatabaseMgr::insertAlbumStatement()) ||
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
            // A protected vault's backup holds its album names and dates sealed.
            const QString name = IQCatalogueSeal::openTextWith(
                backupKey.get(), QStringLiteral("albumName"), rows.value(1), QString());
            const qint64 created = IQCatalogueSeal::isSealed(rows.value(2))
                                       ? IQCatalogueSeal::openIntegerWith(
                                             backupKey.get(), QStringLiteral("albumCreationDate"),
                                             rows.value(2), QString())
                                       : rows.value(2).toLongLong();
            page.push_back({rows.value(0).toLongLong(), name, storedSeconds(created)});
        }
        if (rows.lastError().isValid())
            return catalogueFailed(rows);
        rows.finish();
        if (page.empty())
            break;
        for (const Album& album : page) {
            // Merged by name: the library's album of that name takes the photos. Names may be
            // sealed, so they are compared opened, not in SQL.
            QSqlError error;
            const int found = IQDatabaseMgr::findAlbum(db, album.name, &error, libraryKey.get());
            if (found < 0)
                return failed(
                    tr("IDS_RESTORE_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(error)));
            QVariant albumId;
            if (found > 0)
                albumId = found;
            if (!albumId.isValid()) {
                IQDatabaseMgr::bindAlbum(insert, album.name,
                                         QDateTime::fromSecsSinceEpoch(album.created),
                                         targetKey.get());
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
