/*
 * Tests storing photos while a vault session holds a freshly generated key. init opens that
 * session and cleanup closes it; the store helper writes source bytes into a temporary folder,
 * turns them into a vault file and adds its row to the catalogue. Each test then reads the photo
 * back through contentOf and the image calls, and opens the database with raw SQL to check that
 * stored columns are sealed. The catalogue singleton keeps rows from earlier cases, and several
 * tests close the session and open a new key part way through, replacing the key member.
 */
#include "support/TestMain.h"

#include "VaultFixtures.h"
#include "security/IQCipher.h"
#include "security/IQFieldCipher.h"
#include "security/IQVaultKey.h"
#include "security/IQVaultKeyFile.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQKnownHashes.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQVaultCheck.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

using namespace fixtures;

namespace {

// Returns the raw 32-byte digest, not hex, which is the form the duplicate lookups below take.
QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// An unopenable file gives an empty array, so a missing file and an empty file look the same to
// callers.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate matters when rewriting a vault file in damageIsRefused: a shorter "cut" copy must not
// keep the old tail. True only if the file opened and every byte was written.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// The source bytes of a stored photo as every reader of the vault gets them.
QByteArray contentOf(const IQEncryptedFile& photo, bool* ok)
{
    // ok must be non-null because it is dereferenced. On failure the decrypted bytes come back
    // untrimmed; on success they are cut to the catalogue's fileSize only when matchesSourceSize
    // accepts that pair.
    QByteArray bytes = IQEncryptedFile::decryptFile(photo.filePath, ok);
    if (*ok && IQEncryptedFile::matchesSourceSize(bytes.size(), photo.fileSize))
        bytes.truncate(int(photo.fileSize));
    return bytes;
}

} // namespace

// Photos stored while a protected vault is open: every file in the protected format, the
// catalogue holding sealed values and keyed hashes, and every reader of the program getting the
// photo back; the program's constant key reads nothing of them.
class TestProtectedVault : public QObject
{
    Q_OBJECT

private slots:
    // A failed key generation returns from init before the session opens.
    void init();
    void cleanup();
    void everyKindRoundTrips_data();
    void everyKindRoundTrips();
    void damageIsRefused_data();
    void damageIsRefused();
    void lockedSessionReadsNothing();
    void vaultOfBothFormatsReadsWhole();
    void orphanIsRecoveredWhole();
    void albumsKeepTheirNamesSealed();
    void longListsOpenEveryRowInPlace();

private:
    // Returns null when the source can't be written or the catalogue insert fails, and passes on a
    // null from create. The source file stays in sources, so later steps can build a new photo
    // from the same path.
    std::shared_ptr<IQEncryptedFile> store(const QByteArray& bytes, const QString& name);

    // Lives as long as the test object, so source files written by one test function are still
    // there for later ones.
    QTemporaryDir sources;
    // Replaced by tests that close the session and open a new one; lockedSessionReadsNothing
    // checks that the closed key is wiped.
    std::shared_ptr<IQVaultKey> key;
};

void TestProtectedVault::init()
{
    key = IQVaultKey::generate();
    QVERIFY(key);
    IQVaultSession::open(key);
}

void TestProtectedVault::cleanup()
{
    IQVaultSession::close();
}

std::shared_ptr<IQEncryptedFile> TestProtectedVault::store(const QByteArray& bytes,
                                                           const QString& name)
{
    const QString path = sources.filePath(name);
    if (!writeAll(path, bytes))
        return nullptr;
    auto photo = IQEncryptedFile::create(path);
    if (photo && !IQDatabaseMgr::instance()->insertFiles({photo}, {}))
        return nullptr;
    return photo;
}

void TestProtectedVault::everyKindRoundTrips_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("picture");
    // Sizes on both sides of the 64 KiB chunk, so whole and partial last chunks are read.
    QTest::newRow("JPEG") << encode(twoToneImage(QSize(900, 600)), "jpeg", 95)
                          << QStringLiteral("Harbour at dusk.jpg") << true;
    // 64x48 PNG bytes fall well under one chunk, so only a partial last chunk is read.
    QTest::newRow("PNG") << encode(twoToneImage(QSize(64, 48)), "png")
                         << QStringLiteral("diagram.png") << true;
    // 65536 bytes fill exactly one whole chunk with no partial chunk after it.
    QTest::newRow("not a picture")
        << QByteArray(65536, 'x') << QStringLiteral("notes.txt") << false;
}

