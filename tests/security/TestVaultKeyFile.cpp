/*
 * Pins the vault key file's on-disk layout and the result that create(), inspect(), unlock(),
 * unlockWithRecoveryKey() and rewrap() give for each way the file can be wrong. initTestCase()
 * makes one file with the minimum derivation cost and keeps its bytes, its vault key and its
 * recovery code. Every test then edits those bytes and writes them to a fresh path through
 * freshCopy(), so no test sees another's changes. Edits either leave the checksum stale, which
 * must read as damage, or put it right with fixChecksum() to reach the checks that lie behind it.
 */
#include "support/TestMain.h"

#include "FileSizeLimit.h"
#include "PermissionOverride.h"

#include "security/IQRecoveryKey.h"
#include "security/IQVaultKeyFile.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <functional>

#include <sys/stat.h>

namespace {

using Result = IQVaultKeyFile::Result;
using Kdf = IQVaultKeyFile::KdfParameters;

const QString password = QStringLiteral("correct horse battery staple");

// Offsets of the documented layout, written out here so that the test pins them.
enum Offset
{
    // A little-endian 16-bit version follows the eight-byte magic; bytes 10 and 11 are reserved.
    versionAt = 8,
    // Sixteen bytes, IQVaultKey::checkBytes, running up to the password slot at 28.
    keyCheckAt = 12,
    // The password slot holds a derivation id at 28 followed by reserved bytes, a 32-bit pass
    // count, a 64-bit memory size, a 16-byte salt, a 24-byte nonce and a 48-byte seal: the 32-byte
    // key plus its 16-byte tag.
    passwordDerivationAt = 28,
    opsAt = 32,
    memAt = 36,
    passwordSaltAt = 44,
    passwordNonceAt = 60,
    passwordSealAt = 84,
    // The recovery slot has the same shape without the cost fields: an id at 132, reserved bytes,
    // a salt, a nonce and a seal ending at 224.
    recoverySlotAt = 132,
    recoverySaltAt = 136,
    recoveryNonceAt = 152,
    recoverySealAt = 176,
    // A 32-byte BLAKE2b hash of the 224 bytes before it, computed as checksummed() does, brings
    // the file to 256 bytes.
    checksumAt = 224,
    fileSize = 256,
};

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // Gives an empty array for a file that cannot be opened, which content comparisons then see as
    // a mismatch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as a failure, so freshCopy() returns no path rather than a truncated
    // file.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// body followed by its checksum, as a key file ends.
QByteArray checksummed(QByteArray body)
{
    QByteArray sum(32, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char*>(sum.data()), 32,
                       reinterpret_cast<const unsigned char*>(body.constData()),
                       quint64(body.size()), nullptr, 0);
    return body + sum;
}

// What someone who edits the file by hand would do to make it look whole again.
void fixChecksum(QByteArray& file)
{
    // Drops the old checksum and any bytes past it, then appends the hash of the first 224 bytes.
    // The file then has the right length and checksum whatever else was changed.
    file = checksummed(file.left(checksumAt));
}

QByteArray keyBytes(const IQVaultKey& key)
{
    QByteArray bytes;
    key.use(IQVaultKey::Purpose::Wrap, [&](const unsigned char* lent) {
        bytes = QByteArray(reinterpret_cast<const char*>(lent), IQVaultKey::keyBytes);
    });
    return bytes;
}

QStringList entriesOf(const QString& directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                     QDir::System);
}

int modeOf(const QString& path)
{
    struct stat info = {};
    // lstat does not follow a symbolic link. Only the permission bits are kept, and -1 marks a
    // path that cannot be stat'ed.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
}

void flipAt(QByteArray& file, int offset)
{
    // Flips the lowest bit, so the byte always differs from before.
    file[offset] = char(file.at(offset) ^ 0x01);
}

template <typename T>
void put(QByteArray& file, int offset, T value)
{
    // Writes sizeof(T) bytes little-endian at offset; the caller must keep them inside the array.
    qToLittleEndian<T>(value, file.data() + offset);
}

