/*
 * Runs one backup on the worker thread. writeBackup clears staging, takes the session key, and
 * snapshots the catalogue into a staging copy pruned of rows it cannot restore. It then streams
 * the manifest, the key, the snapshot and each photo's two files into a writer over a hidden part
 * file beside the target, reads that file back, and only then replaces the target. Each step
 * returns a Result, and failed emits the reason once where it happens. run removes any leftover
 * part or snapshot file and emits backupFinished last. takeSnapshot must run before writeEntries,
 * because it sets snapshotPath, photoCount, albumCount and leftOut.
 */
#include "storage/IQBackupThread.h"

#include "platform/Platform.h"
#include "security/IQCipher.h"
#include "security/IQVaultKey.h"
#include "security/IQVaultKeyFile.h"
#include "storage/FileNames.h"
#include "storage/IQBackupHeader.h"
#include "storage/IQBackupReader.h"
#include "storage/IQBackupStaging.h"
#include "storage/IQBackupWriter.h"
#include "storage/IQCatalogueConnection.h"
#include "storage/IQCatalogueSeal.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <vector>

namespace {

// Files are copied through a buffer of this size.
constexpr int copyBytes = 1 << 20;
// Rows are read in pages of this many, so no statement stays open while files are copied.
constexpr int pageRows = 256;
// A stored thumbnail is a small JPEG; the reader refuses far less than this already.
constexpr qint64 maxThumbnailBytes = 4 * 1024 * 1024;
// Hidden names tried beside the target before the folder counts as unwritable.
constexpr int maxPartCounter = 1000;

// One catalogue row with its sealed name and size already opened. takeSnapshot reads it to find
// strays, and writeEntries reads it to size and copy the photo's files.
struct PhotoRow
{
    int id = 0;
    QString name;
    QString photoPath;
    QString thumbnailPath;
    qint64 size = 0;
    // Whether its name and size opened (always, unless sealed under another key or damaged).
    bool opened = true;
};

// Up to pageRows photos of the snapshot with ids above after, in id order, their sealed values
// opened under key (null: an unprotected vault, whose values are plain).
bool readPage(QSqlDatabase& db, int after, std::vector<PhotoRow>& rows, const IQVaultKey* key)
{
    // Cleared first, so an empty vector after a successful call means no rows remain, which ends
    // the callers' paging loops.
    rows.clear();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Keyset paging: callers pass the last row's id as after, so each page starts exactly where
    // the previous one ended, without an OFFSET scan.
    query.prepare(QStringLiteral("SELECT id, fileDisplayName, filePath, fileThumbnail, fileSize "
                                 "FROM encrypted_file_entity WHERE id > ? ORDER BY id LIMIT ?"));
    query.addBindValue(after);
    query.addBindValue(pageRows);
    if (!query.exec())
        return false;
    while (query.next()) {
        PhotoRow row;
        row.id = query.value(0).toInt();
        row.photoPath = query.value(2).toString();
        row.thumbnailPath = query.value(3).toString();
        // The same row identity, derived from the photo path, is used to open both the name and
        // the size.
        const QString sealedAs = IQCatalogueSeal::rowOf(row.photoPath);
        bool nameOpened = false;
        bool sizeOpened = false;
        row.name = IQCatalogueSeal::openTextWith(key, QStringLiteral("fileDisplayName"),
                                                 query.value(1), sealedAs, &nameOpened);
        row.size = IQCatalogueSeal::openIntegerWith(key, QStringLiteral("fileSize"), query.value(4),
                                                    sealedAs, &sizeOpened);
        // A row whose values do not open is still returned, only marked, so the caller decides
        // whether to drop it or fail.
        row.opened = nameOpened && sizeOpened;
        rows.push_back(std::move(row));
    }
    // next() returns false both at the end and on an error, and lastError tells the two apart.
    return !query.lastError().isValid();
}

bool runStatement(QSqlDatabase& db, const QString& statement)
{
    QSqlQuery query(db);
    return query.exec(statement);
}

int countRows(QSqlDatabase& db, const QString& table)
{
    QSqlQuery query(db);
    // -1 marks a failed count, and callers treat any negative value as a catalogue failure.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

} // namespace

// Empty unless a test sets it, so writeEntries skips the call in normal runs.
std::function<void(IQBackupThread*, int)> IQBackupThread::beforePhoto;

IQBackupThread::IQBackupThread(const QString& target, const QString& password)
    : target(target), password(password)
{
}

IQBackupThread::~IQBackupThread() = default;

void IQBackupThread::run()
{
    const Result result = writeBackup();
    // partPath is cleared once the file has been renamed to the target, so only an unfinished,
    // failed or cancelled part is removed here.
    if (!partPath.isEmpty() && result != Result::Done)
        QFile::remove(partPath);
    // The snapshot is a catalogue copy that exists only for this job, so it is removed whatever
    // the result.
    if (!snapshotPath.isEmpty())
        QFile::remove(snapshotPath);
    if (result == Result::Cancelled)
        emit backupCancelled();
    // Sent in every case, after any backupFailed or backupCancelled. The photo count is 0 unless
    // the backup was written.
    emit backupFinished(result == Result::Done ? photoCount : 0, leftOut);
}

// Emits the reason at the point of failure and returns Failed, so callers can simply return
// failed(...).
IQBackupThread::Result IQBackupThread::failed(const QString& reason)
{
    emit backupFailed(reason);
    return Result::Failed;
}

// A failed file write has its own error text, kept by the writer. Any other writer failure gets
// the generic reason.
IQBackupThread::Result IQBackupThread::writeFailed(const IQBackupWriter& writer)
{
    if (writer.fileFailed())
        return failed(tr("IDS_BACKUP_WRITE_FAILED").arg(writer.errorString()));
    return failed(tr("IDS_BACKUP_ERROR"));
}

IQBackupThread::Result IQBackupThread::writeBackup()
{
    // Whatever a killed backup or restore left there goes first.
    IQBackupStaging::clear();
    // Taken once: should the window lock meanwhile, the key is wiped and the backup fails
    // rather than going on as if the vault were unprotected.
    vaultKey = IQVaultSession::key();
    // No session key while a key file exists means the vault is protected but locked. Going on
    // would treat sealed values as plain, so the backup fails here.
    if (!vaultKey && QFileInfo::exists(IQVaultKeyFile::defaultPath()))
        return failed(tr("IDS_BACKUP_VAULT_LOCKED"));
    Result result = takeSnapshot();
    // A key wiped during takeSnapshot makes rows fail to open, and those rows would be pruned as
    // strays. Checking here reports the lock instead of writing a backup that silently misses
    // them.
    if (result == Result::Done && vaultKey && vaultKey->isWiped())
        result = failed(tr("IDS_BACKUP_VAULT_LOCKED"));
    if (result != Result::Done)
        return result;
    emit backupBegin(photoCount);
    if (isCancelled())
        return Result::Cancelled;

    // Written under a hidden name beside the target and named only once read back whole.
    const QFileInfo info(target);
    const QString partName =
        QLatin1Char('.') + info.fileName() + QStringLiteral(".lumencache-part");
    QFile part;
    // Tries numbered variants of the hidden name until one is newly created. A name that is
    // already taken moves on to the next counter, while a hard failure stops the search at once.
    for (int counter = 0; counter < maxPartCounter && partPath.isEmpty(); ++counter) {
        const QString path =
            info.absolutePath() + QLatin1Char('/') + numberedFileName(partName, counter);
        const NewFileResult created = createNewFile(path, part);
        if (created == NewFileResult::Created)
            partPath = path;
        else if (created == NewFileResult::Failed)
            break;
    }
    if (partPath.isEmpty())
        return failed(tr("IDS_BACKUP_FOLDER_UNWRITABLE").arg(info.absolutePath()));
    // Encrypted, but private all the same.
    makeOwnerOnlyFile(partPath);

    IQBackupWriter writer;
    // An open failure that did not touch the file comes from header, key or cipher setup, and it
    // is reported with the no-memory reason.
    if (!writer.open(&part, password))
        return writer.fileFailed() ? writeFailed(writer) : failed(tr("IDS_BACKUP_NO_MEMORY"));
    {
        // Scoped so that the snapshot connection is closed before the writer finishes and the file
        // is read back.
        IQCatalogueConnection snapshot(snapshotPath, QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!snapshot.open())
            return failed(tr("IDS_BACKUP_CATALOGUE_FAILED")
                              .arg(IQDatabaseMgr::errorText(snapshot.database().lastError())));
        result = writeEntries(writer, snapshot.database());
    }
    if (result != Result::Done)
        return result;
    if (!writer.finish())
        return writeFailed(writer);
    // Synced before the read-back and the rename, so the file that becomes the target is already
    // on disk.
    if (!syncToDisk(part))
        return failed(tr("IDS_BACKUP_WRITE_FAILED").arg(part.errorString()));
    part.close();

    // Reads the closed file back with the writer's key, comparing entry counts and the entries
    // digest with what was written.
    result = verify(partPath, writer);
    if (result != Result::Done)
        return result;
    // The last cancel point. After the rename the target has been replaced and the backup is done.
    if (isCancelled())
        return Result::Cancelled;
    if (!replaceFile(partPath, target))
        return failed(tr("IDS_BACKUP_FOLDER_UNWRITABLE").arg(info.absolutePath()));
    // Cleared so that run does not remove the file that now sits at the target.
    partPath.clear();
    return Result::Done;
}

IQBackupThread::Result IQBackupThread::takeSnapshot()
{
    // A fresh staging name on each run, so an earlier snapshot is never reused or overwritten.
    snapshotPath = IQBackupStaging::newPath(QStringLiteral("backup"));
    if (snapshotPath.isEmpty())
        return failed(tr("IDS_BACKUP_NO_STAGING"));
    {
        // VACUUM INTO rather than the page-by-page backup API: it is one read transaction just
        // the same (a consistent snapshot), and it writes only live rows, so the names of photos
        // deleted long ago, still lying in free pages of the catalogue, do not travel with the
        // backup.
        IQCatalogueConnection live(IQCatalogueConnection::cataloguePath(),
                                   QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!live.open())
            return failed(tr("IDS_BACKUP_CATALOGUE_FAILED")
                              .arg(IQDatabaseMgr::errorText(live.database().lastError())));
        QSqlQuery vacuum(live.database());
        vacuum.prepare(QStringLiteral("VACUUM INTO ?"));
        vacuum.addBindValue(snapshotPath);
        if (!vacuum.exec())
            return failed(tr("IDS_BACKUP_CATALOGUE_FAILED")
                              .arg(IQDatabaseMgr::errorText(vacuum.lastError())));
    }
    // The copy holds the catalogue's contents, so it is made owner-only, like the staging folder,
    // before it is opened again.
    makeOwnerOnlyFile(snapshotPath);

    // Opened writable, unlike the live catalogue, because strays are deleted from this copy only.
    // The live catalogue is never changed.
    IQCatalogueConnection snapshot(snapshotPath);
    QSqlDatabase& db = snapshot.database();
    if (!snapshot.open())
        return failed(
            tr("IDS_BACKUP_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(db.lastError())));
    // Rows that name anything but files of this vault cannot be restored: they stay out.
    QList<int> strays;
    std::vector<PhotoRow> rows;
    for (int after = 0;;) {
        if (!readPage(db, after, rows, vaultKey.get()))
            return failed(
                tr("IDS_BACKUP_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(db.lastError())));
        if (rows.empty())
            break;
        for (const PhotoRow& row : rows) {
            // A stray is a row with a path that is not a vault file of its kind, a sealed value
            // that did not open, or a negative size, which copyFile could not check against.
            if (!IQEncryptedFile::isVaultFile(row.photoPath, QStringLiteral("TFO")) ||
                !IQEncryptedFile::isVaultFile(row.thumbnailPath, QStringLiteral("TFT")) ||
                !row.opened || row.size < 0)
                strays.append(row.id);
        }
        // Continues after the last id of this page, following readPage's keyset paging.
        after = rows.back().id;
    }
    if (!strays.isEmpty()) {
        // One transaction covers all three deletes. removed turns false at the first failed step,
        // which skips every later step and the commit.
        bool removed = db.transaction();
        QSqlQuery query(db);
        // Album links and facts are deleted before the photo row they refer to.
        for (const char* statement : {"DELETE FROM encrypted_album_file_entity WHERE fileId = ?",
                                      "DELETE FROM photo_facts WHERE photoId = ?",
                                      "DELETE FROM encrypted_file_entity WHERE id = ?"}) {
            removed = removed && query.prepare(QLatin1String(statement));
            for (int i = 0; removed && i < strays.size(); ++i) {
                query.bindValue(0, strays.at(i));
                removed = query.exec();
            }
        }
        removed = removed && db.commit();
        // Rebuilt without them, so their names do not stay behind in free pages.
        if (!removed || !runStatement(db, QStringLiteral("VACUUM")))
            return failed(
                tr("IDS_BACKUP_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(query.lastError())));
        // Counted only once the deletes and the rebuild have succeeded.
        leftOut = strays.size();
    }
    // Counted after the strays are gone, so the manifest and backupBegin report what the backup
    // actually holds.
    photoCount = countRows(db, QStringLiteral("encrypted_file_entity"));
    albumCount = countRows(db, QStringLiteral("encrypted_album_entity"));
    if (photoCount < 0 || albumCount < 0)
        return failed(
            tr("IDS_BACKUP_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(db.lastError())));
    return Result::Done;
}

IQBackupThread::Result IQBackupThread::writeHead(IQBackupWriter& writer)
{
    QJsonObject manifest;
    // The format tells a restore whether to expect a vault key entry after the manifest.
    manifest.insert(QStringLiteral("format"), vaultKey ? IQBackupHeader::protectedManifestFormat
                                                       : IQBackupHeader::plainManifestFormat);
    manifest.insert(QStringLiteral("application"), QStringLiteral("LumenCache"));
    manifest.insert(QStringLiteral("created"),
                    QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    manifest.insert(QStringLiteral("photos"), photoCount);
    manifest.insert(QStringLiteral("albums"), albumCount);
    if (vaultKey) {
        // Public (it is in the vault's key file too): tells the key entry from a damaged one.
        manifest.insert(QStringLiteral("keyCheck"),
                        QString::fromLatin1(vaultKey->keyCheck().toBase64()));
    }
    const QByteArray manifestBytes = QJsonDocument(manifest).toJson(QJsonDocument::Compact);
    // The manifest is the first entry, and its size is known up front because the archive header
    // needs it before any data.
    if (!writer.addEntry(IQBackupHeader::manifestEntry(), manifestBytes.size()) ||
        !writer.addData(manifestBytes.constData(), manifestBytes.size()))
        return writeFailed(writer);
    if (!vaultKey)
        return Result::Done;
    // The key goes straight from its guarded memory into the stream the backup's password
    // encrypts, as the content of an unprotected vault does.
    if (!writer.addEntry(IQBackupHeader::vaultKeyEntry(), qint64(IQVaultKey::keyBytes)))
        return writeFailed(writer);
    bool added = false;
    // use fails when the key has been wiped, which is reported as a locked vault. A write failure
    // inside the callback is only known after it returns.
    if (!vaultKey->use(IQVaultKey::Purpose::Wrap, [&](const unsigned char* key) {
            added = writer.addData(reinterpret_cast<const char*>(key), IQVaultKey::keyBytes);
        }))
        return failed(tr("IDS_BACKUP_VAULT_LOCKED"));
    return added ? Result::Done : writeFailed(writer);
}

IQBackupThread::Result IQBackupThread::writeEntries(IQBackupWriter& writer, QSqlDatabase& snapshot)
{
    // One buffer of copyBytes is reused for the snapshot and for every photo and thumbnail.
    buffer.resize(copyBytes);
    Result result = writeHead(writer);
    if (result != Result::Done)
        return result;
    // The snapshot's size is read from disk after pruning and VACUUM, so the entry matches the
    // file as it now stands.
    result = copyFile(writer, snapshotPath, IQBackupHeader::catalogueEntry(),
                      QFileInfo(snapshotPath).size());
    if (result != Result::Done)
        return result;

    using Kind = IQProtectedFile::Kind;
    using Format = IQProtectedFile::Format;
    std::vector<PhotoRow> rows;
    int index = 0;
    for (int after = 0;;) {
        if (!readPage(snapshot, after, rows, vaultKey.get()))
            return failed(tr("IDS_BACKUP_CATALOGUE_FAILED")
                              .arg(IQDatabaseMgr::errorText(snapshot.lastError())));
        if (rows.empty())
            break;
        for (const PhotoRow& row : rows) {
            if (isCancelled())
                return Result::Cancelled;
            // takeSnapshot removed every row that failed to open. A row that fails now means the
            // key was wiped in between, which is reported as a locked vault.
            if (!row.opened)
                return failed(vaultKey && vaultKey->isWiped() ? tr("IDS_BACKUP_VAULT_LOCKED")
                                                              : tr("IDS_BACKUP_ERROR"));
            if (beforePhoto)
                beforePhoto(this, index);
            // Set before the copies, so a read failure in copyFile names this photo. It is still
            // empty while the snapshot itself is copied.
            currentPhoto = row.name;
            emit backingUp(index, row.name);
            // Each file in the format it is in (a vault being converted holds both): the size
            // the photo's source takes in it, exactly. A protected file without the key that
            // opens it could never be restored.
            const Format photoFormat = IQProtectedFile::formatOf(row.photoPath);
            const Format thumbnailFormat = IQProtectedFile::formatOf(row.thumbnailPath);
            const qint64 thumbnailSize = QFileInfo(row.thumbnailPath).size();
            // A protected thumbnail is bounded by the stored size of the largest allowed one. A
            // plain thumbnail must also be whole 16-byte blocks. Example: a plain thumbnail of
            // 4194304 bytes passes, while 4194305 fails both tests.
            const bool thumbnailFits =
                thumbnailFormat == Format::Protected
                    ? thumbnailSize <=
                          IQProtectedFile::storedSize(maxThumbnailBytes, Kind::Thumbnail)
                    : thumbnailSize <= maxThumbnailBytes && thumbnailSize % 16 == 0;
            // Protected files are refused without a key, because such a backup could never be
            // restored.
            if (photoFormat == Format::Unreadable || thumbnailFormat == Format::Unreadable ||
                (!vaultKey &&
                 (photoFormat == Format::Protected || thumbnailFormat == Format::Protected)) ||
                !thumbnailFits)
                return failed(tr("IDS_BACKUP_PHOTO_UNREADABLE").arg(row.name));
            // The expected size comes from the catalogue's plain size, so copyFile fails when the
            // file on disk differs.
            const qint64 photoSize = photoFormat == Format::Protected
                                         ? IQProtectedFile::storedSize(row.size, Kind::Photo)
                                         : aesPaddedLength(row.size);
            result = copyFile(writer, row.photoPath,
                              IQBackupHeader::vaultEntry(QStringLiteral("TFO"),
                                                         IQVaultJournal::nameOf(row.photoPath)),
                              photoSize);
            // The thumbnail is copied only when the photo succeeded, keeping each photo's two
            // entries together.
            if (result == Result::Done)
                result =
                    copyFile(writer, row.thumbnailPath,
                             IQBackupHeader::vaultEntry(QStringLiteral("TFT"),
                                                        IQVaultJournal::nameOf(row.thumbnailPath)),
                             thumbnailSize);
            if (result != Result::Done)
                return result;
            // Counts the photos written, which is the index given to backingUp and beforePhoto.
            ++index;
        }
        after = rows.back().id;
    }
    currentPhoto.clear();
    return Result::Done;
}

IQBackupThread::Result IQBackupThread::copyFile(IQBackupWriter& writer, const QString& path,
                                                const QString& entry, qint64 size)
{
    QFile file(path);
    // Names the photo when one is being copied, and otherwise reports a catalogue failure with the
    // file's own error text.
    const auto unreadable = [this, &file] {
        return currentPhoto.isEmpty()
                   ? failed(tr("IDS_BACKUP_CATALOGUE_FAILED").arg(file.errorString()))
                   : failed(tr("IDS_BACKUP_PHOTO_UNREADABLE").arg(currentPhoto));
    };
    // The archive header promises exactly size bytes, so a missing file, a file that is not
    // regular, or a size mismatch fails before addEntry.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        file.size() != size)
        return unreadable();
    if (!writer.addEntry(entry, size))
        return writeFailed(writer);
    qint64 left = size;
    while (left > 0) {
        if (isCancelled())
            return Result::Cancelled;
        // Reads at most the buffer or what is left. Example: a 2.5 MiB file takes reads of 1 MiB,
        // 1 MiB and 0.5 MiB.
        const qint64 got = file.read(buffer.data(), std::min<qint64>(left, buffer.size()));
        // Zero or an error before the declared size means the file shrank or could not be read
        // while it was copied.
        if (got <= 0)
            return unreadable();
        if (!writer.addData(buffer.constData(), got))
            return writeFailed(writer);
        left -= got;
    }
    return Result::Done;
}

IQBackupThread::Result IQBackupThread::verify(const QString& path, const IQBackupWriter& writer)
{
    QFile file(path);
    IQBackupReader reader;
    // Opened with the key the writer derived, so the password is not run through derivation a
    // second time.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !reader.openWithKey(&file, writer.key()))
        return failed(tr("IDS_BACKUP_VERIFY_FAILED"));
    QString name;
    qint64 size = 0;
    while (reader.nextEntry(&name, &size)) {
        if (isCancelled())
            return Result::Cancelled;
        qint64 read = 0;
        const char* data = nullptr;
        qint64 length = 0;
        // readData yields pieces until a zero length ends the entry. Their total must equal the
        // size the entry's header declared.
        do {
            if (!reader.readData(&data, &length))
                return failed(tr("IDS_BACKUP_VERIFY_FAILED"));
            read += length;
        } while (length > 0);
        if (read != size)
            return failed(tr("IDS_BACKUP_VERIFY_FAILED"));
    }
    // The reader must also reach a proper end, and the count and digest of names and sizes must
    // match the writer's, which catches an entry dropped or changed.
    if (!reader.finish() || reader.entryCount() != writer.entryCount() ||
        reader.entriesDigest() != writer.entriesDigest())
        return failed(tr("IDS_BACKUP_VERIFY_FAILED"));
    return Result::Done;
}
