/*
 * Exercises backup and restore end to end: each test runs IQBackupThread or IQRestoreThread to
 * completion, then compares the library's catalogue rows, vault files, journal and staging folder,
 * as text, with a snapshot taken before or with the source bytes. initTestCase builds a four-photo
 * library in the sandbox's own data folder and writes one backup of it. It also writes a second
 * backup of the same photos from a protected vault in another data folder, and later tests reuse
 * both backups' paths and bytes. Qt Test runs the slots in declaration order, and several of them
 * delete photos from the sandbox library (red.jpg, later every photo), so each test depends on
 * what the ones before it left. Other data folders are reached by switching XDG_DATA_HOME, either
 * through OtherAccount or by hand.
 */
#include "support/TestMain.h"

#include "../security/FileSizeLimit.h"
#include "VaultFixtures.h"

#include "platform/Platform.h"
#include "security/IQPasswordManager.h"
#include "storage/IQBackupHeader.h"
#include "storage/IQBackupReader.h"
#include "storage/IQBackupStaging.h"
#include "storage/IQBackupThread.h"
#include "storage/IQBackupWriter.h"
#include "storage/IQCatalogueConnection.h"
#include "storage/IQCatalogueSeal.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQExportThread.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQRestoreThread.h"
#include "storage/IQVaultCheck.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>

#include <sys/resource.h>

