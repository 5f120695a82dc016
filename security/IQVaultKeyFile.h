#pragma once

#include "security/IQVaultKey.h"

#include <QString>

#include <memory>
#include <optional>

// The key file of a protected vault (DATA/lumencache.vaultkey, owner-only): the vault key wrapped
// twice, once under a key derived from the password with Argon2id and once under a key derived
// from the recovery key. A password change re-wraps the vault key and re-encrypts nothing.
//
// Format, version 1: 256 bytes, integers little-endian.
//
//   offset size  fixed part
//        0    8  magic "LCVAULTK"
//        8    2  format version, 1
//       10    2  reserved, 0
//       12   16  key check of the wrapped vault key (IQVaultKey::keyCheck)
//                password slot
//       28    1  key derivation, 1 = Argon2id v1.3 (crypto_pwhash, ALG_ARGON2ID13)
//       29    3  reserved, 0
//       32    4  opslimit
//       36    8  memlimit in bytes
//       44   16  salt
//       60   24  nonce
//       84   48  vault key sealed with XChaCha20-Poly1305 (crypto_aead_xchacha20poly1305_ietf)
//                under Argon2id(password as UTF-8, salt, opslimit, memlimit);
//                additional data: bytes 0-59
//                recovery slot
//      132    1  key derivation, 2 = BLAKE2b-256 keyed with the 20 recovery key bytes
//      133    3  reserved, 0
//      136   16  salt (BLAKE2b salt; personal "LumenCacheRecov1")
//      152   24  nonce
//      176   48  vault key sealed as above under that key;
//                additional data: bytes 0-27, then 132-151
//      224   32  checksum: BLAKE2b-256 (unkeyed) of bytes 0-223
//
// Each slot's additional data is the fixed part and the slot's own header, so every byte before
// the nonces is bound to a seal: a lowered version, weaker parameters or another key check make
// the seal fail. The recovery slot does not cover the password slot, so a password change rewrites
// that slot alone and the recovery key keeps working. The recovery key needs no slow derivation:
// its 160 random bits cannot be guessed.
//
// The checksum (any format version keeps it as the last 32 bytes) tells damage from a wrong
// password: a file whose checksum fails is Damaged before anything is derived. It is no secret: a
// file crafted with a correct checksum still cannot open, it only reads as a wrong password. The
// Argon2id limits are checked against fixed bounds before deriving, so a crafted file can make
// us neither allocate more than 1 GiB nor spend more than about 32 passes over 64 MiB (some five
// seconds on a slow machine).
//
// Every function is reentrant; unlocking and creating take about half a second of Argon2id and
// belong off the interface thread. Passwords count as their UTF-8 bytes, exactly as typed.
class IQVaultKeyFile
{
public:
    enum class Result
    {
        Ok,
        Missing,             // no file at the path
        Unreadable,          // the file is there but could not be read
        Damaged,             // not a key file, or changed: checksum, bounds, size, key check
        Unsupported,         // a later format version or an unknown key derivation
        WrongPassword,       // the file is whole but the password does not open it
        WrongRecoveryKey,    // a well-formed recovery key that does not open it
        MistypedRecoveryKey, // not a recovery key code (length, characters, check group)
        AlreadyExists,       // create(): something has the name already; it was left alone
        Unwritable,          // the file could not be written whole; what was there is unchanged
        VaultKeyMismatch,    // rewrap(): the vault key given is not the one the file wraps
        Locked,              // rewrap(): the vault key given was wiped
        NoMemory,            // libsodium, its guarded memory or Argon2id's memory was not there
    };

    // Argon2id's cost, as stored in the file.
    struct KdfParameters
    {
        quint32 opsLimit = 0;
        quint64 memLimit = 0; // bytes

        // About half a second of this machine's processor time: three passes over as much memory
        // as that allows, at least minimum(), at most 512 MiB. Measured once per process (the
        // first call takes three derivations at minimum(), some 0.3-0.8 s), then remembered.
        static KdfParameters tuned();
        // libsodium's interactive level, two passes over 64 MiB: nothing weaker is written or read.
        static KdfParameters minimum();
        // Whether a key file may carry these: at least minimum(), at most 16 passes and 1 GiB, and
        // passes times memory at most 2 GiB.
        bool acceptable() const;
    };

    struct Created
    {
        Result result = Result::NoMemory;
        std::shared_ptr<IQVaultKey> vaultKey;
        // The recovery key's code, to be shown once: nothing else ever holds it.
        QString recoveryKey;
    };

    struct Unlocked
    {
        Result result = Result::NoMemory;
        std::shared_ptr<IQVaultKey> vaultKey; // null unless result is Ok
    };

    // DATA/lumencache.vaultkey; empty when there is no data directory.
    static QString defaultPath();

    // Makes a new vault key and recovery key and writes the file at path (owner-only, through a
    // temporary file synced to disk and renamed, with the directory synced after), never over
    // anything that is there: AlreadyExists then. Parameters that acceptable() refuses give
    // Unsupported. Nothing is left on disk unless the result is Ok.
    static Created create(const QString& path, const QString& password,
                          const KdfParameters& kdf = KdfParameters::tuned());

    static Unlocked unlock(const QString& path, const QString& password);
    static Unlocked unlockWithRecoveryKey(const QString& path, const QString& recoveryKey);

    // Seals vaultKey under newPassword with a fresh salt and nonce in place of the password slot
    // and atomically replaces the file, synced to disk; the recovery slot stays byte for byte. The
    // file must be whole and wrap vaultKey (its key check): it is not written otherwise. kdf,
    // when given, replaces the stored Argon2id cost (to follow a faster machine); else it stays.
    static Result rewrap(const QString& path, const IQVaultKey& vaultKey,
                         const QString& newPassword,
                         const std::optional<KdfParameters>& kdf = std::nullopt);

    // Reads and checks the file without deriving anything (everything but the seals); kdf, when
    // given, receives the stored Argon2id cost.
    static Result inspect(const QString& path, KdfParameters* kdf = nullptr);
};
