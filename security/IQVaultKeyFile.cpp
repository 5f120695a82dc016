#include "security/IQVaultKeyFile.h"

#include "platform/Platform.h"
#include "security/IQRecoveryKey.h"
#include "security/IQSecureRecord.h"

#include <sodium.h>

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QtEndian>

#include <algorithm>

namespace {

using Result = IQVaultKeyFile::Result;
using KdfParameters = IQVaultKeyFile::KdfParameters;

const QByteArray magic("LCVAULTK");
constexpr quint16 formatVersion = 1;
constexpr int fileBytes = 256;
constexpr int fixedBytes = 28;
constexpr int checkOffset = 12;
constexpr int checksumBytes = crypto_generichash_BYTES;
// A key file is 256 bytes; anything much longer is not one and is not read whole.
constexpr qint64 readLimit = 4096;

// Where a slot's fields lie; its header runs from start to nonce and is bound to its seal.
struct Slot
{
    int start;
    int nonce;
    int seal;
    quint8 derivation;
};
constexpr Slot passwordSlot = {28, 60, 84, 1};
constexpr Slot recoverySlot = {132, 152, 176, 2};
constexpr int opsOffset = 32;
constexpr int memOffset = 36;
constexpr int passwordSaltOffset = 44;
constexpr int recoverySaltOffset = 136;
constexpr int reservedOffsets[] = {10, 11, 29, 30, 31, 133, 134, 135};
constexpr int sealBytes = IQVaultKey::keyBytes + crypto_aead_xchacha20poly1305_ietf_ABYTES;
static_assert(passwordSlot.seal + sealBytes == recoverySlot.start, "slots follow each other");
static_assert(recoverySlot.seal + sealBytes + checksumBytes == fileBytes, "the checksum ends it");
static_assert(crypto_pwhash_SALTBYTES == 16 && crypto_generichash_blake2b_SALTBYTES == 16,
              "16-byte salts");

// Personalisation of the recovery slot's BLAKE2b: exactly crypto_generichash_blake2b_PERSONALBYTES.
const unsigned char recoveryPersonal[crypto_generichash_blake2b_PERSONALBYTES] = {
    'L', 'u', 'm', 'e', 'n', 'C', 'a', 'c', 'h', 'e', 'R', 'e', 'c', 'o', 'v', '1'};

constexpr quint64 mebibyte = quint64(1) << 20;
constexpr quint32 maximumOps = 16;
constexpr quint64 maximumMemory = 1024 * mebibyte;
// Passes times memory, which is what Argon2id's time follows.
constexpr quint64 maximumWork = 2048 * mebibyte;
constexpr double tunedSeconds = 0.5;
constexpr quint32 tunedOps = 3;
constexpr quint64 tunedMemoryCap = 512 * mebibyte;

// The keys that wrap the vault key, in guarded memory like the vault key itself.
using WrappingKey = std::unique_ptr<unsigned char, void (*)(void*)>;

WrappingKey newWrappingKey()
{
    return WrappingKey(static_cast<unsigned char*>(sodium_malloc(IQVaultKey::keyBytes)),
                       &sodium_free);
}

unsigned char* at(QByteArray& file, int offset)
{
    return reinterpret_cast<unsigned char*>(file.data()) + offset;
}

const unsigned char* at(const QByteArray& file, int offset)
{
    return reinterpret_cast<const unsigned char*>(file.constData()) + offset;
}

QByteArray checksumOf(const QByteArray& file)
{
    QByteArray sum(checksumBytes, Qt::Uninitialized);
    crypto_generichash(at(sum, 0), checksumBytes, at(file, 0), file.size() - checksumBytes, nullptr,
                       0);
    return sum;
}

// Everything but the seals: a file that passes has its stored cost in kdf.
Result checkFile(const QByteArray& file, KdfParameters& kdf)
{
    if (file.size() < magic.size() + 2 + checksumBytes || file.size() > readLimit ||
        !file.startsWith(magic) || !file.endsWith(checksumOf(file)))
        return Result::Damaged;
    const quint16 version = qFromLittleEndian<quint16>(at(file, magic.size()));
    if (version == 0)
        return Result::Damaged;
    if (version != formatVersion)
        return Result::Unsupported;
    if (file.size() != fileBytes)
        return Result::Damaged;
    for (const int offset : reservedOffsets) {
        if (file.at(offset) != 0)
            return Result::Damaged;
    }
    if (quint8(file.at(passwordSlot.start)) != passwordSlot.derivation ||
        quint8(file.at(recoverySlot.start)) != recoverySlot.derivation)
        return Result::Unsupported;
    kdf.opsLimit = qFromLittleEndian<quint32>(at(file, opsOffset));
    kdf.memLimit = qFromLittleEndian<quint64>(at(file, memOffset));
    return kdf.acceptable() ? Result::Ok : Result::Damaged;
}

Result readFile(const QString& path, QByteArray& file, KdfParameters& kdf)
{
    if (!IQVaultKey::cryptoAvailable())
        return Result::NoMemory;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return Result::Missing;
    QFile input(path);
    if (!info.isFile() || !input.open(QIODevice::ReadOnly))
        return Result::Unreadable;
    file = input.read(readLimit + 1);
    if (input.error() != QFileDevice::NoError)
        return Result::Unreadable;
    return checkFile(file, kdf);
}

QByteArray additionalData(const QByteArray& file, const Slot& slot)
{
    return file.left(fixedBytes) + file.mid(slot.start, slot.nonce - slot.start);
}

bool deriveFromPassword(unsigned char* wrappingKey, const QString& password, const QByteArray& file,
                        const KdfParameters& kdf)
{
    QByteArray secret = password.toUtf8();
    const bool derived =
        crypto_pwhash(wrappingKey, IQVaultKey::keyBytes, secret.constData(), quint64(secret.size()),
                      at(file, passwordSaltOffset), kdf.opsLimit, size_t(kdf.memLimit),
                      crypto_pwhash_ALG_ARGON2ID13) == 0;
    sodium_memzero(secret.data(), size_t(secret.size()));
    return derived;
}

bool deriveFromRecoveryKey(unsigned char* wrappingKey, const IQRecoveryKey& recoveryKey,
                           const QByteArray& file)
{
    return crypto_generichash_blake2b_salt_personal(
               wrappingKey, IQVaultKey::keyBytes, nullptr, 0, recoveryKey.data(),
               IQRecoveryKey::keyBytes, at(file, recoverySaltOffset), recoveryPersonal) == 0;
}

// Seals vaultKey into slot under wrappingKey with a fresh nonce; false when the key was wiped.
bool seal(QByteArray& file, const Slot& slot, const unsigned char* wrappingKey,
          const IQVaultKey& vaultKey)
{
    randombytes_buf(at(file, slot.nonce), crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    const QByteArray associated = additionalData(file, slot);
    return vaultKey.use(IQVaultKey::Purpose::Wrap, [&](const unsigned char* key) {
        crypto_aead_xchacha20poly1305_ietf_encrypt(
            at(file, slot.seal), nullptr, key, IQVaultKey::keyBytes, at(associated, 0),
            quint64(associated.size()), nullptr, at(file, slot.nonce), wrappingKey);
    });
}

IQVaultKeyFile::Unlocked open(const QByteArray& file, const Slot& slot,
                              const unsigned char* wrappingKey, Result refused)
{
    const QByteArray associated = additionalData(file, slot);
    bool tried = false;
    auto vaultKey = IQVaultKey::fromSecret([&](unsigned char* key) {
        tried = true;
        return crypto_aead_xchacha20poly1305_ietf_decrypt(
                   key, nullptr, nullptr, at(file, slot.seal), sealBytes, at(associated, 0),
                   quint64(associated.size()), at(file, slot.nonce), wrappingKey) == 0;
    });
    // fromSecret fails without trying only when it found no guarded memory.
    if (!vaultKey)
        return {tried ? refused : Result::NoMemory, nullptr};
    // Both slots were sealed with the key the fixed part names; one that opens to another key was
    // sealed by something else.
    if (sodium_memcmp(vaultKey->keyCheck().constData(), at(file, checkOffset),
                      IQVaultKey::checkBytes) != 0)
        return {Result::Damaged, nullptr};
    return {Result::Ok, vaultKey};
}

void finish(QByteArray& file)
{
    file.replace(file.size() - checksumBytes, checksumBytes, checksumOf(file));
}

void setCost(QByteArray& file, const KdfParameters& kdf)
{
    qToLittleEndian<quint32>(kdf.opsLimit, at(file, opsOffset));
    qToLittleEndian<quint64>(kdf.memLimit, at(file, memOffset));
    randombytes_buf(at(file, passwordSaltOffset), crypto_pwhash_SALTBYTES);
}

// A new file at path, never over anything: written under a temporary name, synced, renamed only
// when the name is free, and the directory synced so that the name outlives a power loss.
Result writeNewFile(const QString& path, const QByteArray& bytes)
{
    QTemporaryFile file(path + QStringLiteral(".XXXXXX")); // owner-only from the start
    if (!file.open() || file.write(bytes) != bytes.size() || !syncToDisk(file))
        return Result::Unwritable;
    file.close();
    switch (moveToNewName(file.fileName(), path)) {
    case MoveResult::Moved:
        file.setAutoRemove(false);
        break;
    case MoveResult::Taken:
        return Result::AlreadyExists;
    default:
        return Result::Unwritable;
    }
    if (!syncDirectoryToDisk(QFileInfo(path).absolutePath())) {
        QFile::remove(path);
        return Result::Unwritable;
    }
    return Result::Ok;
}

// Replaces path atomically. The directory is synced at best: after a power loss either file
// opens the same vault key.
Result replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result::Unwritable;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size() || !syncToDisk(file)) {
        file.cancelWriting();
        return Result::Unwritable;
    }
    if (!file.commit())
        return Result::Unwritable;
    syncDirectoryToDisk(QFileInfo(path).absolutePath());
    return Result::Ok;
}