namespace {

// The wrong-password rows use near variants of this value: one with a trailing space, and one cut
// short.
const QString backupPassword = QStringLiteral("correct horse battery");

// Filled by whichever ending signal the worker emits. failures keeps every reason in the order
// emitted, so a test can require exactly one.
struct Outcome
{
    QStringList failures;
    bool cancelled = false;
    int count = 0;  // photos backed up, or restored
    int second = 0; // rows left out, or photos already in the library
};

// Starts the worker on its own thread and blocks until it ends. The connections are direct because
// the context object, the worker, lives in this thread, and this thread's event loop does not run
// during wait(). Queued calls would never reach outcome before it is returned. The lambdas run on
// the worker's thread, and wait() returning orders their writes before the return.
Outcome backUp(const QString& target, const QString& password = backupPassword)
{
    IQBackupThread worker(target, password);
    Outcome outcome;
    QObject::connect(
        &worker, &IQBackupThread::backupFailed, &worker,
        [&outcome](const QString& reason) { outcome.failures << reason; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &IQBackupThread::backupCancelled, &worker,
        [&outcome] { outcome.cancelled = true; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &IQBackupThread::backupFinished, &worker,
        [&outcome](int photos, int leftOut) {
            outcome.count = photos;
            outcome.second = leftOut;
        },
        Qt::DirectConnection);
    worker.start();
    worker.wait();
    return outcome;
}

// Same pattern as backUp, for a restore, with the restore's three ending signals.
Outcome restore(const QString& source, const QString& password = backupPassword)
{
    IQRestoreThread worker(source, password);
    Outcome outcome;
    QObject::connect(
        &worker, &IQRestoreThread::restoreFailed, &worker,
        [&outcome](const QString& reason) { outcome.failures << reason; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &IQRestoreThread::restoreCancelled, &worker,
        [&outcome] { outcome.cancelled = true; }, Qt::DirectConnection);
    QObject::connect(
        &worker, &IQRestoreThread::restoreFinished, &worker,
        [&outcome](int restored, int alreadyThere) {
            outcome.count = restored;
            outcome.second = alreadyThere;
        },
        Qt::DirectConnection);
    worker.start();
    worker.wait();
    return outcome;
}

// Every row of the catalogue's tables, as text, through a connection of its own (the data
// folder may not be the one IQDatabaseMgr opened).
QStringList catalogueRows()
{
    QStringList rows;
    // Read-only, so taking a snapshot to compare states cannot itself change the catalogue.
    IQCatalogueConnection connection(IQCatalogueConnection::cataloguePath(),
                                     QStringLiteral("QSQLITE_OPEN_READONLY"));
    // A missing catalogue gives one marker row rather than an empty list. It therefore never
    // equals the snapshot of a catalogue whose tables exist but are empty.
    if (!connection.open())
        return {QStringLiteral("(no catalogue)")};
    for (const char* table : {"encrypted_file_entity", "encrypted_album_entity",
                              "encrypted_album_file_entity", "photo_facts"}) {
        QSqlQuery query(connection.database());
        // ORDER BY 1 sorts on the first column, so two snapshots of the same rows list them in the
        // same order. A table that cannot be read adds a marker line and yields no rows.
        if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table))))
            rows << QLatin1String(table) + QStringLiteral(": unreadable");
        while (query.next()) {
            QStringList fields;
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            // Fields are joined with '|'. That is why a field that is neither first nor last can
            // be found as "|value|".
            rows << QLatin1String(table) + QStringLiteral(": ") + fields.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// What a restore must leave exactly as it was when it refuses a backup.
QStringList libraryState()
{
    // A refused or undone restore must leave every part unchanged: the catalogue rows, the vault
    // file names, the journal names and the staging folder's files, hidden ones included.
    QStringList state = catalogueRows();
    state << fixtures::vaultFiles();
    state << QStringLiteral("journal: ") + IQVaultJournal::names().join(QLatin1Char(','));
    state << QStringLiteral("staging: ") +
                 QDir(fixtures::dataDirectory() + QStringLiteral("/staging"))
                     .entryList(QDir::Files | QDir::Hidden)
                     .join(QLatin1Char(','));
    return state;
}

// The restored library's photos, by name: what export gives for each, and its catalogue fields
// (opened under the session's key where the vault seals them).
struct Restored
{
    QByteArray bytes;
    qint64 modified = 0;
    int rating = 0;
    QString type;
    QStringList albums;
    QString camera;
    QString dateTaken;
    bool thumbnailShown = false;
};

// Reads every catalogued photo and opens its sealed fields. It then exports all the photos in one
// synchronous run and reads each exported file back by display name. Photos that share a display
// name would share one map entry.
QMap<QString, Restored> exportLibrary(const QString& folder)
{
    QMap<QString, Restored> photos;
    IQEncryptedFileList files;
    IQCatalogueConnection connection(IQCatalogueConnection::cataloguePath(),
                                     QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!connection.open())
        return photos;
    QSqlQuery query(connection.database());
    // Column indexes used below: 0 id, 1 display name, 2 modification date, 3 rating, 4 size, 5
    // type, 6 vault path, 7 thumbnail, 8 album names joined by commas, 9 camera, 10 date taken.
    // The LEFT JOIN keeps photos that have no facts row; for those, camera and date come back
    // null.
    query.exec(QStringLiteral(
        "SELECT A.id, A.fileDisplayName, A.fileModificationDate, A.fileRating, A.fileSize, "
        "A.fileUTI, A.filePath, A.fileThumbnail, (SELECT group_concat(C.albumName, ',') FROM "
        "encrypted_album_file_entity L JOIN encrypted_album_entity C ON C.id = L.albumId WHERE "
        "L.fileId = A.id), F.camera, F.dateTaken FROM encrypted_file_entity A LEFT JOIN "
        "photo_facts F ON F.photoId = A.id"));
    while (query.next()) {
        auto file = std::make_shared<IQEncryptedFile>();
        file->id = query.value(0).toInt();
        file->filePath = query.value(6).toString();
        file->fileThumbnail = query.value(7).toString();
        // The row key derived from the vault path ties each sealed value to its photo. The same
        // key goes to every open call for this row.
        const QString row = IQCatalogueSeal::rowOf(file->filePath);
        const auto text = [&query, &row](const char* column, int index) {
            return IQCatalogueSeal::openText(QLatin1String(column), query.value(index), row);
        };
        file->fileDisplayName = text("fileDisplayName", 1);
        file->fileSize =
            IQCatalogueSeal::openInteger(QStringLiteral("fileSize"), query.value(4), row);
        file->fileUTI = text("fileUTI", 5);
        files << file;
        // operator[] creates the entry under the opened display name. The files read back after
        // the export are looked up by this same name.
        Restored& photo = photos[file->fileDisplayName];
        photo.modified = IQCatalogueSeal::openInteger(QStringLiteral("fileModificationDate"),
                                                      query.value(2), row);
        photo.rating = query.value(3).toInt();
        photo.type = file->fileUTI;
        // Album names are sealed in a protected vault; base64 holds no comma.
        for (const QString& name : query.value(8).toString().split(QLatin1Char(','),
                                                                   Qt::SkipEmptyParts))
            photo.albums << IQDatabaseMgr::albumNameOf(name);
        photo.albums.sort();
        photo.camera = text("camera", 9);
        photo.dateTaken = text("dateTaken", 10);
        // A null image means no thumbnail could be produced from the restored files.
        photo.thumbnailShown = !file->thumbnail(0, 0).isNull();
    }
    // run() is called directly, so the export runs on this thread and has finished before the
    // files are read.
    IQExportThread exporter(files, folder);
    exporter.run();
    for (auto it = photos.begin(); it != photos.end(); ++it)
        it->bytes = fixtures::readFile(QDir(folder).filePath(it.key()));
    return photos;
}

// The hashes the catalogue stores, in hex, sorted.
QStringList storedHashes()
{
    QStringList hashes;
    IQCatalogueConnection connection(IQCatalogueConnection::cataloguePath(),
                                     QStringLiteral("QSQLITE_OPEN_READONLY"));
    QSqlQuery query(connection.database());
    // Any failure gives one marker entry, which never equals a list of hex hashes.
    if (!connection.open() ||
        !query.exec(QStringLiteral("SELECT sha256 FROM photo_facts WHERE sha256 IS NOT NULL")))
        return {QStringLiteral("(unreadable)")};
    while (query.next())
        hashes << QString::fromLatin1(query.value(0).toByteArray().toHex());
    // Sorted, so comparing with catalogueHashesOf ignores row order.
    hashes.sort();
    return hashes;
}

// The hashes of sources as the session's vault stores them (keyed when protected), sorted.
QStringList catalogueHashesOf(const QMap<QString, QByteArray>& sources)
{
    // Each source's SHA-256 goes through the session's catalogueHash, so the result matches
    // storedHashes whether or not the current vault keys its hashes. The result depends on which
    // session is open at the call.
    QStringList hashes;
    for (const QByteArray& bytes : sources) {
        hashes << QString::fromLatin1(
            IQVaultSession::catalogueHash(
                QCryptographicHash::hash(bytes, QCryptographicHash::Sha256))
                .toHex());
    }
    hashes.sort();
    return hashes;
}

// Which of names (as UTF-8) the files of the staging folder hold.
QStringList plainInStaging(const QStringList& names)
{
    QStringList found;
    const QDir staging(fixtures::dataDirectory() + QStringLiteral("/staging"));
    // Each file in staging, hidden ones too, is searched byte by byte for each name's UTF-8 form.
    // Every hit adds one "file: name" entry, so a name found in two files counts twice.
    for (const QString& file : staging.entryList(QDir::Files | QDir::Hidden)) {
        const QByteArray bytes = fixtures::readFile(staging.filePath(file));
        for (const QString& name : names) {
            if (bytes.contains(name.toUtf8()))
                found << file + QStringLiteral(": ") + name;
        }
    }
    return found;
}

// Flips bit 0x20 of the byte at offset at; for example 'a' (0x61) becomes 'A' (0x41). The flipped
// copy is returned. at must lie inside bytes.
QByteArray changed(QByteArray bytes, qint64 at)
{
    bytes[int(at)] = char(bytes.at(int(at)) ^ 0x20);
    return bytes;
}

// The backup at path written again with its entries passed through change, which may rename
// them, change their data or drop them (false): a backup that holds under its password but not
// in its contents.
QByteArray rewritten(const QString& path,
                     const std::function<bool(QString& name, QByteArray& data)>& change)
{
    QFile source(path);
    IQBackupReader reader;
    // Any failure to open, read or write returns an empty QByteArray.
    if (!source.open(QIODevice::ReadOnly) || !reader.open(&source, backupPassword))
        return QByteArray();
    // The new file lives in a temporary folder that is removed on return, so its bytes are read
    // out before then.
    QTemporaryDir folder;
    QFile target(folder.filePath(QStringLiteral("rewritten")));
    IQBackupWriter writer;
    if (!target.open(QIODevice::WriteOnly) || !writer.open(&target, backupPassword))
        return QByteArray();
    QString name;
    qint64 size = 0;
    while (reader.nextEntry(&name, &size)) {
        QByteArray data;
        const char* block = nullptr;
        qint64 length = 0;
        // readData hands out blocks until one of length zero marks the end of the entry. All
        // blocks are gathered so that change sees the whole entry.
        do {
            if (!reader.readData(&block, &length))
                return QByteArray();
            data.append(block, int(length));
        } while (length > 0);
        // When change returns false the entry is skipped. Otherwise it is written under its name
        // and size as change left them.
        if (change(name, data) &&
            (!writer.addEntry(name, data.size()) || !writer.addData(data.constData(), data.size())))
            return QByteArray();
    }
    if (!writer.finish())
        return QByteArray();
    target.close();
    return fixtures::readFile(target.fileName());
}

// catalogue (an SQLite file) without the photos' rating column: every row and entry still in
// its place, only a column missing that the merge reads.
QByteArray withoutRatings(const QByteArray& catalogue)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("foreign.sqlite"));
    // The catalogue bytes are written to a file so SQLite can alter them there; the edited file is
    // then read back.
    if (!fixtures::writeFile(path, catalogue))
        return QByteArray();
    {
        IQCatalogueConnection connection(path);
        QSqlQuery query(connection.database());
        if (!connection.open() ||
            !query.exec(QStringLiteral("ALTER TABLE encrypted_file_entity DROP COLUMN fileRating")))
            return QByteArray();
    }
    return fixtures::readFile(path);
}

// Another account's data folder (XDG_DATA_HOME) and vault session for a scope, the sandbox's own
// given back at its end, a failed check included.
class OtherAccount
{
public:
    // Captures the sandbox's XDG_DATA_HOME when constructed; the destructor puts it back.
    OtherAccount() : ownData(qgetenv("XDG_DATA_HOME")) {}
    // Runs on every exit from the scope, including a QVERIFY's early return. Later tests therefore
    // see the sandbox's data folder with no vault session open.
    ~OtherAccount()
    {
        IQVaultSession::close();
        qputenv("XDG_DATA_HOME", ownData);
    }
    OtherAccount(const OtherAccount&) = delete;
    OtherAccount& operator=(const OtherAccount&) = delete;

