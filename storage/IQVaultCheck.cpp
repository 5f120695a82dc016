#include "storage/IQVaultCheck.h"

#include "platform/Platform.h"
#include "security/IQCipher.h"
#include "security/IQSecureRecord.h"
#include "storage/IQCatalogueConnection.h"
#include "storage/IQCatalogueSeal.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQImageDecoding.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>

#include <algorithm>

namespace {

// Enough of a photo's beginning for every reader to recognise its format.
constexpr qint64 headBytes = 16 * 1024;
const QSize thumbnailBox(120, 120);

enum class Health
{
    Healthy,
    Damaged,
    Unavailable,
};

Health checkHealth(QSqlDatabase& db, QString* problem)
{
    if (!IQCatalogueConnection::openDatabase(db)) {
        *problem = IQDatabaseMgr::errorText(db.lastError());
        return IQDatabaseMgr::isDamage(db.lastError()) ? Health::Damaged : Health::Unavailable;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA integrity_check"))) {
        *problem = IQDatabaseMgr::errorText(query.lastError());
        return IQDatabaseMgr::isDamage(query.lastError()) ? Health::Damaged : Health::Unavailable;
    }
    QStringList findings;
    while (query.next())
        findings.append(query.value(0).toString());
    if (query.lastError().isValid()) {
        *problem = IQDatabaseMgr::errorText(query.lastError());
        return IQDatabaseMgr::isDamage(query.lastError()) ? Health::Damaged : Health::Unavailable;
    }
    if (findings != QStringList{QStringLiteral("ok")}) {
        qDebug() << "vault check: catalogue integrity:" << findings.mid(0, 5);
        return Health::Damaged;
    }
    return Health::Healthy;
}

// Moves the damaged catalogue and its SQLite side files aside; the new name is returned.
QString putAside(const QString& path)
{
    const QString aside = path + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    if (QFileInfo::exists(aside) || !QFile::rename(path, aside))
        return QString();
    // A hot journal belongs to the file it was written for; it must not meet the new catalogue.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QString side = path + QLatin1String(suffix);
        if (QFileInfo::exists(side))
            QFile::rename(side, aside + QLatin1String(suffix));
    }
    return aside;
}

bool isTemporaryName(const QString& fileName, const QString& extension)
{
    // Unfinished atomic writes are named after their target with a random suffix.
    const int nameLength = 38;
    return fileName.size() > nameLength + 5 && IQVaultJournal::isName(fileName.left(nameLength)) &&
           fileName.mid(nameLength, 5) == QLatin1Char('.') + extension + QLatin1Char('.');
}

struct Row
{
    QString photoName;
    QString thumbnailName;
};

// Start: the start-up check, which settles what a crash left. Examine: a look at the running
// vault that changes nothing. Recover: cataloguing chosen files without rows.
enum class Mode
{
    Start,
    Examine,
    Recover,
};

class Check
{
public:
    explicit Check(Mode mode)
        : mode(mode), connection(QStringLiteral("lumencache-vault-check-%1").arg(quintptr(this)))
    {
    }

    IQVaultCheck::Report run();
    IQVaultCheck::Findings examine(const IQVaultCheck::Progress& progress);
    IQVaultCheck::Report recoverOrphans(const QStringList& names);

private:
    // Runs work on a connection of the check's own, closed again before returning; false when
    // the data directory is unknown.
    template <typename Work>
    bool withCatalogue(Work work);
    bool openCatalogue(QSqlDatabase& db);
    void listVault();
    bool readRows(QSqlDatabase& db);
    void noteRow(int id, const QString& displayName, qint64 size, const QString& photo,
                 const QString& thumbnail);
    void settleJournal();
    QStringList orphans();
    void recover(QSqlDatabase& db, const QStringList& orphans);
    bool recoverOne(QSqlQuery& insert, QSqlQuery& link, int albumId, int number,
                    const QString& name);
    int recoveredAlbum(QSqlDatabase& db);
    void compareHashes(QSqlDatabase& db, const IQVaultCheck::Progress& progress);
    bool remove(const QString& path);
    void fail(const QString& problem);