enum class WriteFailure
{
    FileSizeLimit,
    ReadOnlyDirectory,
};

} // namespace

Q_DECLARE_METATYPE(Result)
Q_DECLARE_METATYPE(WriteFailure)

class TestVaultKeyFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void createdFileOpensWithEitherSecret();
    void wrongSecretsAreRefused_data();
    void wrongSecretsAreRefused();
    void createNeverReplaces();
    void missingOrUnreadableFile();
    void anyChangedByteIsDamage_data();
    void anyChangedByteIsDamage();
    void wrongLengthsAreDamage_data();
    void wrongLengthsAreDamage();
    void craftedChangesStillFailToOpen_data();
    void craftedChangesStillFailToOpen();
    void craftedLimitsAreRefusedBeforeDeriving_data();
    void craftedLimitsAreRefusedBeforeDeriving();
    void slotSealingAnotherKeyIsDamage();
    void rewrapReplacesOnlyThePasswordSlot();
    void rewrapNeedsTheWrappedKey();
    void failedWritesLeaveNothingBehind_data();
    void failedWritesLeaveNothingBehind();
    void tunedParametersAreBounded();

private:
    // A copy of the file made once in initTestCase, at a path of its own.
    QString freshCopy(const QByteArray& bytes);

    // Holds made.vaultkey and every copy, and is removed together with the test object.
    QTemporaryDir scratch;
    // The bytes of the file made in initTestCase. Tests edit copies of it, never the array itself.
    QByteArray made;
    QByteArray vaultKey;
    QString recoveryCode;
    // Counts copies so that each freshCopy() call writes a new name: copy-1, copy-2 and so on.
    int copies = 0;
};

void TestVaultKeyFile::initTestCase()
{
    QVERIFY(scratch.isValid());
    const QString path = scratch.filePath(QStringLiteral("made.vaultkey"));
    // Every copy inherits the minimum cost stored here, and unlocking a copy derives with that
    // cost.
    const auto created = IQVaultKeyFile::create(path, password, Kdf::minimum());
    QCOMPARE(created.result, Result::Ok);
    QVERIFY(created.vaultKey);
    made = readBytes(path);
    vaultKey = keyBytes(*created.vaultKey);
    // Kept as text; tests pass it straight to unlockWithRecoveryKey() or edit it.
    recoveryCode = created.recoveryKey;
}

QString TestVaultKeyFile::freshCopy(const QByteArray& bytes)
{
    const QString path = scratch.filePath(QStringLiteral("copy-%1.vaultkey").arg(++copies));
    return writeBytes(path, bytes) ? path : QString();
}

void TestVaultKeyFile::createdFileOpensWithEitherSecret()
{
    QCOMPARE(made.size(), int(fileSize));
    // The magic, then version 1 as a little-endian 16-bit number, then two reserved zero bytes.
    QVERIFY(made.startsWith("LCVAULTK\x01\x00\x00\x00"));
    // The new file is readable and writable by its owner alone.
    QCOMPARE(modeOf(scratch.filePath(QStringLiteral("made.vaultkey"))), 0600);
    QVERIFY(IQRecoveryKey::fromText(recoveryCode));
    Kdf stored;
    QCOMPARE(IQVaultKeyFile::inspect(scratch.filePath(QStringLiteral("made.vaultkey")), &stored),
             Result::Ok);
    QCOMPARE(stored.opsLimit, Kdf::minimum().opsLimit);
    QCOMPARE(stored.memLimit, Kdf::minimum().memLimit);

    const QString path = freshCopy(made);
    const auto byPassword = IQVaultKeyFile::unlock(path, password);
    QCOMPARE(byPassword.result, Result::Ok);
    QCOMPARE(keyBytes(*byPassword.vaultKey), vaultKey);
    // Lower case is accepted here, as it is by IQRecoveryKey::fromText().
    const auto byRecovery = IQVaultKeyFile::unlockWithRecoveryKey(path, recoveryCode.toLower());
    QCOMPARE(byRecovery.result, Result::Ok);
    QCOMPARE(keyBytes(*byRecovery.vaultKey), vaultKey);
}