void TestProtectedVault::everyKindRoundTrips()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(bool, picture);
    auto photo = store(bytes, name);
    QVERIFY(photo);

    // The photo file and its thumbnail both have to be in the protected format.
    for (const QString& path : {photo->filePath, photo->fileThumbnail}) {
        QVERIFY2(IQEncryptedFile::isProtectedFile(path), qPrintable(path));
        // The program's constant key, which opens every unprotected vault, gives nothing back.
        const QByteArray stored = readAll(path);
        const QString constant = IQEncryptedFile::keyText();
        // Skips the first 32 bytes, rounds the length down to a whole number of 16-byte blocks and
        // drops the last block. For a 1000-byte file: 1000/16*16 = 992, minus 32 minus 16 leaves
        // 944 bytes read from offset 32.
        const QByteArray guessed =
            aesDecrypt(stored.mid(32, stored.size() / 16 * 16 - 32 - 16), constant, constant);
        QVERIFY(!guessed.contains(bytes.left(16)));
    }
    // A run of plain source bytes from offset 100 must not appear anywhere in the stored file.
    QVERIFY(!readAll(photo->filePath).contains(bytes.mid(100, 32)));

    bool ok = false;
    QCOMPARE(contentOf(*photo, &ok), bytes);
    QVERIFY(ok);
    // Every kind, the text file included, must give a thumbnail.
    QCOMPARE(!photo->thumbnail(120, 120).isNull(), true);
    if (picture) {
        QCOMPARE(photo->image().size(), QImage::fromData(bytes).size());
        QSize full;
        // The 300x300 bound limits the returned image, while full receives the picture's whole
        // size.
        QVERIFY(!photo->viewImage(QSize(300, 300), &full, nullptr).isNull());
        QCOMPARE(full, QImage::fromData(bytes).size());
    }

    // The catalogue gives the photo back as it was stored, while its file shows no value.
    const auto listed = IQDatabaseMgr::instance()->allFiles();
    std::shared_ptr<IQEncryptedFile> back;
    // back stays null if no listed row has the photo's id.
    for (const auto& file : listed)
        if (file->id == photo->id)
            back = file;
    QVERIFY(back);
    QCOMPARE(back->fileDisplayName, name);
    QCOMPARE(back->fileSize, qint64(bytes.size()));
    // Compared in whole seconds.
    QCOMPARE(back->fileModificationDate.toSecsSinceEpoch(),
             photo->fileModificationDate.toSecsSinceEpoch());
    QCOMPARE(back->fileUTI, photo->fileUTI);
    QCOMPARE(back->facts.width, photo->facts.width);
    QSqlQuery raw(QSqlDatabase::database());
    QVERIFY(raw.exec(QStringLiteral("SELECT A.fileDisplayName, A.fileModificationDate, "
                                    "A.fileSize, A.fileUTI, F.width, F.sha256 FROM "
                                    "encrypted_file_entity A JOIN photo_facts F ON F.photoId = "
                                    "A.id WHERE A.id = %1")
                         .arg(photo->id)));
    QVERIFY(raw.next());
    // Only the first five columns must be sealed text; column 5 holds the hash and is checked
    // separately.
    for (int column = 0; column < 5; ++column)
        QVERIFY2(IQFieldCipher::isSealed(raw.value(column).toString()),
                 qPrintable(raw.record().fieldName(column)));
    // Duplicates are still found by equality, through a hash the catalogue cannot tell apart
    // from noise.
    QVERIFY(raw.value(5).toByteArray() != sha256(bytes));
    // The stored hash differs from the plain digest, yet the lookup is given the plain digest and
    // still finds exactly this photo.
    QCOMPARE(IQDatabaseMgr::instance()->photosWithHash(sha256(bytes)), QList<int>{photo->id});
    IQKnownHashes known;
    QString path;
    int busy = 0;
    // Both values are out-parameters that are then passed to load.
    IQKnownHashes::catalogueLocation(&path, &busy);
    QVERIFY(known.load(path, busy, nullptr));
    QCOMPARE(known.find(sha256(bytes)), IQKnownHashes::Place::Library);
}

void TestProtectedVault::damageIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("a byte of the header") << QStringLiteral("header");
    QTest::newRow("a byte of the content") << QStringLiteral("content");
    QTest::newRow("cut short") << QStringLiteral("cut");
    QTest::newRow("another photo's file") << QStringLiteral("swap");
}

