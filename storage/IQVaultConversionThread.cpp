/*
 * Converts the vault's photos, thumbnails, catalogue rows and albums between the protected format
 * and the constant-key format, on its own thread. run() calls convert, which records the direction
 * in a marker file and clears leftover temporaries. It then walks the photos in id order, page by
 * page, converting each one with convertPhoto, which calls storeRow. Albums and finish follow only
 * when no photo was damaged. Each file is written to a temporary, read back and renamed over the
 * original, thumbnail before photo before row, and the marker lets pending() resume an interrupted
 * run. The session key is held in key for the run and released in run().
 */
#include "storage/IQVaultConversionThread.h"

#include "platform/Platform.h"
#include "security/IQCipher.h"
#include "security/IQFieldCipher.h"
#include "security/IQSecureRecord.h"
#include "security/IQVaultKeyFile.h"
#include "storage/IQCatalogueConnection.h"
#include "storage/IQCatalogueSeal.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQPhotoFacts.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QVector>

#include <algorithm>
#include <limits>

namespace {

// Rows are read in pages of this many, so no statement stays open while files are written.
constexpr int pageRows = 256;
// A stored thumbnail is a small JPEG; anything far larger is not one.
constexpr qint64 maxThumbnailBytes = 4 * 1024 * 1024;
// The largest source a vault file holds (one in-memory buffer, as IQEncryptedFile reads it).
constexpr qint64 maxSourceBytes = (std::numeric_limits<int>::max() - 64) / 16 * 16;
// The interface's own connection may be writing (a favorite, facts read in the background).
constexpr int busyTimeoutMs = 10000;
// A row that changes under the run this often in a row is left for the next run.
constexpr int maxRowRetries = 3;
// Damaged photos named in the failure text; the rest are counted.
constexpr int maxNamesShown = 10;
// A marker holds one short word, so at most this many bytes of it are read before trimming and a
// large file is never read whole.
constexpr qint64 maxMarkerBytes = 64;

const char* const markerFileName = "lumencache.conversion";
// Written by markPending and matched by pending(); any other marker content counts as protecting.
const char* const protectWord = "protect";
const char* const unprotectWord = "unprotect";

using Format = IQProtectedFile::Format;
using Identity = IQProtectedFile::Identity;

// The values IQDatabaseMgr seals, in the order the page statement reads them.
struct Column
{
    const char* name;
    // When true, the value is opened and sealed as text and its null is a String null; when false,
    // it is a 64-bit integer handled by the integer functions.
    bool text;
};
// Indices 0..3 match page columns 3..6 and Photo::values; index 2 is fileSize, named by
// sizeColumn.
const Column fileColumns[] = {
    {"fileDisplayName", true},
    {"fileModificationDate", false},
    {"fileSize", false},
    {"fileUTI", true},
};
// Indices 0..3 match page columns 8..11 and Photo::facts.
const Column factColumns[] = {
    {"dateTaken", true},
    {"camera", true},
    {"width", false},
    {"height", false},
};
// Must equal the lengths of the arrays above, since they size Photo's arrays and every loop over
// them.
constexpr int fileColumnCount = 4;
constexpr int factColumnCount = 4;
constexpr int sizeColumn = 2;

// Callers append a WHERE clause with exactly one bound value. Column 7 (F.photoId) is null when
// the LEFT JOIN finds no facts row.
const char* const pageStatement =
    "SELECT A.id, A.filePath, A.fileThumbnail, A.fileDisplayName, A.fileModificationDate, "
    "A.fileSize, A.fileUTI, F.photoId, F.dateTaken, F.camera, F.width, F.height, F.sha256 FROM "
    "encrypted_file_entity A LEFT JOIN photo_facts F ON F.photoId = A.id ";

// Locked means a sealed value with no key, or one the cipher reports as locked; anything else
// unreadable is Damaged.
enum class Opened
{
    Ok,
    Damaged,
    Locked,
};

// A stored value (plain or sealed) as its plain value; a null stays null.
Opened openValue(const Column& column, const QVariant& stored, const QString& row,
                 const IQVaultKey* key, QVariant& plain)
{
    const QString name = QLatin1String(column.name);
    // A null becomes a null of the column's type, so it binds as a typed null and stays null after
    // conversion.
    if (stored.isNull()) {
        plain = QVariant(column.text ? QVariant::String : QVariant::LongLong);
        return Opened::Ok;
    }
    // A plain value is already readable: text passes through, and an integer must parse.
    if (!IQCatalogueSeal::isSealed(stored)) {
        if (column.text) {
            plain = stored.toString();
            return Opened::Ok;
        }
        bool number = false;
        const qint64 value = stored.toLongLong(&number);
        plain = value;
        // Anything but a number is not turned into a well-formed sealed one.
        return number ? Opened::Ok : Opened::Damaged;
    }
    // A sealed value without a key is Locked rather than Damaged, so the run stops instead of
    // listing the photo as damaged.
    if (!key)
        return Opened::Locked;
    IQFieldCipher::Result result = IQFieldCipher::Result::Damaged;
    if (column.text) {
        QString value;
        // row ties the seal to the photo's vault name; albums pass an empty row.
        result = IQFieldCipher::openText(*key, name, stored.toString(), value, row);
        plain = value;
    } else {
        qint64 value = 0;
        result = IQFieldCipher::openInteger(*key, name, stored.toString(), value, row);
        plain = value;
    }
    // Any cipher result other than Ok or Locked counts as Damaged.
    if (result == IQFieldCipher::Result::Ok)
        return Opened::Ok;
    return result == IQFieldCipher::Result::Locked ? Opened::Locked : Opened::Damaged;
}

// Whether a stored value is in the form the target kind keeps it in.
bool inTargetForm(const QVariant& stored, bool protect)
{
    // A null counts as done in both directions because storeRow keeps nulls as nulls; when
    // protecting, a sealed value is done and a plain one is not.
    return stored.isNull() || IQCatalogueSeal::isSealed(stored) == protect;
}

} // namespace