void TestVaultKeyFile::wrongSecretsAreRefused_data()
{
    QTest::addColumn<bool>("byRecoveryKey");
    QTest::addColumn<QString>("secret");
    QTest::addColumn<Result>("expected");
    QTest::newRow("another password")
        << false << QStringLiteral("Tr0ub4dor&3") << Result::WrongPassword;
    QTest::newRow("the password with a blank after it")
        << false << password + QLatin1Char(' ') << Result::WrongPassword;
    QTest::newRow("empty password") << false << QString() << Result::WrongPassword;
    QTest::newRow("another recovery key")
        << true << IQRecoveryKey::generate()->text() << Result::WrongRecoveryKey;
    QString typo = recoveryCode;
    // Replaces the first character with A, or with B if it already is A, so it always changes and
    // stays inside the alphabet; the check group then fails.
    typo[0] = typo.at(0) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
    QTest::newRow("recovery key with a typo") << true << typo << Result::MistypedRecoveryKey;
    // A well-formed code of another key gives WrongRecoveryKey. Text that fails the code's own
    // check, such as a typo or a password, gives MistypedRecoveryKey.
    QTest::newRow("the password as a recovery key")
        << true << password << Result::MistypedRecoveryKey;
}

void TestVaultKeyFile::wrongSecretsAreRefused()
{
    QFETCH(bool, byRecoveryKey);
    QFETCH(QString, secret);
    QFETCH(Result, expected);
    const QString path = freshCopy(made);
    const auto unlocked = byRecoveryKey ? IQVaultKeyFile::unlockWithRecoveryKey(path, secret)
                                        : IQVaultKeyFile::unlock(path, secret);
    QCOMPARE(unlocked.result, expected);
    QVERIFY(!unlocked.vaultKey);
}

void TestVaultKeyFile::createNeverReplaces()
{
    const QString path = freshCopy(made);
    const auto again = IQVaultKeyFile::create(path, QStringLiteral("other"), Kdf::minimum());
    // An existing file is refused and left untouched, and nothing is returned that could be
    // mistaken for a new key or code.
    QCOMPARE(again.result, Result::AlreadyExists);
    QVERIFY(!again.vaultKey);
    QVERIFY(again.recoveryKey.isEmpty());
    QCOMPARE(readBytes(path), made);

    const QString link = scratch.filePath(QStringLiteral("dangling.vaultkey"));
    // A dangling symbolic link counts as an existing file. create() must neither replace the link
    // nor write through it to the missing target, as the next check shows.
    QVERIFY(QFile::link(scratch.filePath(QStringLiteral("nowhere")), link));
    QCOMPARE(IQVaultKeyFile::create(link, password, Kdf::minimum()).result, Result::AlreadyExists);
    QVERIFY(!QFileInfo::exists(scratch.filePath(QStringLiteral("nowhere"))));
}

void TestVaultKeyFile::missingOrUnreadableFile()
{
    const QString missing = scratch.filePath(QStringLiteral("missing.vaultkey"));
    QCOMPARE(IQVaultKeyFile::unlock(missing, password).result, Result::Missing);
    QCOMPARE(IQVaultKeyFile::unlockWithRecoveryKey(missing, recoveryCode).result, Result::Missing);
    QCOMPARE(IQVaultKeyFile::inspect(missing), Result::Missing);
    // Each entry point, rewrap() included, reports Missing for a path with nothing at it.
    QCOMPARE(IQVaultKeyFile::rewrap(missing, *IQVaultKey::generate(), password), Result::Missing);

    const QString directory = scratch.filePath(QStringLiteral("directory.vaultkey"));
    QVERIFY(QDir().mkpath(directory));
    // A directory exists but cannot be read as a file, so it is Unreadable rather than Missing.
    QCOMPARE(IQVaultKeyFile::unlock(directory, password).result, Result::Unreadable);
}