    const Mode mode;
    QString connection;
    QString data;
    QString vault;
    QString cataloguePath;
    QSet<QString> owned;
    // The store-named, non-link files of the vault: photos with their sizes, thumbnails.
    QHash<QString, qint64> photoSizes;
    QSet<QString> thumbnails;
    IQVaultCheck::Report report;
    IQVaultCheck::Findings findings;
    // Rows found faulty before their contents are compared.
    QSet<int> faulty;
};

template <typename Work>
bool Check::withCatalogue(Work work)
{
    data = appDataDirectory();
    if (data.isEmpty())
        return false;
    vault = QDir(data + QStringLiteral("/vault")).path();
    cataloguePath = data + QLatin1Char('/') + IQDatabaseMgr::fileName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return true;
}

void Check::fail(const QString& problem)
{
    report.skipped = true;
    report.problems.append(problem);
    findings.skipped = true;
    findings.problems.append(problem);
}

bool Check::remove(const QString& path)
{
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return true;
    if (QFile::remove(path))
        return true;
    report.problems.append(IQVaultCheck::tr("IDS_CHECK_CANNOT_REMOVE").arg(path));
    return false;
}

bool Check::openCatalogue(QSqlDatabase& db)
{
    db.setDatabaseName(cataloguePath);
    if (mode == Mode::Recover) {
        // Just examined: the catalogue's health was known a moment ago.
        if (IQCatalogueConnection::openDatabase(db))
            return true;
        fail(IQDatabaseMgr::errorText(db.lastError()));
        return false;
    }
    QString problem;
    const Health health = checkHealth(db, &problem);
    if (health == Health::Unavailable) {
        fail(problem);
        return false;
    }
    if (health == Health::Damaged && mode == Mode::Examine) {
        // Only the start-up check may put the catalogue aside: the running program holds it.
        findings.catalogueDamaged = true;
        return false;
    }
    if (health == Health::Damaged) {
        db.close();
        report.catalogueDamaged = true;
        report.damagedCopy = putAside(cataloguePath);
        if (report.damagedCopy.isEmpty()) {
            // Never written over: without a copy aside, the damaged file stays as it is.
            fail(IQVaultCheck::tr("IDS_CHECK_CANNOT_PUT_ASIDE"));
            return false;
        }
        if (!IQCatalogueConnection::openDatabase(db)) {
            fail(IQDatabaseMgr::errorText(db.lastError()));
            return false;
        }
    }
    if (mode == Mode::Examine)
        return true;
    makeOwnerOnlyFile(cataloguePath);
    if (!IQDatabaseMgr::createTables(db)) {
        fail(IQVaultCheck::tr("IDS_CHECK_CANNOT_CREATE"));
        return false;
    }
    return true;
}

void Check::listVault()
{
    // One pass over each folder: the names and types come with the directory entries, and only
    // the photo files are asked for their size, so a large vault costs one stat per photo.
    for (const char* kind : {"TFO", "TFT"}) {
        const QString extension = QLatin1String(kind);
        const QString folder = vault + QLatin1Char('/') + extension;
        const bool photos = extension == QLatin1String("TFO");
        QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System);
        while (it.hasNext()) {
            it.next();
            const QString fileName = it.fileName();
            if (isTemporaryName(fileName, extension)) {
                // While the program runs, one may be a store in flight.
                if (mode == Mode::Start && remove(it.filePath()))
                    ++report.temporaryRemoved;
                continue;
            }
            const QString name = IQVaultJournal::nameOf(fileName);
            // Links and foreign files are not ours to keep or remove.
            if (name.isEmpty() || !fileName.endsWith(extension) || it.fileInfo().isSymLink())
                continue;
            if (photos)
                photoSizes.insert(name, it.fileInfo().size());
            else
                thumbnails.insert(name);
        }
    }
}