    // Moves to folder, with a new vault key of its own when protectedVault.
    bool enter(const QString& folder, bool protectedVault)
    {
        // Any session opened for an earlier folder is closed first, so entering an unprotected
        // folder leaves no session open.
        IQVaultSession::close();
        if (protectedVault)
            IQVaultSession::open(IQVaultKey::generate());
        // Returns whether the variable could be set.
        return qputenv("XDG_DATA_HOME", QFile::encodeName(folder));
    }

private:
    QByteArray ownData;
};

// The sandbox library's photos, favorites, facts and albums, imported into the vault of the
// current data folder through a connection of its own (IQDatabaseMgr stays with the sandbox's
// folder), in the session's vault kind, with no stored hashes: a restore works them out.
bool fillLibrary(const QMap<QString, QByteArray>& sources, const QMap<QString, qint64>& dates,
                 const QString& folder)
{
    // cataloguePath() follows the current XDG_DATA_HOME, so this is the catalogue of the folder
    // entered through OtherAccount.
    IQCatalogueConnection connection(IQCatalogueConnection::cataloguePath());
    QSqlDatabase& db = connection.database();
    // Tables are created in this catalogue, and every insert runs in one transaction that is
    // committed at the end. Any failure returns false before the commit.
    if (!connection.open() || !IQDatabaseMgr::createTables(db) || !db.transaction())
        return false;
    QSqlQuery insert(db);
    QSqlQuery facts(db);
    QSqlQuery album(db);
    QSqlQuery link(db);
    if (!insert.prepare(IQDatabaseMgr::insertFileStatement()) ||
        !facts.prepare(IQDatabaseMgr::upsertFactsStatement()) ||
        !album.prepare(IQDatabaseMgr::insertAlbumStatement()) ||
        !link.prepare(QStringLiteral(
            "INSERT INTO encrypted_album_file_entity(albumId, fileId) VALUES(?, ?)")))
        return false;
    QList<int> holidays;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        // Each source is written afresh into folder and imported from there, so its vault file is
        // made in the current session's kind.
        const QString path = QDir(folder).filePath(it.key());
        if (!fixtures::writeFile(path, it.value()))
            return false;
        auto photo = IQEncryptedFile::create(path);
        if (!photo)
            return false;
        // The photo is catalogued within this transaction, so its name is taken off the vault
        // journal. After a killed restore, that journal lists the vault files left without a row.
        IQVaultJournal::forget({IQVaultJournal::nameOf(photo->filePath)});
        photo->fileModificationDate = QDateTime::fromSecsSinceEpoch(dates.value(it.key()));
        // The favorites match initTestCase: red.jpg and the name beginning with "été".
        photo->fileRating = it.key() == QLatin1String("red.jpg") || it.key().startsWith("été");
        // Without a stored hash, a restore into this folder has to hash the vault's photos itself.
        photo->facts.sha256.clear();
        // blue.png gets the same facts as in initTestCase.
        if (it.key() == QLatin1String("blue.png")) {
            photo->facts.read = true;
            photo->facts.camera = QStringLiteral("Canon EOS 80D");
            photo->facts.dateTaken = QDateTime(QDate(2019, 7, 14), QTime(18, 30, 5));
        }
        IQDatabaseMgr::bindFile(insert, *photo);
        if (!insert.exec())
            return false;
        // The new row id is used for this photo's facts row and for its album links.
        const int id = insert.lastInsertId().toInt();
        IQDatabaseMgr::bindFacts(facts, id, IQCatalogueSeal::rowOf(photo->filePath), photo->facts);
        if (!facts.exec())
            return false;
        // The Holidays members match initTestCase: red.jpg and large.bin.
        if (it.key() == QLatin1String("red.jpg") || it.key() == QLatin1String("large.bin"))
            holidays << id;
    }
    QVariant holidaysId;
    // Both albums get the same fixed second value and an empty third.
    for (const char* name : {"Holidays", "Empty"}) {
        album.bindValue(0, QLatin1String(name));
        album.bindValue(1, 1500000000);
        album.bindValue(2, QString());
        if (!album.exec())
            return false;
        // holidaysId is set only on the first pass, so it holds the id of Holidays.
        if (!holidaysId.isValid())
            holidaysId = album.lastInsertId();
    }
    for (const int id : holidays) {
        link.bindValue(0, holidaysId);
        link.bindValue(1, id);
        if (!link.exec())
            return false;
    }
    return db.commit();
}

// Peak resident memory of the process so far, in MiB.
double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in KiB, so dividing by 1024 gives MiB. Because it is a peak it only
    // grows: the difference between two readings shows only a new high.
    return usage.ru_maxrss / 1024.0;
}

} // namespace

class TestBackup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTripIntoAnotherDataFolder();
    void restoreIntoSameLibraryFindsEveryPhoto();
    void everyVaultKindRoundTrips_data();
    void everyVaultKindRoundTrips();
    void refusedBackupChangesNothing_data();
    void refusedBackupChangesNothing();
    void craftedHeaderRefusedBeforeDerivation_data();
    void craftedHeaderRefusedBeforeDerivation();
    void archiveEndIsNotTheFileEnd();
    void fullDiskLeavesNoBackup();
    void unreadableVaultFileFailsBackup();
    void cancelLeavesNothing();
    void killedRestoreIsUndoneAtStart();

private:
    // The sources of the library's photos, by display name.
    QMap<QString, QByteArray> originals;
    // Each original's modification time in seconds since the epoch, as the photo objects held it
    // after import.
    QMap<QString, qint64> originalDates;
    // Holds the sources, both backups and the tests' other files. It is removed along with the
    // test object.
    QTemporaryDir work;
    QString backupPath;
    // Raw bytes of backupPath; the refused-backup and crafted-header rows make their changes on
    // copies of them.
    QByteArray backupBytes;
    // The backup's entry names in archive order: the manifest, the catalogue, then two entries per
    // photo.
    QStringList backupEntries;
    // A backup of the same library kept in a protected vault.
    QString protectedBackupPath;
    // Raw bytes of protectedBackupPath, whose entries add the vault key after the manifest.
    QByteArray protectedBackupBytes;
};