void TestVaultKeyFile::anyChangedByteIsDamage_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("mask");
    const struct
    {
        const char* name;
        int offset;
        int mask;
    } rows[] = {
        {"magic", 0, 0x01},
        {"version lowered to 0", versionAt, 0x01},
        {"version raised to 3", versionAt, 0x02},
        {"reserved", 10, 0x80},
        {"key check", keyCheckAt + 5, 0x10},
        {"password derivation id", passwordDerivationAt, 0x04},
        {"reserved in the password slot", passwordDerivationAt + 2, 0x01},
        {"opslimit lowered to 0", opsAt, 0x02},
        {"opslimit raised", opsAt, 0x04},
        {"memlimit halved", memAt + 3, 0x06},
        {"password salt", passwordSaltAt + 15, 0x01},
        {"password nonce", passwordNonceAt, 0x01},
        {"password seal, first byte", passwordSealAt, 0x01},
        {"password seal, tag's last byte", passwordSealAt + 47, 0x80},
        {"recovery derivation id", recoverySlotAt, 0x01},
        {"recovery salt", recoverySaltAt, 0x20},
        {"recovery nonce", recoveryNonceAt + 23, 0x01},
        {"recovery seal, first byte", recoverySealAt, 0x01},
        {"recovery seal, tag's last byte", recoverySealAt + 47, 0x01},
        {"checksum", checksumAt + 31, 0x01},
    };
    // The masks are worked from the stored values. Version 1 gives 0 with mask 0x01 and 3 with
    // 0x02. The pass count 2 gives 0 with mask 0x02 and 6 with 0x04. Byte 3 of 64 MiB is 0x04, and
    // mask 0x06 turns it into 0x02, which is 32 MiB.
    for (const auto& row : rows)
        QTest::newRow(row.name) << row.offset << row.mask;
}

void TestVaultKeyFile::anyChangedByteIsDamage()
{
    QFETCH(int, offset);
    QFETCH(int, mask);
    QByteArray bytes = made;
    // Changes one byte and leaves the checksum stale; the rows reach each field and both ends of
    // each seal.
    bytes[offset] = char(bytes.at(offset) ^ mask);
    const QString path = freshCopy(bytes);
    QCOMPARE(IQVaultKeyFile::inspect(path), Result::Damaged);
    const auto byPassword = IQVaultKeyFile::unlock(path, password);
    QCOMPARE(byPassword.result, Result::Damaged);
    QVERIFY(!byPassword.vaultKey);
    QCOMPARE(IQVaultKeyFile::unlockWithRecoveryKey(path, recoveryCode).result, Result::Damaged);
    QCOMPARE(IQVaultKeyFile::rewrap(path, *IQVaultKey::generate(), QStringLiteral("new")),
             Result::Damaged);
    // A refused rewrap() writes nothing, so the damaged bytes are still there exactly as they
    // were.
    QCOMPARE(readBytes(path), bytes);
}

void TestVaultKeyFile::wrongLengthsAreDamage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("magic only") << QByteArray("LCVAULTK");
    QTest::newRow("cut short by one byte") << made.left(fileSize - 1);
    QTest::newRow("one byte more") << made + '\0';
    // A longer body with a checksum that matches it is still damage, so the length is checked on
    // its own and not only through the hash.
    QTest::newRow("one byte more, checksum and all") << checksummed(made.left(checksumAt) + 'x');
    // Trailing bytes of any amount are refused, a megabyte of them as well as a single one.
    QTest::newRow("a megabyte more") << made + QByteArray(1 << 20, '\0');
}

void TestVaultKeyFile::wrongLengthsAreDamage()
{
    QFETCH(QByteArray, bytes);
    const QString path = freshCopy(bytes);
    QCOMPARE(IQVaultKeyFile::inspect(path), Result::Damaged);
    QCOMPARE(IQVaultKeyFile::unlock(path, password).result, Result::Damaged);
}