bool Check::readRows(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT id, fileDisplayName, fileSize, filePath, fileThumbnail "
                                   "FROM encrypted_file_entity"))) {
        fail(IQDatabaseMgr::errorText(query.lastError()));
        return false;
    }
    while (query.next()) {
        const QString photo = query.value(3).toString();
        const QVariant storedName = query.value(1);
        const QVariant storedSize = query.value(2);
        if (!IQCatalogueSeal::isSealed(storedName) && !IQCatalogueSeal::isSealed(storedSize)) {
            noteRow(query.value(0).toInt(), storedName.toString(), storedSize.toLongLong(), photo,
                    query.value(4).toString());
            continue;
        }
        const QString row = IQCatalogueSeal::rowOf(photo);
        bool sizeOpened = true;
        qint64 size =
            IQCatalogueSeal::openInteger(QStringLiteral("fileSize"), storedSize, row, &sizeOpened);
        // Before a protected vault is unlocked its sizes cannot be read: only the files' presence
        // is checked then. Once unlocked, a size that does not open is damage.
        if (!sizeOpened)
            size = IQVaultSession::key() ? -2 : -1;
        noteRow(query.value(0).toInt(),
                IQCatalogueSeal::openText(QStringLiteral("fileDisplayName"), storedName, row), size,
                photo, query.value(4).toString());
    }
    if (query.lastError().isValid()) {
        fail(IQDatabaseMgr::errorText(query.lastError()));
        return false;
    }
    // While the program runs, the journal's names belong to a job in flight: never orphans.
    if (mode != Mode::Start) {
        for (const QString& name : IQVaultJournal::names())
            owned.insert(name);
    }
    return true;
}

void Check::noteRow(int id, const QString& displayName, qint64 size, const QString& photo,
                    const QString& thumbnail)
{
    using Findings = IQVaultCheck::Findings;
    // A row naming anything, inside the vault or out, protects that name from removal.
    const QString photoName = IQVaultJournal::nameOf(photo);
    const QString thumbnailName = IQVaultJournal::nameOf(thumbnail);
    if (!photoName.isEmpty())
        owned.insert(photoName);
    if (!thumbnailName.isEmpty())
        owned.insert(thumbnailName);
    ++findings.rowsChecked;
    // The exact path a store writes, and a file of the size the row promises.
    const bool photoInVault =
        !photoName.isEmpty() &&
        photo == vault + QStringLiteral("/TFO/") + photoName + QStringLiteral(".TFO") &&
        !QFileInfo(photo).isSymLink();
    const bool thumbnailInVault =
        !thumbnailName.isEmpty() &&
        thumbnail == vault + QStringLiteral("/TFT/") + thumbnailName + QStringLiteral(".TFT") &&
        !QFileInfo(thumbnail).isSymLink();
    const qint64 stored = photoInVault ? photoSizes.value(photoName, -1) : -1;
    Findings::Fault fault;
    if (!photoInVault || !thumbnailInVault)
        fault = Findings::OutsideVault;
    else if (stored < 0)
        fault = Findings::MissingFile;
    else if (size == -2)
        fault = Findings::WrongSize;
    else if (size == -1) {
        if (!thumbnails.contains(thumbnailName))
            fault = Findings::MissingThumbnail;
        else
            return;
    } else if (stored == IQProtectedFile::storedSize(size, IQProtectedFile::Kind::Photo)) {
        // A protected file: its size is exact, and its chunks are checked when read.
        if (thumbnails.contains(thumbnailName))
            return;
        fault = Findings::MissingThumbnail;
    } else if (stored < aesPaddedLength(size))
        fault = Findings::CutFile;
    else if (!IQEncryptedFile::matchesSourceSize(stored, size))
        fault = Findings::WrongSize;
    else if (!thumbnails.contains(thumbnailName))
        fault = Findings::MissingThumbnail;
    else
        return;
    ++report.damagedRows;
    if (mode != Mode::Examine)
        return;
    faulty.insert(id);
    findings.rows.append({id, displayName, photo, thumbnail, fault});
}