// One catalogue row as readPage read it, before anything is opened. The stored values are kept so
// they can be opened, and so they can guard storeRow's UPDATE against changes made since the read.
struct IQVaultConversionThread::Photo
{
    int id = 0;
    QString photoPath;
    QString thumbnailPath;
    // As stored, plain or sealed, in the order of fileColumns and factColumns.
    QVariant values[fileColumnCount];
    // False when photo_facts has no row for this id; facts and sha256 are then nulls, and they are
    // neither opened nor written.
    bool hasFacts = false;
    QVariant facts[factColumnCount];
    QVariant sha256;
};

// Called before each photo with the number done so far, ahead of the cancellation check; when left
// empty, nothing is called.
std::function<void(IQVaultConversionThread*, int)> IQVaultConversionThread::beforePhoto;

namespace {

// The content of a vault file in the format it is in: a photo cut to its row's size (size >= 0),
// a thumbnail whole with the zero bytes that fill its last block (size < 0).
enum class Read
{
    Ok,
    Damaged,
    Locked,
};

Read readContent(const QString& path, Format format, const Identity& identity, qint64 size,
                 const IQVaultKey* key, QByteArray& content)
{
    content.clear();
    // A protected file checks itself. The limit caps what read accepts: the row's size for a
    // photo, maxThumbnailBytes for a thumbnail.
    if (format == Format::Protected) {
        if (!key)
            return Read::Locked;
        const IQProtectedFile::Result result = IQProtectedFile::read(
            path, identity, *key, content, size >= 0 ? size : maxThumbnailBytes);
        if (result == IQProtectedFile::Result::Locked)
            return Read::Locked;
        // A protected photo must also decrypt to exactly its row's size.
        if (result != IQProtectedFile::Result::Ok || (size >= 0 && content.size() != size)) {
            content.clear();
            return Read::Damaged;
        }
        return Read::Ok;
    }
    // Any format other than protected or constant-key cannot be read by this run.
    if (format != Format::ConstantKey)
        return Read::Damaged;
    // The constant-key format carries no check of its own: the row's size must be the file's
    // exactly and the padding zeros, or the file is not what was stored.
    const qint64 stored = QFileInfo(path).size();
    // With size 1000 the file must be exactly aesPaddedLength(1000) bytes long; a thumbnail only
    // needs whole 16-byte blocks.
    if (size >= 0 ? stored != aesPaddedLength(size) : stored % 16 != 0)
        return Read::Damaged;
    bool ok = false;
    content = IQEncryptedFile::decryptFile(path, &ok, size >= 0 ? stored : maxThumbnailBytes);
    // The decrypted length must equal the file length, so the padding bytes are still present for
    // the check below.
    if (!ok || content.size() != stored) {
        content.clear();
        return Read::Damaged;
    }
    if (size >= 0) {
        // Bytes from size to the end are padding and must all be zero; with size 1000, every byte
        // from 1000 on is checked and the content is then cut to 1000.
        for (qint64 i = size; i < content.size(); ++i) {
            if (content.at(int(i)) != '\0') {
                content.clear();
                return Read::Damaged;
            }
        }
        content.truncate(int(size));
    }
    return Read::Ok;
}

// Whether the stored hash of a photo (plain, or keyed in a protected vault) is that of sha256.
bool hashMatches(const QByteArray& stored, const QByteArray& sha256, const IQVaultKey* key)
{
    // Either form of the stored hash is accepted, so a row part-way through either direction still
    // matches; without a key only the plain form can match.
    return stored == sha256 || (key && stored == IQVaultSession::keyedHash(sha256, *key));
}

enum class Write
{
    Ok,
    Failed,
    Locked,
};

// Loops because QFile::write may take fewer bytes than asked; a return of zero or less ends with
// false.
bool writeAll(QFile& file, const char* data, qint64 length)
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

// Writes content in format to temporary (a new file, owner-only, synced) and reads it back; the
// file is removed again unless it holds exactly content. reason says what failed.
Write writeChecked(const QString& temporary, Format format, const Identity& identity,
                   const IQVaultKey* key, const QByteArray& content, QString& reason)
{
    // What a step killed before left under this name (a link included) goes first.
    if (QFileInfo::exists(temporary) || QFileInfo(temporary).isSymLink()) {
        QFile leftover(temporary);
        if (!leftover.remove()) {
            reason = leftover.errorString();
            return Write::Failed;
        }
    }
    Write result = Write::Ok;
    {
        QFile file;
        // Nothing was created, so this returns before the removal at the end.
        if (createNewFile(temporary, file) != NewFileResult::Created) {
            reason = qt_error_string();
            return Write::Failed;
        }
        // Permissions are restricted to the owner before any content is written.
        bool written = file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        if (written && format == Format::Protected) {
            QBuffer source;
            source.setData(content);
            source.open(QIODevice::ReadOnly);
            // Without a key nothing is written and the result is Locked, which walk turns into a
            // stop rather than a damaged photo.
            const IQProtectedFile::Result encrypted =
                key ? IQProtectedFile::encrypt(source, file, identity, *key)
                    : IQProtectedFile::Result::Locked;
            if (encrypted == IQProtectedFile::Result::Locked)
                result = Write::Locked;
            written = encrypted == IQProtectedFile::Result::Ok;
        } else if (written) {
            // The constant-key format encrypts the whole content in memory with IQEncryptedFile's
            // fixed key text; a cipher of any length other than the padded one counts as a failed
            // write.
            const QByteArray cipher =
                aesEncrypt(content, IQEncryptedFile::keyText(), IQEncryptedFile::keyText());
            written = cipher.size() == aesPaddedLength(content.size()) &&
                      writeAll(file, cipher.constData(), cipher.size());
        }
        // Only a synced file is read back and renamed; a failed sync fails the write.
        written = written && syncToDisk(file);
        // A Locked result keeps its kind; only an Ok result becomes Failed with the file's error.
        if (!written && result == Write::Ok) {
            result = Write::Failed;
            reason = file.errorString();
        }
        file.close();
        // close() can still report an error for buffered data, which also fails the write.
        if (result == Write::Ok && file.error() != QFileDevice::NoError) {
            result = Write::Failed;
            reason = file.errorString();
        }
    }
    if (result == Write::Ok) {
        // Read back from the disk: what the rename will put under the real name.
        bool same = false;
        // key is non-null here, since a protected write only reaches Ok when encrypt ran with a
        // key. The read limit is the content's size.
        if (format == Format::Protected) {
            QByteArray back;
            const IQProtectedFile::Result read =
                IQProtectedFile::read(temporary, identity, *key, back, content.size());
            if (read == IQProtectedFile::Result::Locked)
                result = Write::Locked;
            same = read == IQProtectedFile::Result::Ok && back == content;
        } else {
            // The read-back must have the padded length, begin with content and be zero after it,
            // which is what readContent expects of a photo.
            bool ok = false;
            const QByteArray back =
                IQEncryptedFile::decryptFile(temporary, &ok, aesPaddedLength(content.size()));
            same = ok && back.size() == aesPaddedLength(content.size()) && back.startsWith(content);
            for (int i = content.size(); same && i < back.size(); ++i)
                same = back.at(i) == '\0';
        }
        if (!same && result == Write::Ok) {
            result = Write::Failed;
            reason = IQVaultConversionThread::tr("IDS_CONVERSION_READ_BACK_DIFFERS");
        }
    }
    // Should this fail too, the next run or the next start removes it.
    if (result != Write::Ok)
        QFile::remove(temporary);
    return result;
}

} // namespace