void TestVaultKeyFile::craftedChangesStillFailToOpen_data()
{
    // Changes made with the checksum put right: no seal opens to garbage, and a slot that does
    // not cover the change still opens.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Result>("byPassword");
    QTest::addColumn<Result>("byRecoveryKey");
    // Applies one change and then puts the checksum right, so the result depends on the checks
    // that come after the hash.
    const auto crafted = [this](const std::function<void(QByteArray&)>& change) {
        QByteArray bytes = made;
        change(bytes);
        fixChecksum(bytes);
        return bytes;
    };
    // Version 0 reads as damage, while a version above the one written is Unsupported.
    QTest::newRow("version lowered to 0")
        << crafted([](QByteArray& b) { put<quint16>(b, versionAt, 0); }) << Result::Damaged
        << Result::Damaged;
    QTest::newRow("version 2") << crafted([](QByteArray& b) { put<quint16>(b, versionAt, 2); })
                               << Result::Unsupported << Result::Unsupported;
    QTest::newRow("another password derivation")
        << crafted([](QByteArray& b) { b[passwordDerivationAt] = 3; }) << Result::Unsupported
        << Result::Unsupported;
    QTest::newRow("another recovery derivation")
        << crafted([](QByteArray& b) { b[recoverySlotAt] = 9; }) << Result::Unsupported
        << Result::Unsupported;
    // A reserved byte of the recovery slot set to 1 is damage, not an unknown format.
    QTest::newRow("a reserved byte set")
        << crafted([](QByteArray& b) { b[recoverySlotAt + 3] = 1; }) << Result::Damaged
        << Result::Damaged;
    // A flipped key check is reported as the wrong secret for both slots, not as damage. In the
    // seal that slotSealingAnotherKeyIsDamage builds, every byte before the password nonce, the
    // key check included, is authenticated data.
    QTest::newRow("key check of another key")
        << crafted([](QByteArray& b) { flipAt(b, keyCheckAt); }) << Result::WrongPassword
        << Result::WrongRecoveryKey;
    // Changing the cost or the salt only alters what the password derives, so the password slot
    // fails while the recovery slot still opens. Here the cost goes from 2 passes to 3, and from
    // 64 MiB to 65 MiB.
    QTest::newRow("one more pass") << crafted([](QByteArray& b) { put<quint32>(b, opsAt, 3); })
                                   << Result::WrongPassword << Result::Ok;
    QTest::newRow("a mebibyte more memory")
        << crafted([](QByteArray& b) { put<quint64>(b, memAt, (64 + 1) << 20); })
        << Result::WrongPassword << Result::Ok;
    QTest::newRow("password salt") << crafted([](QByteArray& b) { flipAt(b, passwordSaltAt); })
                                   << Result::WrongPassword << Result::Ok;
    QTest::newRow("password seal") << crafted([](QByteArray& b) { flipAt(b, passwordSealAt + 3); })
                                   << Result::WrongPassword << Result::Ok;
    // The same holds the other way round: with the recovery salt or seal changed, the password
    // slot still opens.
    QTest::newRow("recovery salt") << crafted([](QByteArray& b) { flipAt(b, recoverySaltAt); })
                                   << Result::Ok << Result::WrongRecoveryKey;
    QTest::newRow("recovery seal") << crafted([](QByteArray& b) { flipAt(b, recoverySealAt + 9); })
                                   << Result::Ok << Result::WrongRecoveryKey;
    // Swaps 72 bytes from each nonce onward, 24 of nonce and 48 of seal, so each slot holds the
    // other slot's well-formed seal and neither opens.
    QTest::newRow("the slots' seals swapped") << crafted([](QByteArray& b) {
        const QByteArray first = b.mid(passwordNonceAt, 72);
        b.replace(passwordNonceAt, 72, b.mid(recoveryNonceAt, 72));
        b.replace(recoveryNonceAt, 72, first);
    }) << Result::WrongPassword << Result::WrongRecoveryKey;
}

void TestVaultKeyFile::craftedChangesStillFailToOpen()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Result, byPassword);
    QFETCH(Result, byRecoveryKey);
    const QString path = freshCopy(bytes);
    const auto first = IQVaultKeyFile::unlock(path, password);
    QCOMPARE(first.result, byPassword);
    const auto second = IQVaultKeyFile::unlockWithRecoveryKey(path, recoveryCode);
    QCOMPARE(second.result, byRecoveryKey);
    for (const auto& unlocked : {first, second}) {
        // A key comes back exactly when the result is Ok, and then it is the key made in
        // initTestCase, so no changed file opens onto a different key.
        QCOMPARE(bool(unlocked.vaultKey), unlocked.result == Result::Ok);
        if (unlocked.vaultKey)
            QCOMPARE(keyBytes(*unlocked.vaultKey), vaultKey);
    }
}