void Check::settleJournal()
{
    const QStringList listed = IQVaultJournal::names();
    QStringList settled;
    for (const QString& name : listed) {
        // The journal speaks of the rows of the catalogue that was lost: with those gone, a
        // listed file may be a photo whose row had been written, so it is recovered instead.
        if (owned.contains(name) || report.catalogueDamaged) {
            settled.append(name);
            continue;
        }
        bool gone = true;
        for (const char* kind : {"TFO", "TFT"}) {
            const QString path = vault + QLatin1Char('/') + QLatin1String(kind) + QLatin1Char('/') +
                                 name + QLatin1Char('.') + QLatin1String(kind);
            const bool existed = QFileInfo::exists(path);
            if (!remove(path))
                gone = false;
            else if (existed)
                ++report.removed;
        }
        if (gone) {
            settled.append(name);
            photoSizes.remove(name);
            thumbnails.remove(name);
        }
    }
    // A kill while a line was written leaves an empty or cut line; with every name settled the
    // journal goes whole, damage included.
    const bool cleared =
        settled.size() == listed.size() ? IQVaultJournal::reset() : IQVaultJournal::forget(settled);
    if (!cleared)
        report.problems.append(IQVaultCheck::tr("IDS_CHECK_CANNOT_REMOVE")
                                   .arg(QDir::toNativeSeparators(IQVaultJournal::path())));
}

QStringList Check::orphans()
{
    QStringList found;
    for (auto it = photoSizes.cbegin(); it != photoSizes.cend(); ++it) {
        if (!owned.contains(it.key()))
            found.append(it.key());
    }
    for (const QString& name : qAsConst(thumbnails)) {
        // A thumbnail without its photo is what a failed store leaves: nothing to recover.
        if (owned.contains(name) || photoSizes.contains(name))
            continue;
        if (mode != Mode::Start) {
            ++findings.strayThumbnails;
            continue;
        }
        const QString path = vault + QStringLiteral("/TFT/") + name + QStringLiteral(".TFT");
        if (remove(path))
            ++report.removed;
    }
    // Oldest first, so recovered numbers follow the order the photos came in.
    const QString folder = vault + QStringLiteral("/TFO/");
    QList<QPair<QDateTime, QString>> dated;
    for (const QString& name : qAsConst(found))
        dated.append({QFileInfo(folder + name + QStringLiteral(".TFO")).lastModified(), name});
    std::sort(dated.begin(), dated.end());
    found.clear();
    for (const auto& entry : qAsConst(dated))
        found.append(entry.second);
    return found;
}

int Check::recoveredAlbum(QSqlDatabase& db)
{
    const QString albumName = IQVaultCheck::recoveredAlbumName();
    const int found = IQDatabaseMgr::findAlbum(db, albumName);
    if (found != 0)
        return std::max(found, 0);
    QSqlQuery query(db);
    query.prepare(IQDatabaseMgr::insertAlbumStatement());
    IQDatabaseMgr::bindAlbum(query, albumName, QDateTime::currentDateTime());
    return query.exec() ? query.lastInsertId().toInt() : 0;
}