void TestProtectedVault::damageIsRefused()
{
    QFETCH(QString, damage);
    const QByteArray bytes = encode(twoToneImage(QSize(640, 480)), "jpeg", 95);
    auto photo = store(bytes, QStringLiteral("a.jpg"));
    // The "tail" suffix makes this photo's content differ from the first, so the swap case puts a
    // complete protected file from another photo in place.
    auto other = store(bytes + "tail", QStringLiteral("b.jpg"));
    QVERIFY(photo && other);
    QByteArray stored = readAll(photo->filePath);
    if (damage == QLatin1String("header"))
        stored[10] = char(stored[10] ^ 1);
    else if (damage == QLatin1String("content"))
        stored[stored.size() / 2] = char(stored[stored.size() / 2] ^ 0x40);
    else if (damage == QLatin1String("cut"))
        stored.chop(17);
    else
        stored = readAll(other->filePath);
    QVERIFY(writeAll(photo->filePath, stored));

    // Starting at true proves that decryption itself set the failure.
    bool ok = true;
    QVERIFY(contentOf(*photo, &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(photo->image().isNull());
    QVERIFY(photo->viewImage(QSize(300, 300), nullptr, nullptr).isNull());
    // The untouched photo beside it still reads.
    QCOMPARE(contentOf(*other, &ok), bytes + "tail");
}

void TestProtectedVault::lockedSessionReadsNothing()
{
    const QByteArray bytes = encode(twoToneImage(QSize(320, 240)), "jpeg", 90);
    auto photo = store(bytes, QStringLiteral("c.jpg"));
    QVERIFY(photo);
    // Locks mid-test; cleanup calls close a second time afterwards.
    IQVaultSession::close();
    QVERIFY(key->isWiped());
    bool ok = true;
    QVERIFY(contentOf(*photo, &ok).isEmpty());
    QVERIFY(!ok);
    QVERIFY(photo->thumbnail(120, 120).isNull());
    QVERIFY(photo->image().isNull());
    // Sealed values stay shut: no name, and a size no file can match.
    for (const auto& file : IQDatabaseMgr::instance()->allFiles()) {
        if (file->id == photo->id) {
            QVERIFY(file->fileDisplayName != QLatin1String("c.jpg"));
            // A sealed size that cannot be opened comes back as -1.
            QCOMPARE(file->fileSize, qint64(-1));
        }
    }
    // A protected vault (its key file is there) takes nothing while locked: not in the
    // unprotected format either.
    const QString keyFile = IQVaultKeyFile::defaultPath();
    // 256 'k' bytes at the default key file path mark the vault as protected for this check.
    QVERIFY(writeAll(keyFile, QByteArray(256, 'k')));
    // Starting at Stored proves that create wrote the VaultUnwritable result.
    IQEncryptedFile::StoreResult result = IQEncryptedFile::StoreResult::Stored;
    // c.jpg is still in sources from the store call above.
    QVERIFY(!IQEncryptedFile::create(sources.filePath(QStringLiteral("c.jpg")), &result));
    QCOMPARE(result, IQEncryptedFile::StoreResult::VaultUnwritable);
    QVERIFY(QFile::remove(keyFile));
}

void TestProtectedVault::vaultOfBothFormatsReadsWhole()
{
    // Stored before protection (no key open), then read beside photos stored after.
    IQVaultSession::close();
    const QByteArray before = encode(twoToneImage(QSize(200, 100)), "png");
    auto plain = store(before, QStringLiteral("before.png"));
    QVERIFY(plain);
    QVERIFY(!IQEncryptedFile::isProtectedFile(plain->filePath));
    // The wiped key is replaced; cleanup closes this new session.
    key = IQVaultKey::generate();
    IQVaultSession::open(key);
    const QByteArray after = encode(twoToneImage(QSize(100, 200)), "png");
    auto sealed = store(after, QStringLiteral("after.png"));
    QVERIFY(sealed);
    bool ok = false;
    QCOMPARE(contentOf(*plain, &ok), before);
    QCOMPARE(contentOf(*sealed, &ok), after);
    QCOMPARE(plain->image().size(), QSize(200, 100));
    QCOMPARE(sealed->image().size(), QSize(100, 200));
    QStringList names;
    for (const auto& file : IQDatabaseMgr::instance()->allFiles())
        names.append(file->fileDisplayName);
    QVERIFY(names.contains(QStringLiteral("before.png")));
    QVERIFY(names.contains(QStringLiteral("after.png")));
    // The vault check sees both kinds of file as whole (earlier cases left damaged photos).
    const IQVaultCheck::Findings findings = IQVaultCheck::examine();
    // findings.rows lists rows judged damaged. Rows left by damageIsRefused may appear, but
    // neither photo stored here may.
    QVERIFY(findings.rowsChecked >= 2);
    for (const auto& row : findings.rows)
        QVERIFY2(row.id != plain->id && row.id != sealed->id, qPrintable(row.displayName));
}

void TestProtectedVault::orphanIsRecoveredWhole()
{
    // A protected photo whose row is gone (not listed in the journal): the check finds it and
    // catalogues it again with its exact size, while the vault is unlocked.
    const QByteArray bytes = encode(twoToneImage(QSize(500, 300)), "jpeg", 90) + "odd tail";
    const QString path = sources.filePath(QStringLiteral("orphan.jpg"));
    QVERIFY(writeAll(path, bytes));
    QString photoPath;
    QString thumbnailPath;
    // Stores straight into the vault without adding a catalogue row.
    QCOMPARE(IQEncryptedFile::storeInVault(path, photoPath, thumbnailPath),
             IQEncryptedFile::StoreResult::Stored);
    // Removing the name from the journal is what makes the check treat the file as an orphan.
    IQVaultJournal::forget({IQVaultJournal::nameOf(photoPath)});
    const IQVaultCheck::Report report =
        IQVaultCheck::recoverOrphans({IQVaultJournal::nameOf(photoPath)});
    QCOMPARE(report.recovered, 1);
    std::shared_ptr<IQEncryptedFile> recovered;
    // The recovered row is found by its vault path, since its id is new.
    for (const auto& file : IQDatabaseMgr::instance()->allFiles())
        if (file->filePath == photoPath)
            recovered = file;
    QVERIFY(recovered);
    // The exact byte count, tail included, must be recorded.
    QCOMPARE(recovered->fileSize, qint64(bytes.size()));
    bool ok = false;
    QCOMPARE(contentOf(*recovered, &ok), bytes);
    // Its name is sealed like every other row of a protected vault.
    QSqlQuery raw(QSqlDatabase::database());
    QVERIFY(
        raw.exec(QStringLiteral("SELECT fileDisplayName FROM encrypted_file_entity WHERE id = %1")
                     .arg(recovered->id)));
    QVERIFY(raw.next());
    QVERIFY(IQFieldCipher::isSealed(raw.value(0).toString()));
}

void TestProtectedVault::albumsKeepTheirNamesSealed()
{
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    QVERIFY(catalogue->insertAlbum(QStringLiteral("Summer in Porto")));
    QVERIFY(catalogue->insertAlbum(QStringLiteral("Aunt Rosa")));
    // Photos filed by album name (a folder import) join the album already there.
    auto photo = store(encode(twoToneImage(QSize(80, 60)), "png"), QStringLiteral("p.png"));
    QVERIFY(photo);
    auto filed = store(encode(twoToneImage(QSize(60, 80)), "png"), QStringLiteral("q.png"));
    QVERIFY(filed);
    // The photo is deleted and then created again from its source q.png, which is still in
    // sources. It is inserted under the name "Aunt Rosa", and the count of 1 below shows it joined
    // the existing album rather than a new one.
    QVERIFY(catalogue->deleteFiles({filed}));
    filed = IQEncryptedFile::create(sources.filePath(QStringLiteral("q.png")));
    QVERIFY(filed);
    QVERIFY(catalogue->insertFiles({filed}, {QStringLiteral("Aunt Rosa")}));
    QVERIFY(
        catalogue->renameAlbum(QStringLiteral("Summer in Porto"), QStringLiteral("Porto, 2019")));

    QStringList names;
    for (const auto& album : catalogue->albums())
        names << album->albumName;
    // Only the last two albums are compared, because earlier tests may have added more. The
    // renamed album keeps its place before "Aunt Rosa".
    QCOMPARE(names.mid(names.size() - 2),
             QStringList({QStringLiteral("Porto, 2019"), QStringLiteral("Aunt Rosa")}));
    const auto rosa = catalogue->albumByName(QStringLiteral("Aunt Rosa"));
    QVERIFY(rosa);
    QCOMPARE(catalogue->albumFiles(rosa->id).size(), 1);
    QSqlQuery raw(QSqlDatabase::database());
    QVERIFY(raw.exec(QStringLiteral("SELECT albumName, albumCreationDate FROM "
                                    "encrypted_album_entity")));
    // Every album row is checked, including those from other tests.
    while (raw.next()) {
        QVERIFY(IQFieldCipher::isSealed(raw.value(0).toString()));
        QVERIFY(IQFieldCipher::isSealed(raw.value(1).toString()));
    }
}

void TestProtectedVault::longListsOpenEveryRowInPlace()
{
    // Enough rows that their sealed values open in several runs on helper threads while the
    // catalogue goes on reading; plain rows (stored before protection) in between, some values
    // in the older XChaCha20 form, and one value moved from another photo's row.
    constexpr int count = 1500;
    // Rows are built in memory with no files on disk. A fresh UUID gives each row its own vault
    // name, so nameOf(filePath) differs per row.
    const auto photoOf = [](int i) {
        auto photo = std::make_shared<IQEncryptedFile>();
        const QString name = QUuid::createUuid().toString();
        photo->filePath = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFO")) +
                          QLatin1Char('/') + name + QStringLiteral(".TFO");
        photo->fileThumbnail = IQEncryptedFile::vaultSubdirectory(QStringLiteral("TFT")) +
                               QLatin1Char('/') + name + QStringLiteral(".TFT");
        photo->fileDisplayName = QStringLiteral("photo %1 \u5199\u771f.jpg").arg(i);
        photo->fileSize = 1000 + i;
        photo->fileUTI = i % 2 ? QStringLiteral("jpeg") : QStringLiteral("png");
        photo->fileModificationDate = QDateTime::fromSecsSinceEpoch(1600000000 + i);
        photo->facts.read = true;
        photo->facts.camera = QStringLiteral("camera %1").arg(i % 5);
        photo->facts.dateTaken = QDateTime(QDate(2020, 1, 1), QTime(8, 0)).addSecs(i * 60);
        photo->facts.width = 100 + i;
        photo->facts.height = 50 + i;
        return photo;
    };
    IQEncryptedFileList sealed, plain;
    for (int i = 0; i < count; ++i)
        (i % 10 == 3 ? plain : sealed).append(photoOf(i));
    // Closing wipes the key: the vault is protected afresh.
    IQVaultSession::close();
    // The plain rows are inserted while no key is open.
    QVERIFY(IQDatabaseMgr::instance()->insertFiles(plain));
    key = IQVaultKey::generate();
    IQVaultSession::open(key);
    // The sealed rows are inserted under the new key.
    QVERIFY(IQDatabaseMgr::instance()->insertFiles(sealed));
    QSqlQuery raw(QSqlDatabase::database());
    QVERIFY(raw.prepare(
        QStringLiteral("UPDATE encrypted_file_entity SET fileDisplayName = ? WHERE id = ?")));
    // Every seventh sealed row (i = 0, 7, ..., 1343, 193 rows) has its name sealed again in the
    // XChaCha20-Poly1305 form. The seal is bound to the field name and the row's vault name.
    for (int i = 0; i < sealed.size(); i += 7) {
        const IQEncryptedFile& photo = *sealed.at(i);
        raw.bindValue(0, IQFieldCipher::sealText(*key, QStringLiteral("fileDisplayName"),
                                                 photo.fileDisplayName,
                                                 IQVaultJournal::nameOf(photo.filePath),
                                                 IQFieldCipher::Form::XChaCha20Poly1305));
        raw.bindValue(1, photo.id);
        QVERIFY(raw.exec());
    }
    // The first sealed photo's size, moved into the second's row.
    QSqlQuery moved(QSqlDatabase::database());
    // The first row's sealed size is copied into the second row. The expectations below want -1
    // for the second row only, so a sealed value opens only in the row it was sealed for.
    QVERIFY(moved.exec(QStringLiteral("UPDATE encrypted_file_entity SET fileSize = (SELECT "
                                      "fileSize FROM encrypted_file_entity WHERE id = %1) WHERE "
                                      "id = %2")
                           .arg(sealed.at(0)->id)
                           .arg(sealed.at(1)->id)));

    // The read-back rows are indexed by id so each inserted photo can be matched.
    QHash<int, std::shared_ptr<IQEncryptedFile>> read;
    for (const auto& file : IQDatabaseMgr::instance()->allFiles())
        read.insert(file->id, file);
    for (const IQEncryptedFileList* list : {&sealed, &plain}) {
        for (const auto& photo : *list) {
            const auto back = read.value(photo->id);
            QVERIFY(back);
            QCOMPARE(back->fileDisplayName, photo->fileDisplayName);
            // sealed.at(1) holds the moved value; every other row, sealed or plain, gives back its
            // own size.
            QCOMPARE(back->fileSize, photo == sealed.at(1) ? qint64(-1) : photo->fileSize);
            QCOMPARE(back->fileUTI, photo->fileUTI);
            QCOMPARE(back->fileModificationDate, photo->fileModificationDate);
            QCOMPARE(back->facts.camera, photo->facts.camera);
            QCOMPARE(back->facts.dateTaken, photo->facts.dateTaken);
            QCOMPARE(back->facts.width, photo->facts.width);
            QCOMPARE(back->facts.height, photo->facts.height);
        }
    }
}

LUMENCACHE_TEST_MAIN(TestProtectedVault)
#include "TestProtectedVault.moc"