void TestBackup::initTestCase()
{
    QVERIFY(work.isValid());
    const QString sources = work.filePath(QStringLiteral("sources"));
    QVERIFY(QDir().mkpath(sources));
    // A JPEG, a PNG, a file that is no picture and large enough to span several chunks, and a
    // name outside ASCII.
    struct Source
    {
        QString name;
        QByteArray bytes;
    };
    // large.bin is 2600 KiB plus 7 bytes, about 2.54 MiB. It alone spans more than two 1 MiB
    // chunks and ends away from any chunk boundary.
    const QList<Source> list{
        {QStringLiteral("red.jpg"), fixtures::encode(fixtures::twoToneImage({64, 48}), "JPEG")},
        {QStringLiteral("blue.png"), fixtures::encode(fixtures::twoToneImage({40, 30}), "PNG")},
        {QStringLiteral("large.bin"), fixtures::patternBytes(2600 * 1024 + 7)},
        {QStringLiteral("été à Zürich.png"),
         fixtures::encode(fixtures::twoToneImage({20, 20}), "PNG")},
    };
    IQEncryptedFileList photos;
    for (const Source& source : list) {
        const QString path = QDir(sources).filePath(source.name);
        QVERIFY(fixtures::writeFile(path, source.bytes));
        auto photo = IQEncryptedFile::create(path);
        QVERIFY(photo);
        // The indexes used below follow this list: 0 red.jpg, 1 blue.png, 2 large.bin, 3 the name
        // beginning with "été".
        photos << photo;
        originals.insert(source.name, source.bytes);
    }
    photos.at(0)->fileRating = 1;
    photos.at(3)->fileRating = 1;
    photos.at(1)->facts.read = true;
    photos.at(1)->facts.camera = QStringLiteral("Canon EOS 80D");
    photos.at(1)->facts.dateTaken = QDateTime(QDate(2019, 7, 14), QTime(18, 30, 5));
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // insertFiles stores the ratings and facts set just above. The dates are then read back from
    // the same objects as imported.
    QVERIFY(catalogue->insertFiles(photos));
    for (const auto& photo : photos)
        originalDates.insert(photo->fileDisplayName,
                             photo->fileModificationDate.toSecsSinceEpoch());
    QVERIFY(catalogue->insertAlbum(QStringLiteral("Holidays")));
    QVERIFY(catalogue->insertAlbum(QStringLiteral("Empty")));
    QVERIFY(catalogue->addFilesToAlbum({photos.at(0), photos.at(2)},
                                       catalogue->albumByName(QStringLiteral("Holidays"))->id));

    backupPath = work.filePath(QStringLiteral("vault.lcbackup"));
    const Outcome outcome = backUp(backupPath);
    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.count, 4);
    // All four photos were backed up and no row was left out.
    QCOMPARE(outcome.second, 0);
    backupBytes = fixtures::readFile(backupPath);
    // Here rewritten only collects entry names; the bytes it returns are dropped.
    rewritten(backupPath, [this](QString& name, QByteArray&) {
        backupEntries << name;
        return true;
    });
    // 2 + 2 × 4 = 10 entries.
    QCOMPARE(backupEntries.size(), 2 + 2 * 4);
    QCOMPARE(backupEntries.mid(0, 2), (QStringList{"manifest.json", "catalogue.sqlite"}));
    // Header, then at least three chunks: enough to cut, flip and reorder.
    QVERIFY(backupBytes.size() > IQBackupHeader::size + 2 * (1 << 20));
    QVERIFY(backupBytes.startsWith("LCBACKUP"));
    // Nothing but the backup itself is left beside it or in the data folder.
    QCOMPARE(QDir(work.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("vault.lcbackup")});
    QVERIFY(QDir(fixtures::dataDirectory() + QStringLiteral("/staging"))
                .entryList(QDir::Files | QDir::Hidden)
                .isEmpty());

    // The same library in a protected vault of a data folder of its own, backed up too.
    QTemporaryDir protectedData;
    Outcome kept;
    {
        OtherAccount account;
        QVERIFY(account.enter(protectedData.path(), true));
        QVERIFY(fillLibrary(originals, originalDates, sources));
        protectedBackupPath = work.filePath(QStringLiteral("protected.lcbackup"));
        kept = backUp(protectedBackupPath);
    }
    QCOMPARE(kept.failures, QStringList());
    QCOMPARE(kept.count, 4);
    protectedBackupBytes = fixtures::readFile(protectedBackupPath);
    QStringList protectedEntries;
    rewritten(protectedBackupPath, [&protectedEntries](QString& name, QByteArray&) {
        protectedEntries << name;
        return true;
    });
    // In a protected backup the vault key is the second entry, between manifest and catalogue.
    QCOMPARE(protectedEntries.mid(0, 3),
             (QStringList{"manifest.json", "vaultkey", "catalogue.sqlite"}));
    QCOMPARE(protectedEntries.size(), 3 + 2 * 4);
}

void TestBackup::roundTripIntoAnotherDataFolder()
{
    // Another account on another machine: a data folder of its own with a password record of
    // its own, and no catalogue yet.
    const QByteArray ownData = qgetenv("XDG_DATA_HOME");
    QTemporaryDir other;
    // Set by hand rather than through OtherAccount; the new folder has no vault session and no
    // catalogue.
    QVERIFY(qputenv("XDG_DATA_HOME", QFile::encodeName(other.path())));
    // The other folder gets a password record of its own, different from the backup's password.
    // The end of the test checks that the restore leaves it alone.
    QVERIFY(gPasswordManager->setCredentials(currentUserName(), QStringLiteral("another one")));

    Outcome outcome = restore(backupPath);
    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.count, 4);
    QCOMPARE(outcome.second, 0);
    const QString exported = other.filePath(QStringLiteral("exported"));
    QVERIFY(QDir().mkpath(exported));
    const QMap<QString, Restored> photos = exportLibrary(exported);
    // QMap keys come out sorted, so equality means the same set of display names.
    QCOMPARE(photos.keys(), originals.keys());
    for (auto it = originals.cbegin(); it != originals.cend(); ++it) {
        const Restored& photo = photos.value(it.key());
        QVERIFY2(photo.bytes == it.value(), qPrintable(it.key()));
        QCOMPARE(photo.modified, originalDates.value(it.key()));
    }
    QCOMPARE(photos.value(QStringLiteral("red.jpg")).rating, 1);
    QCOMPARE(photos.value(QStringLiteral("été à Zürich.png")).rating, 1);
    QCOMPARE(photos.value(QStringLiteral("blue.png")).rating, 0);
    // The JPEG's type opens as "jpeg".
    QCOMPARE(photos.value(QStringLiteral("red.jpg")).type, QStringLiteral("jpeg"));
    QCOMPARE(photos.value(QStringLiteral("red.jpg")).albums, QStringList{"Holidays"});
    QCOMPARE(photos.value(QStringLiteral("large.bin")).albums, QStringList{"Holidays"});
    QCOMPARE(photos.value(QStringLiteral("blue.png")).albums, QStringList());
    QCOMPARE(photos.value(QStringLiteral("blue.png")).camera, QStringLiteral("Canon EOS 80D"));
    // Albums come over by name, the empty one too.
    const QStringList albums = catalogueRows().filter(QStringLiteral("encrypted_album_entity: "));
    // Album rows come in id order, so Holidays, created first, comes before Empty.
    QCOMPARE(albums.size(), 2);
    QVERIFY2(albums.at(0).contains(QStringLiteral("|Holidays|")), qPrintable(albums.at(0)));
    QVERIFY2(albums.at(1).contains(QStringLiteral("|Empty|")), qPrintable(albums.at(1)));

    // The same backup again brings nothing new: every photo is known by its hash.
    const QStringList before = libraryState();
    outcome = restore(backupPath);
    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.count, 0);
    QCOMPARE(outcome.second, 4);
    QCOMPARE(libraryState(), before);
    // The other account's password record is its own, untouched.
    QVERIFY(gPasswordManager->verify(currentUserName(), QStringLiteral("another one")));
    // Puts the sandbox's folder back for the tests that follow.
    QVERIFY(qputenv("XDG_DATA_HOME", ownData));
}