bool Check::recoverOne(QSqlQuery& insert, QSqlQuery& link, int albumId, int number,
                       const QString& name)
{
    const QString photoPath = vault + QStringLiteral("/TFO/") + name + QStringLiteral(".TFO");
    const QString thumbnailPath = vault + QStringLiteral("/TFT/") + name + QStringLiteral(".TFT");
    const QFileInfo info(photoPath);
    const qint64 stored = info.size();
    bool headRead = false;
    bool tailRead = false;
    QByteArray head;
    QByteArray tail;
    qint64 size = -1;
    if (IQEncryptedFile::isProtectedFile(photoPath)) {
        // Its exact length is known once it checks out, which needs the vault's key: locked, it
        // is left where it is for a later check.
        const std::unique_ptr<QIODevice> content = IQEncryptedFile::openContent(photoPath, -1);
        headRead = tailRead = bool(content);
        if (content) {
            size = content->size();
            head = content->read(headBytes);
        }
    } else {
        head = IQEncryptedFile::decryptRange(photoPath, 0, headBytes, &headRead);
        tail = IQEncryptedFile::decryptRange(photoPath, std::max<qint64>(0, stored - 16), 16,
                                             &tailRead);
    }
    if (!headRead || !tailRead) {
        report.problems.append(IQVaultCheck::tr("IDS_CHECK_UNREADABLE").arg(photoPath));
        return false;
    }

    QByteArray format;
    {
        QByteArray copy = head;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        if (reader.canRead())
            format = reader.format();
    }

    // The photo's own thumbnail is kept when it is whole; otherwise one is made anew.
    bool thumbnailUsable = false;
    {
        bool ok = false;
        const QByteArray bytes = IQEncryptedFile::decryptFile(thumbnailPath, &ok);
        thumbnailUsable = ok && !readJpegImage(bytes).isNull();
    }
    if (size < 0)
        size = IQVaultCheck::sourceLength(head, tail, stored);
    if (!thumbnailUsable) {
        bool ok = false;
        QByteArray bytes = IQEncryptedFile::decryptFile(photoPath, &ok);
        bytes.truncate(int(std::min<qint64>(size, bytes.size())));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImage small = ok ? readThumbnailImage(&buffer, thumbnailBox) : QImage();
        if (small.isNull())
            small = IQEncryptedFile::fileTypeIcon(QString(), bytes);
        if (!IQEncryptedFile::writeEncryptedImage(small, "jpeg", thumbnailPath)) {
            report.problems.append(IQVaultCheck::tr("IDS_CHECK_CANNOT_WRITE").arg(thumbnailPath));
            return false;
        }
    }

    QString displayName =
        IQVaultCheck::tr("IDS_RECOVERED_NAME").arg(number, 4, 10, QLatin1Char('0'));
    if (!format.isEmpty())
        displayName += QLatin1Char('.') + QString::fromLatin1(format == "jpeg" ? "jpg" : format);
    IQEncryptedFile photo;
    photo.fileDisplayName = displayName;
    photo.fileModificationDate = info.lastModified();
    photo.fileThumbnail = thumbnailPath;
    photo.fileSize = size;
    photo.filePath = photoPath;
    photo.fileUTI = QString::fromLatin1(format);
    IQDatabaseMgr::bindFile(insert, photo);
    if (!insert.exec())
        return false;
    link.bindValue(0, albumId);
    link.bindValue(1, insert.lastInsertId());
    return link.exec();
}

void Check::recover(QSqlDatabase& db, const QStringList& orphans)
{
    if (orphans.isEmpty())
        return;
    if (!db.transaction()) {
        report.problems.append(IQDatabaseMgr::errorText(db.lastError()));
        return;
    }
    const int albumId = recoveredAlbum(db);
    QSqlQuery count(db);
    count.prepare(
        QStringLiteral("SELECT COUNT(*) FROM encrypted_album_file_entity WHERE albumId = ?"));
    count.addBindValue(albumId);
    int number = count.exec() && count.next() ? count.value(0).toInt() : 0;
    QSqlQuery insert(db);
    insert.prepare(IQDatabaseMgr::insertFileStatement());
    QSqlQuery link(db);
    link.prepare(
        QStringLiteral("INSERT INTO encrypted_album_file_entity(albumId, fileId) VALUES(?, ?)"));
    int recovered = 0;
    bool failed = albumId == 0;
    for (const QString& name : orphans) {
        if (failed)
            break;
        if (recoverOne(insert, link, albumId, number + 1, name)) {
            ++number;
            ++recovered;
        } else if (insert.lastError().isValid() || link.lastError().isValid()) {
            failed = true;
        }
    }
    if (failed || !db.commit()) {
        report.problems.append(IQDatabaseMgr::errorText(
            insert.lastError().isValid() ? insert.lastError() : db.lastError()));
        db.rollback();
        return;
    }
    report.recovered = recovered;
}