// Processor seconds of one Argon2id run with these parameters (wall time where the thread has no
// processor clock); negative when it fails.
double secondsOfRun(const KdfParameters& kdf, const unsigned char* salt)
{
    unsigned char out[IQVaultKey::keyBytes];
    const qint64 cpuStart = currentThreadCpuTime();
    QElapsedTimer timer;
    timer.start();
    if (crypto_pwhash(out, sizeof out, "calibration", 11, salt, kdf.opsLimit, size_t(kdf.memLimit),
                      crypto_pwhash_ALG_ARGON2ID13) != 0)
        return -1;
    const qint64 cpuEnd = currentThreadCpuTime();
    const qint64 nanoseconds =
        cpuStart >= 0 && cpuEnd >= cpuStart ? cpuEnd - cpuStart : timer.nsecsElapsed();
    return std::max(1e-3, double(nanoseconds) / 1e9);
}

// Three passes over the memory that takes seconds in the budget at secondsPerMebibyte, within
// the floor and the cap, in whole MiB.
KdfParameters tunedFor(double secondsPerMebibyte)
{
    const KdfParameters floor = KdfParameters::minimum();
    const quint64 memory = quint64(tunedSeconds / secondsPerMebibyte) * mebibyte;
    if (memory < floor.memLimit)
        return floor;
    return {tunedOps, std::min(memory, tunedMemoryCap)};
}