void TestVaultKeyFile::craftedLimitsAreRefusedBeforeDeriving_data()
{
    // Each with the checksum put right. Were they derived, the weak ones would read as a wrong
    // password and the strong ones would take the machine's memory or minutes.
    QTest::addColumn<quint32>("ops");
    QTest::addColumn<quint64>("memory");
    const quint64 mebibyte = 1 << 20;
    QTest::newRow("no pass") << 0u << 64 * mebibyte;
    QTest::newRow("one pass") << 1u << 64 * mebibyte;
    QTest::newRow("no memory") << 2u << quint64(0);
    QTest::newRow("8 KiB") << 2u << quint64(8 * 1024);
    QTest::newRow("63 MiB") << 2u << 63 * mebibyte;
    QTest::newRow("2^32 - 1 passes") << 0xffffffffu << 64 * mebibyte;
    QTest::newRow("17 passes") << 17u << 64 * mebibyte;
    QTest::newRow("1 GiB and a byte") << 2u << 1024 * mebibyte + 1;
    QTest::newRow("2^63 bytes") << 2u << (quint64(1) << 63);
    QTest::newRow("all bits of memory") << 2u << ~quint64(0);
    // Each value in the last two rows lies within the single limits probed above (1 and 17 passes,
    // 63 MiB and 1 GiB plus a byte), yet the pair must still be refused.
    QTest::newRow("3 passes over 1 GiB") << 3u << 1024 * mebibyte;
    QTest::newRow("16 passes over 256 MiB") << 16u << 256 * mebibyte;
}

void TestVaultKeyFile::craftedLimitsAreRefusedBeforeDeriving()
{
    QFETCH(quint32, ops);
    QFETCH(quint64, memory);
    QByteArray bytes = made;
    put<quint32>(bytes, opsAt, ops);
    put<quint64>(bytes, memAt, memory);
    fixChecksum(bytes);
    // Kdf::acceptable() must refuse the same pair that the file readers refuse.
    QVERIFY(!(Kdf{ops, memory}.acceptable()));
    const QString path = freshCopy(bytes);
    // Read from a file, such a cost is Damaged, since create() never writes one; asked of
    // create(), it is Unsupported.
    QCOMPARE(IQVaultKeyFile::inspect(path), Result::Damaged);
    QCOMPARE(IQVaultKeyFile::unlock(path, password).result, Result::Damaged);
    QCOMPARE(IQVaultKeyFile::unlockWithRecoveryKey(path, recoveryCode).result, Result::Damaged);
    // Nor does create() write such a file.
    QCOMPARE(IQVaultKeyFile::create(path + QStringLiteral(".new"), password, {ops, memory}).result,
             Result::Unsupported);
    // create() leaves no file behind when it refuses.
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".new")));
}

void TestVaultKeyFile::slotSealingAnotherKeyIsDamage()
{
    // Someone who knows the password seals a key of their own into the password slot, with a
    // correct seal and checksum: the key check of the fixed part gives it away.
    QByteArray bytes = made;
    auto* file = reinterpret_cast<unsigned char*>(bytes.data());
    unsigned char wrappingKey[32];
    const QByteArray secret = password.toUtf8();
    // Derives a wrapping key with Argon2id from the password, the stored salt and the minimum cost
    // that made was written with.
    QCOMPARE(crypto_pwhash(wrappingKey, sizeof wrappingKey, secret.constData(),
                           quint64(secret.size()), file + passwordSaltAt, Kdf::minimum().opsLimit,
                           size_t(Kdf::minimum().memLimit), crypto_pwhash_ALG_ARGON2ID13),
             0);
    unsigned char otherKey[32];
    randombytes_buf(otherKey, sizeof otherKey);
    // Seals the new key in place over the 48 seal bytes. It uses the stored nonce, and the file's
    // first 60 bytes (the header and the password slot up to the nonce) as associated data.
    QCOMPARE(crypto_aead_xchacha20poly1305_ietf_encrypt(
                 file + passwordSealAt, nullptr, otherKey, sizeof otherKey, file, passwordNonceAt,
                 nullptr, file + passwordNonceAt, wrappingKey),
             0);
    fixChecksum(bytes);
    const auto unlocked = IQVaultKeyFile::unlock(freshCopy(bytes), password);
    // The seal opens with the right password, so the refusal comes from the key check, and it is
    // Damaged rather than WrongPassword.
    QCOMPARE(unlocked.result, Result::Damaged);
    QVERIFY(!unlocked.vaultKey);
}