void TestBackup::restoreIntoSameLibraryFindsEveryPhoto()
{
    // The library's photos have no stored hash yet: the restore works them out, finds every
    // photo of the backup among them and keeps the hashes.
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // Only the three encrypted_ tables are compared, because photo_facts is expected to gain the
    // hashes the restore stores.
    const QStringList photosBefore = catalogueRows().filter(QStringLiteral("encrypted_"));
    Outcome outcome = restore(backupPath);
    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.count, 0);
    QCOMPARE(outcome.second, 4);
    QCOMPARE(catalogueRows().filter(QStringLiteral("encrypted_")), photosBefore);
    for (const auto& photo : catalogue->allFiles()) {
        const QList<int> ids = catalogue->photosWithHash(QCryptographicHash::hash(
            originals.value(photo->fileDisplayName), QCryptographicHash::Sha256));
        // Each hash leads to exactly one photo, the photo it came from.
        QCOMPARE(ids, QList<int>{photo->id});
    }

    // A photo deleted since the backup, and unfavoured, comes back as it was; the other
    // favorites and albums are merged, not doubled.
    const auto deleted = catalogue->allFiles().first(); // "blue.png" sorts first
    QCOMPARE(deleted->fileDisplayName, QStringLiteral("blue.png"));
    QVERIFY(catalogue->deleteFiles({deleted}));
    // With every rating set to 0, any favorite afterwards comes from the backup's merge.
    QVERIFY(catalogue->setFilesRating(catalogue->allFiles(), 0));
    outcome = restore(backupPath);
    QCOMPARE(outcome.failures, QStringList());
    // One photo restored, blue.png, and three already in the library.
    QCOMPARE(outcome.count, 1);
    QCOMPARE(outcome.second, 3);
    QStringList favorites;
    for (const auto& photo : catalogue->favoriteFiles())
        favorites << photo->fileDisplayName;
    // Both favorites come back even though neither photo was restored: ratings are merged from the
    // backup's catalogue.
    QCOMPARE(favorites, (QStringList{"red.jpg", "été à Zürich.png"}));
    QStringList albums;
    for (const auto& album : catalogue->albums())
        albums << album->albumName;
    QCOMPARE(albums, (QStringList{"Holidays", "Empty"}));
    QCOMPARE(catalogue->allFiles().size(), 4);
    // The journal is empty once the restore has catalogued what it stored.
    QVERIFY(IQVaultJournal::names().isEmpty());
}

void TestBackup::everyVaultKindRoundTrips_data()
{
    // Each row pairs the source vault's kind with the target's. Protected into protected uses two
    // different generated keys.
    QTest::addColumn<bool>("protectedSource");
    QTest::addColumn<bool>("protectedTarget");
    QTest::newRow("unprotected into unprotected") << false << false;
    QTest::newRow("unprotected into protected") << false << true;
    QTest::newRow("protected into unprotected") << true << false;
    QTest::newRow("protected into protected, another key") << true << true;
}