IQVaultConversionThread::IQVaultConversionThread(Direction direction, QObject* parent)
    : QThread(parent), direction(direction)
{
}

IQVaultConversionThread::~IQVaultConversionThread() = default;

// Empty when appDataDirectory() is empty: pending() then reports None and markPending fails.
QString IQVaultConversionThread::markerPath()
{
    const QString data = appDataDirectory();
    return data.isEmpty() ? QString() : data + QLatin1Char('/') + QLatin1String(markerFileName);
}

QString IQVaultConversionThread::temporarySuffix()
{
    // Appended to a vault file's path for its new copy; removeTemporaries deletes files with this
    // ending.
    return QStringLiteral(".converting");
}

IQVaultConversionThread::Pending IQVaultConversionThread::pending()
{
    const QString path = markerPath();
    QFile marker(path);
    // A missing, non-regular or unreadable marker means no conversion was left unfinished.
    if (path.isEmpty() || !QFileInfo(path).isFile() || !marker.open(QIODevice::ReadOnly))
        return Pending::None;
    const QByteArray word = marker.read(maxMarkerBytes).trimmed();
    // Only the exact word unprotect resumes unprotecting. Any other content, protect included,
    // resumes protecting, and only while the key file exists; otherwise None is returned.
    if (word == unprotectWord)
        return Pending::Unprotect;
    // A damaged marker resumes protecting: that direction loses nothing either.
    return QFileInfo::exists(IQVaultKeyFile::defaultPath()) ? Pending::Protect : Pending::None;
}

void IQVaultConversionThread::run()
{
    QString failure;
    const bool completed = convert(failure);
    // The key is released as soon as the run ends, whether it completed, failed or was cancelled.
    key.reset();
    // A cancelled run reports false with an empty failure, because walk sets no text when it stops
    // for cancellation.
    emit conversionFinished(completed, completed ? QString() : failure);
}