IQVaultCheck::Report Check::run()
{
    const bool ran = withCatalogue([this](QSqlDatabase& db) {
        if (openCatalogue(db)) {
            listVault();
            if (readRows(db)) {
                settleJournal();
                recover(db, orphans());
            }
        }
    });
    if (!ran)
        report.skipped = true;
    return report;
}

IQVaultCheck::Findings Check::examine(const IQVaultCheck::Progress& progress)
{
    const bool ran = withCatalogue([this, &progress](QSqlDatabase& db) {
        if (!openCatalogue(db))
            return;
        listVault();
        findings.filesChecked = photoSizes.size() + thumbnails.size();
        if (!readRows(db))
            return;
        findings.orphans = orphans();
        compareHashes(db, progress);
    });
    if (!ran)
        findings.skipped = true;
    return findings;
}

IQVaultCheck::Report Check::recoverOrphans(const QStringList& names)
{
    const bool ran = withCatalogue([this, &names](QSqlDatabase& db) {
        if (!openCatalogue(db))
            return;
        listVault();
        if (!readRows(db))
            return;
        // Only what is still without a row: a name is never catalogued twice.
        const QSet<QString> chosen(names.cbegin(), names.cend());
        QStringList still = orphans();
        still.erase(
            std::remove_if(still.begin(), still.end(),
                           [&chosen](const QString& name) { return !chosen.contains(name); }),
            still.end());
        recover(db, still);
    });
    if (!ran)
        report.skipped = true;
    return report;
}