void TestBackup::everyVaultKindRoundTrips()
{
    QFETCH(bool, protectedSource);
    QFETCH(bool, protectedTarget);
    OtherAccount account;
    QTemporaryDir sourceData;
    QTemporaryDir targetData;
    const QString sources = work.filePath(QStringLiteral("sources"));
    // Texts the catalogue holds in plain in an unprotected vault: a display name, part of another
    // display name, the camera and the day the photo was taken.
    const QStringList plainNames{QStringLiteral("red.jpg"), QStringLiteral("été à Zürich"),
                                 QStringLiteral("Canon EOS 80D"), QStringLiteral("2019-07-14")};
    // Lists the vault files whose kind differs from protectedKind; an empty list means every vault
    // file is of that kind.
    const auto allOf = [](bool protectedKind) {
        QStringList wrong;
        for (const QString& file : fixtures::vaultFiles()) {
            const QString path = fixtures::dataDirectory() + QStringLiteral("/vault/") + file;
            if (IQEncryptedFile::isProtectedFile(path) != protectedKind)
                wrong << file;
        }
        return wrong;
    };

    // The installation backed up, in its vault kind.
    QVERIFY(account.enter(sourceData.path(), protectedSource));
    QVERIFY(fillLibrary(originals, originalDates, sources));
    QCOMPARE(allOf(protectedSource), QStringList());
    // While the backup runs, the staging folder holds nothing plain of a protected vault (and the
    // names plain in an unprotected one, which shows that they would be found).
    QStringList foundInStaging;
    // The hook runs on the worker's thread before photo index 2 is handled. It searches the
    // staging folder at that moment.
    IQBackupThread::beforePhoto = [&foundInStaging, &plainNames](IQBackupThread*, int index) {
        if (index == 2)
            foundInStaging = plainInStaging(plainNames);
    };
    const QString backup = work.filePath(QStringLiteral("kinds.lcbackup"));
    Outcome outcome = backUp(backup);
    // Reset at once, so later backups run without the hook.
    IQBackupThread::beforePhoto = nullptr;
    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.count, 4);
    if (protectedSource)
        QCOMPARE(foundInStaging, QStringList());
    else
        QCOMPARE(foundInStaging.size(), plainNames.size());

    // Restored into the same installation: the library's own photos are hashed (in their
    // format) and every photo of the backup is found among them.
    const QStringList photosBefore = catalogueRows().filter(QStringLiteral("encrypted_"));
    outcome = restore(backup);
    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.count, 0);
    QCOMPARE(outcome.second, 4);
    QCOMPARE(catalogueRows().filter(QStringLiteral("encrypted_")), photosBefore);
    // The restore stored the hashes it worked out, keyed when the vault is protected.
    QCOMPARE(storedHashes(), catalogueHashesOf(originals));

    // Restored into a fresh account, with a vault key of its own when protected. The backup's
    // catalogue is staged encrypted: even a backup of an unprotected vault shows no name there.
    QVERIFY(account.enter(targetData.path(), protectedTarget));
    // Preset to a non-empty value, so the comparison below fails if the hook never ran at index 2.
    foundInStaging = QStringList{QStringLiteral("(not looked)")};
    IQRestoreThread::beforePhoto = [&foundInStaging, &plainNames](IQRestoreThread*, int index) {
        if (index == 2)
            foundInStaging = plainInStaging(plainNames);
    };
    outcome = restore(backup);
    IQRestoreThread::beforePhoto = nullptr;
    QCOMPARE(foundInStaging, QStringList());
    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.count, 4);
    QCOMPARE(outcome.second, 0);
    QCOMPARE(allOf(protectedTarget), QStringList());
    // Sealed rows in a protected vault, plain ones otherwise.
    const QStringList rows = catalogueRows().filter(QStringLiteral("encrypted_file_entity: "));
    QCOMPARE(rows.size(), 4);
    // red.jpg appears in plain text only when the target vault is unprotected.
    QCOMPARE(rows.filter(QStringLiteral("red.jpg")).size(), protectedTarget ? 0 : 1);
    const QString exported = targetData.filePath(QStringLiteral("exported"));
    QVERIFY(QDir().mkpath(exported));
    const QMap<QString, Restored> photos = exportLibrary(exported);
    QCOMPARE(photos.keys(), originals.keys());
    for (auto it = originals.cbegin(); it != originals.cend(); ++it) {
        const Restored& photo = photos.value(it.key());
        QVERIFY2(photo.bytes == it.value(), qPrintable(it.key()));
        QVERIFY2(photo.thumbnailShown, qPrintable(it.key()));
        QCOMPARE(photo.modified, originalDates.value(it.key()));
        QCOMPARE(photo.rating,
                 int(it.key() == QLatin1String("red.jpg") || it.key().startsWith("é")));
    }
    QCOMPARE(photos.value(QStringLiteral("red.jpg")).type, QStringLiteral("jpeg"));
    QCOMPARE(photos.value(QStringLiteral("red.jpg")).albums, QStringList{"Holidays"});
    QCOMPARE(photos.value(QStringLiteral("large.bin")).albums, QStringList{"Holidays"});
    QCOMPARE(photos.value(QStringLiteral("blue.png")).camera, QStringLiteral("Canon EOS 80D"));
    QCOMPARE(photos.value(QStringLiteral("blue.png")).dateTaken,
             QStringLiteral("2019-07-14T18:30:05"));
    QCOMPARE(catalogueRows().filter(QStringLiteral("encrypted_album_entity: ")).size(), 2);
    QVERIFY(IQVaultJournal::names().isEmpty());
    // Hashes keyed in a protected vault: its catalogue holds no plain SHA-256 of a photo.
    QCOMPARE(storedHashes(), catalogueHashesOf(originals));
    // The start-up check finds every row with its files, of the sizes they should have.
    const IQVaultCheck::Report report = IQVaultCheck::run();
    QCOMPARE(report.problems, QStringList());
    // A zero sum means no damaged rows, nothing removed and nothing recovered.
    QCOMPARE(report.damagedRows + report.removed + report.recovered, 0);

    // Again: nothing new, nothing changed.
    const QStringList before = libraryState();
    outcome = restore(backup);
    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.count, 0);
    QCOMPARE(outcome.second, 4);
    QCOMPARE(libraryState(), before);
}

void TestBackup::refusedBackupChangesNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reason");
    const QString damaged = IQRestoreThread::tr("IDS_RESTORE_DAMAGED");
    // On disk each chunk is 1 MiB of data followed by its tag, after a header of
    // IQBackupHeader::size bytes. For example, "cut at a chunk's end" keeps the header and the
    // first two whole chunks.
    const qint64 chunk = (1 << 20) + IQBackupHeader::tagSize;
    const qint64 header = IQBackupHeader::size;
    const QByteArray& whole = backupBytes;
    // The right password with one trailing space.
    QTest::newRow("wrong password") << whole << QStringLiteral("correct horse battery ")
                                    << IQRestoreThread::tr("IDS_RESTORE_WRONG_PASSWORD");
    QTest::newRow("cut at a chunk's end")
        << whole.left(int(header + 2 * chunk)) << backupPassword << damaged;
    // Cut 4000 bytes into the second chunk.
    QTest::newRow("cut inside a chunk")
        << whole.left(int(header + chunk + 4000)) << backupPassword << damaged;
    QTest::newRow("last bytes cut") << whole.left(whole.size() - 1) << backupPassword << damaged;
    QTest::newRow("a byte flipped in the first chunk")
        << changed(whole, header + 700) << backupPassword << damaged;
    QTest::newRow("a byte flipped in the last chunk")
        << changed(whole, whole.size() - 40) << backupPassword << damaged;
    QTest::newRow("a tag flipped")
        << changed(whole, header + chunk - 3) << backupPassword << damaged;
    // The second and third chunks trade places. Each stays intact with its own tag, so only their
    // order is wrong.
    QTest::newRow("two chunks swapped")
        << whole.left(int(header)) + whole.mid(int(header + chunk), int(chunk)) +
               whole.mid(int(header), int(chunk)) + whole.mid(int(header + 2 * chunk))
        << backupPassword << damaged;
    QTest::newRow("header: nonce prefix flipped")
        << changed(whole, 33) << backupPassword << damaged;
    // A changed salt derives a different key, and the reader reports that as a wrong password
    // rather than as damage.
    QTest::newRow("header: salt flipped") << changed(whole, 20) << backupPassword
                                          << IQRestoreThread::tr("IDS_RESTORE_WRONG_PASSWORD");
    QTest::newRow("header: chunk size changed") << changed(whole, 41) << backupPassword << damaged;
    QTest::newRow("header only") << whole.left(int(header)) << backupPassword << damaged;
    // 5000 pattern bytes that do not start with the backup's magic.
    QTest::newRow("not a backup") << fixtures::patternBytes(5000) << backupPassword
                                  << IQRestoreThread::tr("IDS_RESTORE_NOT_A_BACKUP");
    // Sound chunks under the right password, but contents that no backup of ours has.
    bool renamed = false;
    // renamed limits the change to the first vault/TFO/ entry; every later entry is copied as it
    // is.
    QTest::newRow("a photo entry renamed") << rewritten(backupPath, [&renamed](QString& name,
                                                                               QByteArray&) {
        if (!renamed && name.startsWith(QLatin1String("vault/TFO/"))) {
            name = QStringLiteral("vault/TFO/{00000000-0000-0000-0000-000000000000}.TFO");
            renamed = true;
        }
        return true;
    }) << backupPassword << damaged;
    // Drops the archive's last entry.
    QTest::newRow("the last thumbnail left out")
        << rewritten(backupPath,
                     [this](QString& name, QByteArray&) { return name != backupEntries.last(); })
        << backupPassword << damaged;
    // The catalogue entry is replaced by a copy without the rating column.
    QTest::newRow("a catalogue of another layout") << rewritten(backupPath, [](QString& name,
                                                                               QByteArray& data) {
        if (name == IQBackupHeader::catalogueEntry())
            data = withoutRatings(data);
        return true;
    }) << backupPassword << damaged;
    // A backup of a protected vault: the same outer checks, and the vault's own inside.
    const QByteArray& kept = protectedBackupBytes;
    // A prefix of the right password.
    QTest::newRow("protected: wrong password") << kept << QStringLiteral("correct horse")
                                               << IQRestoreThread::tr("IDS_RESTORE_WRONG_PASSWORD");
    QTest::newRow("protected: a byte flipped")
        << changed(kept, kept.size() / 2) << backupPassword << damaged;
    // The rewrite keeps the outer encryption sound, so only the vault's own check can catch this.
    // Every vault/TFO/ entry over 100 bytes has its middle byte flipped.
    QTest::newRow("protected: a byte flipped inside a photo file")
        << rewritten(protectedBackupPath,
                     [](QString& name, QByteArray& data) {
                         if (name.startsWith(QLatin1String("vault/TFO/")) && data.size() > 100)
                             data = changed(data, data.size() / 2);
                         return true;
                     })
        << backupPassword << damaged;
    // The vault key entry keeps its size but loses its content.
    QTest::newRow("protected: another vault's key")
        << rewritten(protectedBackupPath,
                     [](QString& name, QByteArray& data) {
                         if (name == IQBackupHeader::vaultKeyEntry())
                             data = QByteArray(data.size(), '\x5a');
                         return true;
                     })
        << backupPassword << damaged;
    QTest::newRow("protected: the vault key left out")
        << rewritten(
               protectedBackupPath,
               [](QString& name, QByteArray&) { return name != IQBackupHeader::vaultKeyEntry(); })
        << backupPassword << damaged;
    // The manifest's format field is changed from 1 to 2 by text replacement.
    QTest::newRow("a manifest of another format") << rewritten(backupPath, [](QString& name,
                                                                              QByteArray& data) {
        if (name == IQBackupHeader::manifestEntry())
            data.replace("\"format\":1", "\"format\":2");
        return true;
    }) << backupPassword << damaged;
}