void TestVaultKeyFile::rewrapReplacesOnlyThePasswordSlot()
{
    const QString path = freshCopy(made);
    // Opens the copy to the group, as 0640, to show that rewrap() writes the file back as 0600
    // instead of keeping the old mode.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup));
    const auto key = IQVaultKeyFile::unlock(path, password).vaultKey;
    QVERIFY(key);
    const QString newPassword = QStringLiteral("  a new one, blanks and all  ");
    QCOMPARE(IQVaultKeyFile::rewrap(path, *key, newPassword), Result::Ok);

    const QByteArray after = readBytes(path);
    QCOMPARE(after.size(), int(fileSize));
    // The magic, version, key check and cost fields are kept; only the salt, nonce and seal after
    // them change.
    QCOMPARE(after.left(passwordSaltAt), made.left(passwordSaltAt));
    // The recovery slot is left byte for byte, while the checksum from 224 onward must change
    // along with the password slot.
    QCOMPARE(after.mid(recoverySlotAt, checksumAt - recoverySlotAt),
             made.mid(recoverySlotAt, checksumAt - recoverySlotAt));
    // A new salt and nonce are drawn, not reused.
    QVERIFY(after.mid(passwordSaltAt, 16) != made.mid(passwordSaltAt, 16));
    QVERIFY(after.mid(passwordNonceAt, 24) != made.mid(passwordNonceAt, 24));
    QCOMPARE(modeOf(path), 0600);
    // No sibling with .vaultkey. in its name is left in the folder.
    QCOMPARE(entriesOf(scratch.path()).filter(QStringLiteral(".vaultkey.")), QStringList());

    QCOMPARE(IQVaultKeyFile::unlock(path, password).result, Result::WrongPassword);
    const auto byNew = IQVaultKeyFile::unlock(path, newPassword);
    QCOMPARE(byNew.result, Result::Ok);
    QCOMPARE(keyBytes(*byNew.vaultKey), vaultKey);
    const auto byRecovery = IQVaultKeyFile::unlockWithRecoveryKey(path, recoveryCode);
    QCOMPARE(byRecovery.result, Result::Ok);
    QCOMPARE(keyBytes(*byRecovery.vaultKey), vaultKey);

    // A new cost, when given, is stored with the new seal.
    const Kdf stronger{3, 65 << 20};
    // A cost passed to rewrap() is stored in the slot; without one, as above, the old cost is
    // kept.
    QCOMPARE(IQVaultKeyFile::rewrap(path, *key, password, stronger), Result::Ok);
    Kdf stored;
    QCOMPARE(IQVaultKeyFile::inspect(path, &stored), Result::Ok);
    QCOMPARE(stored.opsLimit, stronger.opsLimit);
    QCOMPARE(stored.memLimit, stronger.memLimit);
    QCOMPARE(keyBytes(*IQVaultKeyFile::unlock(path, password).vaultKey), vaultKey);
}