KdfParameters measureTunedParameters()
{
    const KdfParameters floor = KdfParameters::minimum();
    if (!IQVaultKey::cryptoAvailable())
        return floor;
    unsigned char salt[crypto_pwhash_SALTBYTES];
    randombytes_buf(salt, sizeof salt);
    // Timed on the thread's processor clock where there is one: other programs busy at this
    // moment must not make every later unlock weaker. The fastest of three: an idle processor
    // takes a moment to reach its speed, and a first run measured alone gave a cost that later
    // unlocks spent in a quarter of the time.
    double seconds = 1e9;
    for (int round = 0; round < 3; ++round) {
        const double run = secondsOfRun(floor, salt);
        if (run < 0)
            return floor;
        seconds = std::min(seconds, run);
    }
    // Time grows with passes times memory: the memory for three passes in the budget...
    const KdfParameters guess = tunedFor(
        seconds / (double(floor.opsLimit) * double(floor.memLimit / mebibyte)) * double(tunedOps));
    if (guess.memLimit == floor.memLimit && guess.opsLimit == floor.opsLimit)
        return guess;
    // ... but a pass over several hundred MiB costs more per MiB than one over the floor's 64
    // (the processor's caches, fresh pages): one run at the guess sets the memory right.
    const double run = secondsOfRun(guess, salt);
    if (run < 0)
        return guess;
    return tunedFor(run / double(guess.memLimit / mebibyte));
}

} // namespace

KdfParameters IQVaultKeyFile::KdfParameters::tuned()
{
    static const KdfParameters measured = measureTunedParameters();
    return measured;
}

KdfParameters IQVaultKeyFile::KdfParameters::minimum()
{
    return {crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
            crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE};
}

bool IQVaultKeyFile::KdfParameters::acceptable() const
{
    const KdfParameters floor = minimum();
    // Compared one by one before multiplying, so the product cannot overflow.
    return opsLimit >= floor.opsLimit && memLimit >= floor.memLimit && opsLimit <= maximumOps &&
           memLimit <= maximumMemory && opsLimit * memLimit <= maximumWork;
}

QString IQVaultKeyFile::defaultPath()
{
    const QString data = appDataDirectory();
    return data.isEmpty() ? QString() : data + QStringLiteral("/lumencache.vaultkey");
}