void TestBackup::refusedBackupChangesNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, password);
    QFETCH(QString, reason);
    // One photo of the backup missing from the library: a backup that held would bring it in.
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // red.jpg is deleted on the first row; on later rows it is already gone and the loop deletes
    // nothing.
    for (const auto& photo : catalogue->allFiles()) {
        if (photo->fileDisplayName == QLatin1String("red.jpg"))
            QVERIFY(catalogue->deleteFiles({photo}));
    }
    const QString path = work.filePath(QStringLiteral("refused.lcbackup"));
    QVERIFY(fixtures::writeFile(path, bytes));
    // The snapshot is taken after the deletion, so only the restore's effects could change it.
    const QStringList before = libraryState();
    const Outcome outcome = restore(path, password);
    // Exactly one failure, and it carries the row's reason.
    QCOMPARE(outcome.failures, QStringList{reason});
    QCOMPARE(outcome.count, 0);
    QCOMPARE(outcome.second, 0);
    QCOMPARE(libraryState(), before);
}

void TestBackup::craftedHeaderRefusedBeforeDerivation_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("status");
    // Statuses travel as int, so the column needs no registered enum type.
    const int unsupported = int(IQBackupReader::Status::Unsupported);
    const int damaged = int(IQBackupReader::Status::Damaged);
    // log2(N), r, p at 12, 13, 14; the chunk size at 40; reserved bytes at 15 and 60.
    QTest::newRow("1 GiB of memory") << 12 << QByteArray("\x14\x08", 2) << unsupported;
    // 0x3f puts log2(N) at 63.
    QTest::newRow("N = 2^63") << 12 << QByteArray("\x3f", 1) << unsupported;
    QTest::newRow("N = 1") << 12 << QByteArray("\x00", 1) << unsupported;
    QTest::newRow("r = 255") << 13 << QByteArray("\xff", 1) << unsupported;
    QTest::newRow("r = 0") << 13 << QByteArray("\x00", 1) << unsupported;
    QTest::newRow("p = 255 (work)") << 14 << QByteArray("\xff", 1) << unsupported;
    QTest::newRow("p = 0") << 14 << QByteArray("\x00", 1) << unsupported;
    QTest::newRow("format 2") << 8 << QByteArray("\x00\x02", 2) << unsupported;
    QTest::newRow("other derivation") << 10 << QByteArray("\x02", 1) << unsupported;
    QTest::newRow("other cipher") << 11 << QByteArray("\x02", 1) << unsupported;
    // Unlike the key-derivation settings, which are reported as unsupported, bad chunk sizes and
    // reserved bytes are reported as damaged.
    QTest::newRow("chunks of 1 GiB") << 40 << QByteArray("\x40\x00\x00\x00", 4) << damaged;
    QTest::newRow("chunks of 0 bytes") << 40 << QByteArray(4, '\0') << damaged;
    QTest::newRow("reserved byte set") << 60 << QByteArray("\x01", 1) << damaged;
}

void TestBackup::craftedHeaderRefusedBeforeDerivation()
{
    QFETCH(int, at);
    QFETCH(QByteArray, value);
    QFETCH(int, status);
    // The header plus 4096 bytes of the real backup. The refusal must come from the header, so the
    // rest is not needed.
    QByteArray bytes = backupBytes.left(IQBackupHeader::size + 4096);
    bytes.replace(at, value.size(), value);
    const QString path = work.filePath(QStringLiteral("crafted.lcbackup"));
    QVERIFY(fixtures::writeFile(path, bytes));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Taken after the file is written and opened, so only the reader's own growth shows.
    const double before = peakMemoryMiB();
    IQBackupReader reader;
    QVERIFY(!reader.open(&file, backupPassword));
    QCOMPARE(int(reader.status()), status);
    // Refused from the header alone: scrypt never ran, so nothing near its memory was taken.
    QVERIFY2(peakMemoryMiB() - before < 32, qPrintable(QString::number(peakMemoryMiB() - before)));
}