void TestVaultKeyFile::rewrapNeedsTheWrappedKey()
{
    const QString path = freshCopy(made);
    QCOMPARE(IQVaultKeyFile::rewrap(path, *IQVaultKey::generate(), QStringLiteral("new")),
             Result::VaultKeyMismatch);
    const auto key = IQVaultKeyFile::unlockWithRecoveryKey(path, recoveryCode).vaultKey;
    QVERIFY(key);
    // A wiped key is Locked even though it is the right one, since use() no longer lends its
    // bytes.
    key->wipe();
    QCOMPARE(IQVaultKeyFile::rewrap(path, *key, QStringLiteral("new")), Result::Locked);
    // The right key with a 1-pass cost, below the minimum, is Unsupported.
    QCOMPARE(IQVaultKeyFile::rewrap(path, *IQVaultKeyFile::unlock(path, password).vaultKey,
                                    QStringLiteral("new"), Kdf{1, 64 << 20}),
             Result::Unsupported);
    // None of the three refusals touched the file.
    QCOMPARE(readBytes(path), made);
}

void TestVaultKeyFile::failedWritesLeaveNothingBehind_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<WriteFailure>("failure");
    QTest::newRow("create on a full disk") << true << WriteFailure::FileSizeLimit;
    QTest::newRow("create in a read-only directory") << true << WriteFailure::ReadOnlyDirectory;
    QTest::newRow("rewrap on a full disk") << false << WriteFailure::FileSizeLimit;
    QTest::newRow("rewrap in a read-only directory") << false << WriteFailure::ReadOnlyDirectory;
}

void TestVaultKeyFile::failedWritesLeaveNothingBehind()
{
    QFETCH(bool, create);
    QFETCH(WriteFailure, failure);
    // A folder of its own inside scratch, so its permissions can be changed and its entries
    // counted apart from the other copies.
    QTemporaryDir folder(scratch.filePath(QStringLiteral("folder-XXXXXX")));
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("lumencache.vaultkey"));
    if (!create)
        QVERIFY(writeBytes(path, made));
    // Rebuilds the vault key from the bytes kept in initTestCase, since made wraps that key and
    // rewrap() needs it.
    const auto key = IQVaultKey::fromSecret([this](unsigned char* bytes) {
        std::copy(vaultKey.cbegin(), vaultKey.cend(), bytes);
        return true;
    });

    const auto attempt = [&] {
        return create ? IQVaultKeyFile::create(path, password, Kdf::minimum()).result
                      : IQVaultKeyFile::rewrap(path, *key, QStringLiteral("new"));
    };
    Result result = Result::Ok;
    if (failure == WriteFailure::FileSizeLimit) {
        // The attempt runs while the 100-byte FileSizeLimit is active, against a file of 256
        // bytes.
        FileSizeLimit full(100);
        QVERIFY(full.active());
        result = attempt();
    } else {
        // The owner may list and enter the folder but can no longer create or rename entries in
        // it.
        QVERIFY(
            QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        PermissionOverrideSuspended permissionsApply;
        QVERIFY(permissionsApply.active());
        result = attempt();
    }
    // Write permission is restored before any comparison, so a failed check still leaves a folder
    // that QTemporaryDir can remove.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                     QFileDevice::ExeOwner));
    QCOMPARE(result, Result::Unwritable);
    if (create) {
        // create() leaves no partial file; rewrap() leaves only the original, byte for byte.
        QCOMPARE(entriesOf(folder.path()), QStringList());
    } else {
        QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("lumencache.vaultkey")});
        QCOMPARE(readBytes(path), made);
    }
}

void TestVaultKeyFile::tunedParametersAreBounded()
{
    const Kdf tuned = Kdf::tuned();
    QVERIFY(tuned.acceptable());
    QVERIFY(tuned.opsLimit >= Kdf::minimum().opsLimit);
    QVERIFY(tuned.memLimit >= Kdf::minimum().memLimit);
    // Tuned memory stays between the minimum and 512 MiB, in whole mebibytes.
    QVERIFY(tuned.memLimit <= quint64(512) << 20);
    QCOMPARE(tuned.memLimit % (1 << 20), quint64(0));
    QVERIFY(Kdf::minimum().acceptable());
    QCOMPARE(IQVaultKeyFile::defaultPath(),
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                 QStringLiteral("/lumencache.vaultkey"));
}

LUMENCACHE_TEST_MAIN(TestVaultKeyFile)
#include "TestVaultKeyFile.moc"
