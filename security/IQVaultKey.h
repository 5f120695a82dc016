#pragma once

#include <QByteArray>

#include <cstddef>
#include <functional>
#include <memory>
#include <shared_mutex>

// The random 256-bit key of a protected vault and the keys derived from it, held in memory that
// libsodium guards (sodium_malloc): apart from the heap between inaccessible guard pages, locked
// against swapping and kept out of core dumps where the system allows, read-only while held,
// zeroed by wipe() and again when freed.
//
// Contract:
// - Made only by generate() (a new vault) or fromSecret() (a key unwrapped straight into this
//   memory, so it never passes through ordinary memory); held through std::shared_ptr and never
//   copied or moved, so an unlocked vault has exactly one copy of its key.
// - The key bytes are only lent: use() calls its function with the requested key while it holds a
//   shared lock, and the pointer must not be kept beyond that call (nor use() called again inside
//   it). Callers take what they need there: a stream state, one sealed value, one wrapped key.
// - wipe() is for locking: it waits for calls of use() in progress, then zeroes every key; from
//   then on use() returns false without calling, so work started after the lock fails instead of
//   running with a zeroed key. Work that already holds a stream state finishes with it.
// - Every function may be called from any thread at the same time.
//
// The derived keys come from crypto_kdf_derive_from_key (BLAKE2b) under one context each, so what
// is sealed for one use never opens under another:
//   Purpose::Files   32 bytes, subkey 1, context "LCfiles_"  photo and thumbnail files
//   Purpose::Fields  32 bytes, subkey 1, context "LCfields"  catalogue values
//   Purpose::Hashes  32 bytes, subkey 1, context "LChashes"  keyed hashes the catalogue can
//                                                            compare (duplicate detection)
//   useFieldKeys()   32 bytes, subkey 1, context "LCfldaes"  catalogue values in AES-256-GCM,
//                                                            held expanded, never lent raw
//   keyCheck()       16 bytes, subkey 1, context "LCkeychk"  public, stored in the key file
// Purpose::Wrap lends the vault key itself, for wrapping it into the key file and nothing else.
//
// How the key, the key file (IQVaultKeyFile), the vault files (IQProtectedFile) and the catalogue
// values (IQFieldCipher) fit together, what the formats leave visible, and how unlocking, locking
// and the switch between vault kinds use them: docs/protected-vault.md.
class IQVaultKey
{
public:
    static constexpr std::size_t keyBytes = 32;
    static constexpr std::size_t checkBytes = 16;

    enum class Purpose
    {
        Wrap,
        Files,
        Fields,
        Hashes,
    };

    // Whether libsodium started; every other function fails while it has not.
    static bool cryptoAvailable();

    // A new random key (randombytes_buf); null when libsodium or its guarded memory failed.
    static std::shared_ptr<IQVaultKey> generate();
    // A key whose 32 bytes produce writes into the guarded memory; null when produce returns
    // false or the memory could not be had.
    static std::shared_ptr<IQVaultKey>
    fromSecret(const std::function<bool(unsigned char*)>& produce);

    ~IQVaultKey();
    IQVaultKey(const IQVaultKey&) = delete;
    IQVaultKey& operator=(const IQVaultKey&) = delete;

    // Calls work with the key of purpose (keyBytes bytes); false, without calling, once wiped.
    bool use(Purpose purpose, const std::function<void(const unsigned char*)>& work) const;
    // Calls work with both keys of catalogue values: the Purpose::Fields key, and the expanded
    // AES-256-GCM key (libsodium's crypto_aead_aes256gcm_state) of the fields, or null where the
    // processor has no AES instructions; false, without calling, once wiped. As use().
    bool useFieldKeys(const std::function<void(const unsigned char*, const void*)>& work) const;
    // Zeroes every key (waiting for calls of use() in progress); the memory itself is freed with
    // the object. Idempotent.
    void wipe();
    bool isWiped() const;

    // checkBytes that tell this key from another without revealing it; kept after wipe().
    QByteArray keyCheck() const { return check; }

private:
    struct Secrets;
    explicit IQVaultKey(Secrets* secrets);

    Secrets* secrets;
    QByteArray check;
    bool wiped = false;
    // Whether the AES-256-GCM fields key was made (the processor has AES instructions).
    bool aesFields = false;
    mutable std::shared_mutex guard;
};