IQVaultKeyFile::Created IQVaultKeyFile::create(const QString& path, const QString& password,
                                               const KdfParameters& kdf)
{
    if (!IQVaultKey::cryptoAvailable())
        return {Result::NoMemory, nullptr, QString()};
    if (!kdf.acceptable())
        return {Result::Unsupported, nullptr, QString()};
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return {Result::AlreadyExists, nullptr, QString()};
    const auto vaultKey = IQVaultKey::generate();
    const auto recoveryKey = IQRecoveryKey::generate();
    const WrappingKey passwordKey = newWrappingKey();
    const WrappingKey recoveryWrappingKey = newWrappingKey();
    if (!vaultKey || !recoveryKey || !passwordKey || !recoveryWrappingKey)
        return {Result::NoMemory, nullptr, QString()};

    QByteArray file(fileBytes, '\0');
    file.replace(0, magic.size(), magic);
    qToLittleEndian<quint16>(formatVersion, at(file, magic.size()));
    file.replace(checkOffset, IQVaultKey::checkBytes, vaultKey->keyCheck());
    file[passwordSlot.start] = char(passwordSlot.derivation);
    file[recoverySlot.start] = char(recoverySlot.derivation);
    setCost(file, kdf);
    randombytes_buf(at(file, recoverySaltOffset), crypto_generichash_blake2b_SALTBYTES);

    if (!deriveFromPassword(passwordKey.get(), password, file, kdf) ||
        !deriveFromRecoveryKey(recoveryWrappingKey.get(), *recoveryKey, file))
        return {Result::NoMemory, nullptr, QString()};
    seal(file, passwordSlot, passwordKey.get(), *vaultKey);
    seal(file, recoverySlot, recoveryWrappingKey.get(), *vaultKey);
    finish(file);

    const Result written = writeNewFile(path, file);
    if (written != Result::Ok)
        return {written, nullptr, QString()};
    return {Result::Ok, vaultKey, recoveryKey->text()};
}

IQVaultKeyFile::Unlocked IQVaultKeyFile::unlock(const QString& path, const QString& password)
{
    QByteArray file;
    KdfParameters kdf;
    const Result read = readFile(path, file, kdf);
    if (read != Result::Ok)
        return {read, nullptr};
    const WrappingKey wrappingKey = newWrappingKey();
    if (!wrappingKey || !deriveFromPassword(wrappingKey.get(), password, file, kdf))
        return {Result::NoMemory, nullptr};
    return open(file, passwordSlot, wrappingKey.get(), Result::WrongPassword);
}

IQVaultKeyFile::Unlocked IQVaultKeyFile::unlockWithRecoveryKey(const QString& path,
                                                               const QString& recoveryKey)
{
    QByteArray file;
    KdfParameters kdf;
    const Result read = readFile(path, file, kdf);
    if (read != Result::Ok)
        return {read, nullptr};
    const auto key = IQRecoveryKey::fromText(recoveryKey);
    if (!key)
        return {Result::MistypedRecoveryKey, nullptr};
    const WrappingKey wrappingKey = newWrappingKey();
    if (!wrappingKey || !deriveFromRecoveryKey(wrappingKey.get(), *key, file))
        return {Result::NoMemory, nullptr};
    return open(file, recoverySlot, wrappingKey.get(), Result::WrongRecoveryKey);
}

IQVaultKeyFile::Result IQVaultKeyFile::rewrap(const QString& path, const IQVaultKey& vaultKey,
                                              const QString& newPassword,
                                              const std::optional<KdfParameters>& kdf)
{
    QByteArray file;
    KdfParameters stored;
    const Result read = readFile(path, file, stored);
    if (read != Result::Ok)
        return read;
    if (vaultKey.isWiped())
        return Result::Locked;
    if (sodium_memcmp(vaultKey.keyCheck().constData(), at(file, checkOffset),
                      IQVaultKey::checkBytes) != 0)
        return Result::VaultKeyMismatch;
    const KdfParameters cost = kdf.value_or(stored);
    if (!cost.acceptable())
        return Result::Unsupported;

    setCost(file, cost);
    const WrappingKey wrappingKey = newWrappingKey();
    if (!wrappingKey || !deriveFromPassword(wrappingKey.get(), newPassword, file, cost))
        return Result::NoMemory;
    if (!seal(file, passwordSlot, wrappingKey.get(), vaultKey))
        return Result::Locked;
    finish(file);
    return replaceFile(path, file);
}

IQVaultKeyFile::Result IQVaultKeyFile::inspect(const QString& path, KdfParameters* kdf)
{
    QByteArray file;
    KdfParameters stored;
    const Result read = readFile(path, file, stored);
    if (read == Result::Ok && kdf)
        *kdf = stored;
    return read;
}