void Check::compareHashes(QSqlDatabase& db, const IQVaultCheck::Progress& progress)
{
    // Only photos whose facts hold a SHA-256; a catalogue without the facts table has none.
    if (!db.tables(QSql::Tables).contains(QStringLiteral("photo_facts")))
        return;
    const QString from = QStringLiteral(
        " FROM encrypted_file_entity A JOIN photo_facts F ON F.photoId = A.id WHERE F.sha256 IS "
        "NOT NULL");
    QSqlQuery count(db);
    if (!count.exec(QStringLiteral("SELECT COUNT(*)") + from) || !count.next()) {
        fail(IQDatabaseMgr::errorText(count.lastError()));
        return;
    }
    findings.hashesToCheck = count.value(0).toInt();
    count.finish();
    if (progress && !progress(0, findings.hashesToCheck, QString())) {
        findings.cancelled = findings.hashesToCheck > 0;
        return;
    }
    // Read a page at a time, so no read lock is held while photos are decrypted (the program
    // may write meanwhile) and memory does not grow with the library.
    constexpr int page = 256;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT A.id, A.fileDisplayName, A.fileSize, A.filePath, "
                                 "A.fileThumbnail, F.sha256") +
                  from + QStringLiteral(" AND A.id > ? ORDER BY A.id LIMIT ?"));
    int lastId = 0;
    for (;;) {
        struct Stored
        {
            IQVaultCheck::Findings::Row row;
            qint64 size;
            QByteArray sha256;
        };
        QList<Stored> rows;
        query.bindValue(0, lastId);
        query.bindValue(1, page);
        if (!query.exec()) {
            fail(IQDatabaseMgr::errorText(query.lastError()));
            return;
        }
        while (query.next()) {
            Stored stored;
            stored.row.id = query.value(0).toInt();
            stored.row.filePath = query.value(3).toString();
            const QString row = IQCatalogueSeal::rowOf(stored.row.filePath);
            stored.row.displayName =
                IQCatalogueSeal::openText(QStringLiteral("fileDisplayName"), query.value(1), row);
            bool sizeOpened = true;
            stored.size = IQCatalogueSeal::openInteger(QStringLiteral("fileSize"), query.value(2),
                                                       row, &sizeOpened);
            if (!sizeOpened)
                stored.size = -1;
            stored.row.thumbnailPath = query.value(4).toString();
            stored.row.fault = IQVaultCheck::Findings::ContentChanged;
            stored.sha256 = query.value(5).toByteArray();
            rows.append(stored);
        }
        if (query.lastError().isValid()) {
            fail(IQDatabaseMgr::errorText(query.lastError()));
            return;
        }
        query.finish();
        if (rows.isEmpty())
            return;
        for (const Stored& stored : qAsConst(rows)) {
            lastId = stored.row.id;
            // Rows already found faulty are not read: their files are gone, cut or not ours.
            if (!faulty.contains(stored.row.id) &&
                IQEncryptedFile::isVaultFile(stored.row.filePath, QStringLiteral("TFO"))) {
                bool ok = false;
                QByteArray bytes = IQEncryptedFile::decryptFile(stored.row.filePath, &ok);
                if (ok && IQEncryptedFile::matchesSourceSize(bytes.size(), stored.size))
                    bytes.truncate(int(stored.size));
                const QByteArray sha256 =
                    QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
                // While the vault changes kind, rows converted so far hold the keyed hash and the
                // others the plain one (IQVaultConversionThread): either is the photo's.
                const std::shared_ptr<IQVaultKey> key = IQVaultSession::key();
                const bool same = stored.sha256 == sha256 ||
                                  (key && stored.sha256 == IQVaultSession::keyedHash(sha256, *key));
                if (!ok || stored.size < 0 || !same)
                    findings.rows.append(stored.row);
            }
            ++findings.hashesChecked;
            if (progress &&
                !progress(findings.hashesChecked, findings.hashesToCheck, stored.row.displayName)) {
                findings.cancelled = findings.hashesChecked < findings.hashesToCheck;
                return;
            }
        }
    }
}

} // namespace

IQVaultCheck::Report IQVaultCheck::run()
{
    Check check(Mode::Start);
    return check.run();
}

IQVaultCheck::Findings IQVaultCheck::examine(const Progress& progress)
{
    Check check(Mode::Examine);
    return check.examine(progress);
}

IQVaultCheck::Report IQVaultCheck::recoverOrphans(const QStringList& names)
{
    Check check(Mode::Recover);
    return check.recoverOrphans(names);
}

QString IQVaultCheck::recoveredAlbumName()
{
    return tr("IDS_RECOVERED_ALBUM");
}

qint64 IQVaultCheck::sourceLength(const QByteArray& head, const QByteArray& lastBlock,
                                  qint64 paddedLength)
{
    const auto little32 = [&head](int at) {
        return qint64(quint8(head.at(at))) | qint64(quint8(head.at(at + 1))) << 8 |
               qint64(quint8(head.at(at + 2))) << 16 | qint64(quint8(head.at(at + 3))) << 24;
    };
    // Formats that state their own length say exactly where the padding begins.
    qint64 stated = -1;
    if (head.size() >= 6 && head.startsWith("BM"))
        stated = little32(2);
    else if (head.size() >= 12 && head.startsWith("RIFF"))
        stated = little32(4) + 8;
    if (stated >= 0 && stated > paddedLength - 16 && stated <= paddedLength)
        return stated;
    // Otherwise the padding is the zero bytes at the end, at most 15 of them.
    int zeros = 0;
    for (int i = lastBlock.size() - 1; i >= 0 && zeros < 15 && lastBlock.at(i) == 0; --i)
        ++zeros;
    return std::max<qint64>(0, paddedLength - zeros);
}