bool IQVaultConversionThread::convert(QString& failure)
{
    const bool protect = direction == Direction::Protect;
    // Protecting needs an open, unwiped key. Unprotecting goes on without one, and any sealed
    // value or protected file then stops the run as locked.
    key = IQVaultSession::key();
    if (protect && (!key || key->isWiped())) {
        failure = tr("IDS_CONVERSION_LOCKED");
        return false;
    }
    // Whatever is written meanwhile (an import) takes the target kind.
    IQVaultSession::setTurningBack(!protect);
    // The marker reaches disk before any file or row changes, so pending() finds a run killed
    // later; temporaries left by such a run are removed next.
    if (!markPending(direction, &failure) || !removeTemporaries(failure))
        return false;
    // This thread has its own connection, which waits up to busyTimeoutMs on a locked catalogue.
    IQCatalogueConnection connection(IQCatalogueConnection::cataloguePath(),
                                     QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    QSqlDatabase& db = connection.database();
    if (!connection.open() || !IQDatabaseMgr::createTables(db)) {
        failure =
            tr("IDS_CONVERSION_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(db.lastError()));
        return false;
    }
    // Cancellation returns false without failure text and leaves the marker in place for a later
    // run.
    if (!walk(db, failure) || isCancelled())
        return false;
    // Damaged photos do not stop the walk, but they stop the run before albums and finish, so the
    // marker stays. With 13 damaged photos, 10 names are shown and an eleventh entry says 3 more.
    if (!damaged.isEmpty()) {
        QStringList shown = damaged.mid(0, maxNamesShown);
        if (damaged.size() > maxNamesShown)
            shown.append(tr("IDS_CONVERSION_MORE_PHOTOS").arg(damaged.size() - maxNamesShown));
        failure =
            tr("IDS_CONVERSION_DAMAGED").arg(damaged.size()).arg(shown.join(QStringLiteral(", ")));
        return false;
    }
    // finish removes the marker only after the photos and the albums are both done.
    if (!convertAlbums(db, failure))
        return false;
    return finish(failure);
}

bool IQVaultConversionThread::convertAlbums(QSqlDatabase& db, QString& failure)
{
    // Albums are few: their names and dates change kind in one transaction, after the photos.
    const bool protect = direction == Direction::Protect;
    const Column name{"albumName", true};
    const Column created{"albumCreationDate", false};
    const auto catalogueFailed = [&](const QSqlError& error) {
        failure = tr("IDS_CONVERSION_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(error));
        db.rollback();
        return false;
    };
    // One transaction covers every album update, so any failure rolls all of them back.
    if (!db.transaction())
        return catalogueFailed(db.lastError());
    QSqlQuery rows(db);
    if (!rows.exec(QStringLiteral(
            "SELECT id, albumName, albumCreationDate FROM encrypted_album_entity ORDER BY id")))
        return catalogueFailed(rows.lastError());
    struct Album
    {
        int id;
        QVariant name;
        QVariant created;
    };
    QList<Album> albums;
    // Only albums with a value not yet in the target form are collected, and the whole select
    // finishes before any update.
    while (rows.next()) {
        const Album album{rows.value(0).toInt(), rows.value(1), rows.value(2)};
        if (!inTargetForm(album.name, protect) || !inTargetForm(album.created, protect))
            albums.append(album);
    }
    if (rows.lastError().isValid())
        return catalogueFailed(rows.lastError());
    rows.finish();
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("UPDATE encrypted_album_entity SET albumName = ?, "
                                       "albumCreationDate = ? WHERE id = ?")))
        return catalogueFailed(update.lastError());
    for (const Album& album : qAsConst(albums)) {
        QVariant plainName;
        QVariant plainCreated;
        // Album values are opened and sealed without a row, unlike photo values, which pass their
        // vault name.
        const Opened opened[] = {
            openValue(name, album.name, QString(), key.get(), plainName),
            openValue(created, album.created, QString(), key.get(), plainCreated)};
        if (opened[0] != Opened::Ok || opened[1] != Opened::Ok) {
            db.rollback();
            failure = opened[0] == Opened::Locked || opened[1] == Opened::Locked
                          ? tr("IDS_CONVERSION_LOCKED")
                          : tr("IDS_CONVERSION_ALBUM_DAMAGED").arg(album.id);
            return false;
        }
        // When unprotecting, the opened plain values are stored as they are; nulls stay null in
        // both directions.
        QVariant storedName = plainName;
        QVariant storedCreated = plainCreated;
        if (protect) {
            if (!plainName.isNull())
                storedName =
                    IQFieldCipher::sealText(*key, QLatin1String(name.name), plainName.toString());
            if (!plainCreated.isNull())
                storedCreated = IQFieldCipher::sealInteger(*key, QLatin1String(created.name),
                                                           plainCreated.toLongLong());
            // An empty seal of a present value is taken as a locked key, and the whole transaction
            // is rolled back.
            if ((!plainName.isNull() && storedName.toString().isEmpty()) ||
                (!plainCreated.isNull() && storedCreated.toString().isEmpty())) {
                db.rollback();
                failure = tr("IDS_CONVERSION_LOCKED");
                return false;
            }
        }
        update.bindValue(0, storedName);
        update.bindValue(1, storedCreated);
        update.bindValue(2, album.id);
        if (!update.exec())
            return catalogueFailed(update.lastError());
    }
    if (!db.commit())
        return catalogueFailed(db.lastError());
    return true;
}

bool IQVaultConversionThread::markPending(Direction direction, QString* reason)
{
    QString ignored;
    // reason may be null; errors are then written to a local that is discarded.
    QString& failure = reason ? *reason : ignored;
    const QString path = markerPath();
    const QByteArray word = direction == Direction::Protect ? protectWord : unprotectWord;
    QFile current(path);
    // A marker that already holds this word is left untouched, so a resumed run does not rewrite
    // it.
    if (!path.isEmpty() && current.open(QIODevice::ReadOnly) &&
        current.read(maxMarkerBytes).trimmed() == word)
        return true;
    current.close();
    // QSaveFile writes to a temporary and renames it over the marker on commit, so the old marker
    // stays whole until then.
    QSaveFile file(path);
    const QByteArray line = word + '\n';
    // QSaveFile::commit() syncs the file before it renames; the folder is synced after.
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(line) != line.size() || !file.flush() || !file.commit()) {
        failure = tr("IDS_CONVERSION_MARKER_FAILED").arg(path, file.errorString());
        // Discards the temporary that QSaveFile was writing.
        file.cancelWriting();
        return false;
    }
    // A failed directory sync fails the mark even though the marker was committed.
    if (!syncDirectoryToDisk(QFileInfo(path).absolutePath())) {
        failure = tr("IDS_CONVERSION_MARKER_FAILED").arg(path, qt_error_string());
        return false;
    }
    return true;
}