void TestBackup::archiveEndIsNotTheFileEnd()
{
    // One entry that fills the first chunk exactly with its tar header and the archive's end
    // blocks, so the last chunk is empty: a file without it still holds a complete archive.
    const QByteArray data(int(IQBackupHeader::defaultChunkSize) - 512 - 1024, 'x');
    const QString path = work.filePath(QStringLiteral("exact.lcbackup"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        IQBackupWriter writer;
        QVERIFY(writer.open(&file, backupPassword));
        QVERIFY(writer.addEntry(QStringLiteral("data"), data.size()));
        QVERIFY(writer.addData(data.constData(), data.size()));
        QVERIFY(writer.finish());
    }
    const QByteArray whole = fixtures::readFile(path);
    // The header, one full chunk, and two tags: one for the full chunk and one for the empty last
    // chunk.
    QCOMPARE(whole.size(), IQBackupHeader::size + int(IQBackupHeader::defaultChunkSize) +
                               2 * IQBackupHeader::tagSize);
    for (const bool cut : {false, true}) {
        // The cut drops the final 16 bytes, which belong to the empty last chunk's tag.
        QVERIFY(fixtures::writeFile(path, cut ? whole.left(whole.size() - 16) : whole));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        IQBackupReader reader;
        // Without that tag the archive still reads whole; only finish() can notice the loss.
        QVERIFY(reader.open(&file, backupPassword));
        QString name;
        qint64 size = 0;
        QVERIFY(reader.nextEntry(&name, &size));
        QCOMPARE(size, qint64(data.size()));
        QVERIFY(reader.skipData());
        QVERIFY(!reader.nextEntry(&name, &size));
        // finish() succeeds only on the uncut file.
        QCOMPARE(reader.finish(), !cut);
        QCOMPARE(reader.status(),
                 cut ? IQBackupReader::Status::Damaged : IQBackupReader::Status::Ok);
    }
}

void TestBackup::fullDiskLeavesNoBackup()
{
    // A backup the user chose to replace stays as it was.
    const QString target = work.filePath(QStringLiteral("full/vault.lcbackup"));
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    QVERIFY(fixtures::writeFile(target, "the previous backup"));
    Outcome outcome;
    {
        // Room for the catalogue's working copy, not for the large photo.
        FileSizeLimit limit(1024 * 1024);
        // Fails the test when the limit could not be set, so the backup below never runs
        // unlimited.
        QVERIFY(limit.active());
        outcome = backUp(target);
    }
    QCOMPARE(outcome.failures.size(), 1);
    // Only the start of the message is compared.
    QVERIFY2(outcome.failures.first().startsWith(IQBackupThread::tr("IDS_BACKUP_WRITE_FAILED")),
             qPrintable(outcome.failures.first()));
    QCOMPARE(outcome.count, 0);
    QCOMPARE(fixtures::readFile(target), QByteArray("the previous backup"));
    // No partial or temporary file is left beside the previous backup.
    QCOMPARE(QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("vault.lcbackup")});
    // The catalogue's working copy was removed from staging.
    QVERIFY(QDir(fixtures::dataDirectory() + QStringLiteral("/staging"))
                .entryList(QDir::Files | QDir::Hidden)
                .isEmpty());
}

void TestBackup::unreadableVaultFileFailsBackup()
{
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    const QString source = work.filePath(QStringLiteral("sources/lost.png"));
    QVERIFY(fixtures::writeFile(source, fixtures::encode(fixtures::twoToneImage({8, 8}), "PNG")));
    auto photo = IQEncryptedFile::create(source);
    QVERIFY(photo);
    // The library now has five photos, the fifth being lost.png.
    QVERIFY(catalogue->insertFiles({photo}));
    // filePath is the vault file. Removing it leaves a catalogue row whose file is gone.
    QVERIFY(QFile::remove(photo->filePath));
    const QString target = work.filePath(QStringLiteral("lost.lcbackup"));
    const Outcome outcome = backUp(target);
    QCOMPARE(outcome.failures,
             QStringList{IQBackupThread::tr("IDS_BACKUP_PHOTO_UNREADABLE").arg("lost.png")});
    QVERIFY(!QFileInfo::exists(target));
    // The ".*" filter, together with Hidden, catches any dotfile left in the work folder, such as
    // a partial backup.
    QCOMPARE(QDir(work.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
             QStringList());
    // The row is removed, so later tests see the original four photos.
    QVERIFY(catalogue->deleteFiles({photo}));
}

void TestBackup::cancelLeavesNothing()
{
    const QString target = work.filePath(QStringLiteral("cancelled.lcbackup"));
    // Cancellation is asked for before photo index 1 is handled, after photo 0.
    IQBackupThread::beforePhoto = [](IQBackupThread* worker, int index) {
        if (index == 1)
            worker->cancel();
    };
    Outcome outcome = backUp(target);
    IQBackupThread::beforePhoto = nullptr;
    QVERIFY(outcome.cancelled);
    QCOMPARE(outcome.failures, QStringList());
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(QDir(work.path()).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
             QStringList());

    // A restore cancelled after its first new photo was stored takes that photo out again.
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // An empty library, so every photo of the backup is new to the restore.
    QVERIFY(catalogue->deleteFiles(catalogue->allFiles()));
    const QStringList before = libraryState();
    // By index 2, photos 0 and 1 have already been stored.
    IQRestoreThread::beforePhoto = [](IQRestoreThread* worker, int index) {
        if (index == 2)
            worker->cancel();
    };
    outcome = restore(backupPath);
    IQRestoreThread::beforePhoto = nullptr;
    QVERIFY(outcome.cancelled);
    QCOMPARE(outcome.failures, QStringList());
    QCOMPARE(outcome.count, 0);
    // The stored photos, their files and their rows are gone again.
    QCOMPARE(libraryState(), before);
}

void TestBackup::killedRestoreIsUndoneAtStart()
{
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // An empty library, so the restore writes new vault files before the kill.
    QVERIFY(catalogue->deleteFiles(catalogue->allFiles()));
    const QStringList before = libraryState();
    QProcess helper;
    helper.setProcessChannelMode(QProcess::ForwardedChannels);
    // The first argument is this test's application name, so the helper works in the same data
    // folder. It is killed before photo index 2.
    helper.start(
        QStringLiteral(LUMENCACHE_RESTORE_KILL_HELPER),
        {QCoreApplication::applicationName(), backupPath, backupPassword, QStringLiteral("2")});
    // Up to 60 seconds for the restore to reach photo index 2.
    QVERIFY(helper.waitForFinished(60000));
    // SIGKILL ends the helper, which Qt reports as a crash.
    QCOMPARE(helper.exitStatus(), QProcess::CrashExit);
    // Two photos were in the vault, uncatalogued, when the process died.
    QCOMPARE(fixtures::vaultFiles().size(), 4);
    // One journal name for each uncatalogued photo.
    QCOMPARE(IQVaultJournal::names().size(), 2);

    // What the next start does: the check, then the working copies.
    const IQVaultCheck::Report report = IQVaultCheck::run();
    QVERIFY(IQBackupStaging::clear());
    // All four files of the two uncatalogued photos are removed. Neither photo has a row, so
    // nothing is recovered.
    QCOMPARE(report.removed, 4);
    QCOMPARE(report.recovered, 0);
    QCOMPARE(libraryState(), before);
}

LUMENCACHE_TEST_MAIN(TestBackup)
#include "TestBackup.moc"