bool IQVaultConversionThread::removeTemporaries(QString& failure)
{
    const QString suffix = temporarySuffix();
    // These are the photo and thumbnail subdirectories, the same ones convertPhoto checks paths
    // against.
    for (const char* kind : {"TFO", "TFT"}) {
        const QString extension = QLatin1Char('.') + QLatin1String(kind);
        // Hidden and system entries are listed too, so a leftover is not missed because of its
        // attributes.
        QDirIterator it(IQEncryptedFile::vaultSubdirectory(QLatin1String(kind)),
                        QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            it.next();
            const QString fileName = it.fileName();
            // Only the names a step gives its new file: {uuid}.TFO.converting.
            if (!fileName.endsWith(extension + suffix) ||
                IQVaultJournal::nameOf(fileName.left(fileName.size() - suffix.size())).isEmpty())
                continue;
            // A leftover that cannot be removed stops the run before anything is converted.
            QFile file(it.filePath());
            if (!file.remove()) {
                failure = tr("IDS_CONVERSION_REMOVE_FAILED").arg(it.filePath(), file.errorString());
                return false;
            }
        }
    }
    return true;
}

bool IQVaultConversionThread::readPage(QSqlDatabase& db, const QString& condition,
                                       const QVariant& bound, QVector<Photo>& page,
                                       QString& failure)
{
    page.clear();
    QSqlQuery query(db);
    // The query is forward-only and read to the end before returning, so no statement is open
    // while convertPhoto writes.
    query.setForwardOnly(true);
    if (!query.prepare(QLatin1String(pageStatement) + condition)) {
        failure =
            tr("IDS_CONVERSION_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(query.lastError()));
        return false;
    }
    // The single bound value is the last id handled when reading a page, or the photo's id when
    // reading it again.
    query.addBindValue(bound);
    if (!query.exec()) {
        failure =
            tr("IDS_CONVERSION_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(query.lastError()));
        return false;
    }
    while (query.next()) {
        Photo photo;
        photo.id = query.value(0).toInt();
        photo.photoPath = query.value(1).toString();
        photo.thumbnailPath = query.value(2).toString();
        for (int i = 0; i < fileColumnCount; ++i)
            photo.values[i] = query.value(3 + i);
        // Column 7 is the facts row's photoId, which is null only when no facts row joined.
        photo.hasFacts = !query.isNull(7);
        for (int i = 0; i < factColumnCount; ++i)
            photo.facts[i] = query.value(8 + i);
        photo.sha256 = query.value(12);
        page.append(photo);
    }
    // An error while stepping fails the whole page instead of returning a short one.
    if (query.lastError().isValid()) {
        failure =
            tr("IDS_CONVERSION_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(query.lastError()));
        return false;
    }
    return true;
}

QString IQVaultConversionThread::nameOf(const Photo& photo) const
{
    QVariant name;
    // The display name is opened only so it can be shown; a damaged or empty name falls back
    // below.
    if (openValue(fileColumns[0], photo.values[0], IQCatalogueSeal::rowOf(photo.photoPath),
                  key.get(), name) == Opened::Ok &&
        !name.toString().isEmpty())
        return name.toString();
    // Without its name (damaged, or sealed and locked), a photo is named by its vault name.
    const QString row = IQCatalogueSeal::rowOf(photo.photoPath);
    // A row with an empty vault name and id 42 is shown as #42.
    return row.isEmpty() ? QStringLiteral("#%1").arg(photo.id) : row;
}

bool IQVaultConversionThread::walk(QSqlDatabase& db, QString& failure)
{
    QSqlQuery count(db);
    // The count is taken once and used only for progress; photos added or removed later change
    // what is walked but not total.
    if (!count.exec(QStringLiteral("SELECT COUNT(*) FROM encrypted_file_entity")) ||
        !count.next()) {
        failure =
            tr("IDS_CONVERSION_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(count.lastError()));
        return false;
    }
    const int total = count.value(0).toInt();
    count.finish();

    int done = 0;
    int lastId = 0;
    QVector<Photo> page;
    // Each page starts after the last id handled, so rows added, deleted or rewritten in between
    // do not shift the pages; the loop ends at the first empty page.
    for (;;) {
        if (!readPage(db, QStringLiteral("WHERE A.id > ? ORDER BY A.id LIMIT %1").arg(pageRows),
                      lastId, page, failure))
            return false;
        if (page.isEmpty())
            break;
        for (const Photo& listed : qAsConst(page)) {
            // The hook runs before the cancellation check, so it can cancel just ahead of a photo.
            if (beforePhoto)
                beforePhoto(this, done);
            if (isCancelled())
                return true;
            const QString name = nameOf(listed);
            // max keeps the total above the index when photos were added after the count; with
            // total 5 at done 5, the total reported is 6.
            emit converting(done, std::max(total, done + 1), name);
            // A copy, so a re-read can replace it while lastId still comes from the listed row.
            Photo photo = listed;
            Step step = convertPhoto(db, photo, failure);
            // A Changed row is re-read and retried up to maxRowRetries times, and four Changed
            // results in a row end the run. A Damaged row is re-read only once, to tell a deleted
            // photo from a damaged one.
            for (int retry = 0;
                 (step == Step::Changed || step == Step::Damaged) && retry < maxRowRetries;
                 ++retry) {
                // Read again by id: a photo deleted meanwhile is neither damaged nor converted.
                QVector<Photo> again;
                if (!readPage(db, QStringLiteral("WHERE A.id = ?"), photo.id, again, failure))
                    return false;
                if (again.isEmpty()) {
                    // A photo gone from the catalogue has its files removed and counts as done.
                    step = forgetDeleted(photo, failure);
                    break;
                }
                if (step == Step::Damaged)
                    break;
                photo = again.first();
                step = convertPhoto(db, photo, failure);
            }
            switch (step) {
            case Step::Done:
                break;
            case Step::Damaged:
                // A damaged photo is listed and skipped, its files and row left as they were, and
                // the walk goes on.
                damaged.append(name);
                break;
            case Step::Locked:
                failure = tr("IDS_CONVERSION_LOCKED");
                return false;
            case Step::Changed:
                failure = tr("IDS_CONVERSION_ROW_CHANGED").arg(name);
                return false;
            case Step::Failed:
                // failure was already set by the step that failed.
                return false;
            }
            // done counts damaged photos too, and lastId takes the listed id even when a re-read
            // replaced photo.
            ++done;
            lastId = listed.id;
        }
    }
    // A final report with no name marks the end of the photos.
    emit converting(done, std::max(total, done), QString());
    return true;
}

IQVaultConversionThread::Step IQVaultConversionThread::forgetDeleted(const Photo& photo,
                                                                     QString& failure)
{
    // Its files may have been put back under their names after the deletion removed them; they
    // must not come back as recovered photos at the next start.
    IQEncryptedFile files;
    files.filePath = photo.photoPath;
    files.fileThumbnail = photo.thumbnailPath;
    // Paths that are not the vault's own are left alone and count as done; only vault files are
    // removed.
    if (!IQEncryptedFile::isVaultFile(files.filePath, QStringLiteral("TFO")) ||
        !IQEncryptedFile::isVaultFile(files.fileThumbnail, QStringLiteral("TFT")) ||
        IQEncryptedFile::removeVaultFiles(files))
        return Step::Done;
    failure = tr("IDS_CONVERSION_REMOVE_FAILED").arg(files.filePath, qt_error_string());
    return Step::Failed;
}

IQVaultConversionThread::Step
IQVaultConversionThread::convertPhoto(QSqlDatabase& db, const Photo& photo, QString& failure)
{
    const bool protect = direction == Direction::Protect;
    const Format target = protect ? Format::Protected : Format::ConstantKey;
    const QString row = IQCatalogueSeal::rowOf(photo.photoPath);
    // Paths from the catalogue are untrusted: only the vault's own files are read or replaced.
    if (!IQEncryptedFile::isVaultFile(photo.photoPath, QStringLiteral("TFO")) ||
        !IQEncryptedFile::isVaultFile(photo.thumbnailPath, QStringLiteral("TFT")) ||
        IQVaultJournal::nameOf(photo.thumbnailPath) != row)
        return Step::Damaged;

    // Formats are read from the files themselves, so files already converted by a killed run are
    // not written again.
    const Format thumbnailFormat = IQProtectedFile::formatOf(photo.thumbnailPath);
    const Format photoFormat = IQProtectedFile::formatOf(photo.photoPath);
    // rowDone holds when every stored value is already in the target form, nulls included; facts
    // count only when a facts row exists.
    bool rowDone = true;
    for (const QVariant& value : photo.values)
        rowDone = rowDone && inTargetForm(value, protect);
    for (int i = 0; photo.hasFacts && i < factColumnCount; ++i)
        rowDone = rowDone && inTargetForm(photo.facts[i], protect);
    // Nothing to do: both files and the row already match the target, as after a resumed run.
    if (thumbnailFormat == target && photoFormat == target && rowDone)
        return Step::Done;

    // Everything is read and checked before anything is written: a damaged photo keeps every
    // byte it has.
    QVariant values[fileColumnCount];
    QVariant facts[factColumnCount];
    // One loop covers both arrays: i from 0 to 3 opens the file values, and 4 to 7 opens the
    // facts, stopping at 4 when there is no facts row.
    for (int i = 0; i < fileColumnCount + factColumnCount; ++i) {
        const bool file = i < fileColumnCount;
        if (!file && !photo.hasFacts)
            break;
        const Opened opened =
            file ? openValue(fileColumns[i], photo.values[i], row, key.get(), values[i])
                 : openValue(factColumns[i - fileColumnCount], photo.facts[i - fileColumnCount],
                             row, key.get(), facts[i - fileColumnCount]);
        // The first value that will not open decides the step: Locked stops the run, and Damaged
        // lists the photo.
        if (opened != Opened::Ok)
            return opened == Opened::Locked ? Step::Locked : Step::Damaged;
    }
    const qint64 size = values[sizeColumn].toLongLong();
    // A null, negative or too large size means the photo cannot be read to an exact length.
    if (values[sizeColumn].isNull() || size < 0 || size > maxSourceBytes)
        return Step::Damaged;

    // The identities pass the file kind and the row's vault name to the protected-file functions,
    // both for reading and for writing.
    const Identity thumbnailIdentity{IQProtectedFile::Kind::Thumbnail, row};
    const Identity photoIdentity{IQProtectedFile::Kind::Photo, row};
    const auto stepOf = [](Read read) {
        return read == Read::Locked ? Step::Locked : Step::Damaged;
    };
    QByteArray thumbnail;
    // A thumbnail is read only when it must be rewritten, and it is read whole with its padding
    // (size -1).
    if (thumbnailFormat != target) {
        const Read read = readContent(photo.thumbnailPath, thumbnailFormat, thumbnailIdentity, -1,
                                      key.get(), thumbnail);
        if (read != Read::Ok)
            return stepOf(read);
    }
    QByteArray content;
    QByteArray sha256;
    const bool hashed = !photo.sha256.isNull();
    // The photo is read when its file changes format, or when the row changes and has a hash,
    // because storeRow must rewrite that hash from the content's sha256.
    if (photoFormat != target || (!rowDone && hashed)) {
        const Read read =
            readContent(photo.photoPath, photoFormat, photoIdentity, size, key.get(), content);
        if (read != Read::Ok)
            return stepOf(read);
        if (hashed) {
            sha256 = IQPhotoFacts::sha256Of(content);
            // Content that matches neither form of the stored hash is damaged, and nothing is
            // written.
            if (!hashMatches(photo.sha256.toByteArray(), sha256, key.get()))
                return Step::Damaged;
        }
    }

    // Thumbnail first, then the photo, then the row: each step leaves a vault that reads whole.
    const struct
    {
        bool due;
        const QString& path;
        const Identity& identity;
        const QByteArray& bytes;
    } files[] = {
        {thumbnailFormat != target, photo.thumbnailPath, thumbnailIdentity, thumbnail},
        {photoFormat != target, photo.photoPath, photoIdentity, content},
    };
    // Each due file is written to its path plus the suffix, checked by writeChecked, then renamed
    // over the original; a file already in the target format is skipped.
    for (const auto& file : files) {
        if (!file.due)
            continue;
        const QString temporary = file.path + temporarySuffix();
        QString reason;
        const Write written =
            writeChecked(temporary, target, file.identity, key.get(), file.bytes, reason);
        if (written == Write::Locked)
            return Step::Locked;
        if (written != Write::Ok) {
            failure = tr("IDS_CONVERSION_WRITE_FAILED").arg(nameOf(photo), reason);
            return Step::Failed;
        }
        // When the rename fails, the temporary is removed and the run stops with the system's
        // error.
        if (!replaceFile(temporary, file.path)) {
            const QString reason = qt_error_string();
            QFile::remove(temporary);
            failure = tr("IDS_CONVERSION_WRITE_FAILED").arg(nameOf(photo), reason);
            return Step::Failed;
        }
    }
    content.clear();
    thumbnail.clear();
    // Only the files differed, so the row is left as it is.
    if (rowDone)
        return Step::Done;
    return storeRow(db, photo, values, facts, sha256, failure);
}

IQVaultConversionThread::Step
IQVaultConversionThread::storeRow(QSqlDatabase& db, const Photo& photo, const QVariant* values,
                                  const QVariant* facts, const QByteArray& sha256, QString& failure)
{
    const bool protect = direction == Direction::Protect;
    const QString row = IQCatalogueSeal::rowOf(photo.photoPath);
    bool locked = false;
    // A null stays null in either kind: the catalogue shows which values are unknown, not what
    // the known ones are.
    const auto stored = [&](const Column& column, const QVariant& plain) -> QVariant {
        if (plain.isNull() || !protect)
            return plain;
        const QString name = QLatin1String(column.name);
        const QString sealed =
            column.text ? IQFieldCipher::sealText(*key, name, plain.toString(), row)
                        : IQFieldCipher::sealInteger(*key, name, plain.toLongLong(), row);
        // An empty seal means the key could not seal; locked is checked after binding but before
        // anything executes.
        locked = locked || sealed.isEmpty();
        return sealed;
    };
    const auto catalogueFailed = [&](const QSqlError& error) {
        failure = tr("IDS_CONVERSION_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(error));
        db.rollback();
        return Step::Failed;
    };

    if (!db.transaction()) {
        failure =
            tr("IDS_CONVERSION_CATALOGUE_FAILED").arg(IQDatabaseMgr::errorText(db.lastError()));
        return Step::Failed;
    }
    // Guarded by the values read before: a row changed meanwhile (facts read in the background)
    // is not written over with what it held before.
    QSqlQuery file(db);
    // IS treats two nulls as equal, so a null stored value still matches. The binds are the new
    // values, then the id, then the values as read.
    file.prepare(QStringLiteral(
        "UPDATE encrypted_file_entity SET fileDisplayName = ?, fileModificationDate = ?, "
        "fileSize = ?, fileUTI = ? WHERE id = ? AND fileDisplayName IS ? AND "
        "fileModificationDate IS ? AND fileSize IS ? AND fileUTI IS ?"));
    for (int i = 0; i < fileColumnCount; ++i)
        file.addBindValue(stored(fileColumns[i], values[i]));
    file.addBindValue(photo.id);
    for (const QVariant& value : photo.values)
        file.addBindValue(value);
    // Nothing has executed yet, so the rollback only ends the empty transaction.
    if (locked) {
        db.rollback();
        return Step::Locked;
    }
    if (!file.exec())
        return catalogueFailed(file.lastError());
    // No row matched, so it changed or was deleted since it was read; walk then reads it again.
    if (file.numRowsAffected() != 1) {
        db.rollback();
        return Step::Changed;
    }
    if (photo.hasFacts) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "UPDATE photo_facts SET dateTaken = ?, camera = ?, width = ?, height = ?, sha256 = ? "
            "WHERE photoId = ? AND dateTaken IS ? AND camera IS ? AND width IS ? AND height IS ? "
            "AND sha256 IS ?"));
        for (int i = 0; i < factColumnCount; ++i)
            query.addBindValue(stored(factColumns[i], facts[i]));
        // A present hash is rewritten from the content's sha256, keyed when protecting and plain
        // when not; a null hash stays null.
        QVariant hash = photo.sha256;
        if (!photo.sha256.isNull()) {
            hash = protect ? IQVaultSession::keyedHash(sha256, *key) : sha256;
            locked = locked || hash.toByteArray().isEmpty();
        }
        query.addBindValue(hash);
        query.addBindValue(photo.id);
        for (const QVariant& value : photo.facts)
            query.addBindValue(value);
        // The old hash is bound as read, so a hash set in the meantime makes this step Changed.
        query.addBindValue(photo.sha256);
        if (locked) {
            db.rollback();
            return Step::Locked;
        }
        if (!query.exec())
            return catalogueFailed(query.lastError());
        // A changed facts row also rolls back the file row's update, so both rows change together
        // or not at all.
        if (query.numRowsAffected() != 1) {
            db.rollback();
            return Step::Changed;
        }
    }
    if (!db.commit())
        return catalogueFailed(db.lastError());
    return Step::Done;
}

bool IQVaultConversionThread::finish(QString& failure)
{
    const QString data = appDataDirectory();
    if (direction == Direction::Unprotect) {
        // Only now that nothing is left protected: the key file opened what was.
        const QString keyFile = IQVaultKeyFile::defaultPath();
        QFile file(keyFile);
        // A dangling link is removed too, while a missing key file is not an error.
        if (!keyFile.isEmpty() && (QFileInfo::exists(keyFile) || QFileInfo(keyFile).isSymLink()) &&
            !file.remove()) {
            failure = tr("IDS_CONVERSION_REMOVE_FAILED").arg(keyFile, file.errorString());
            return false;
        }
        // The sync result is not checked; the marker removal below follows either way.
        syncDirectoryToDisk(data);
    }
    // The marker is removed last, so a crash before this point resumes the same direction.
    QFile marker(markerPath());
    if (QFileInfo::exists(marker.fileName()) && !marker.remove()) {
        failure = tr("IDS_CONVERSION_REMOVE_FAILED").arg(marker.fileName(), marker.errorString());
        return false;
    }
    syncDirectoryToDisk(data);
    return true;
}
