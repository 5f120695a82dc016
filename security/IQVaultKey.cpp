#include "security/IQVaultKey.h"

#include <sodium.h>

#include <mutex>

static_assert(IQVaultKey::keyBytes == crypto_kdf_KEYBYTES, "the vault key is a crypto_kdf key");
static_assert(IQVaultKey::checkBytes >= crypto_kdf_BYTES_MIN,
              "crypto_kdf derives 16 bytes or more");

// Whole 16-byte units, so the AES-GCM state that sodium_malloc places at the end of its region
// keeps the alignment it needs.
struct IQVaultKey::Secrets
{
    crypto_aead_aes256gcm_state fieldsAes;
    unsigned char vault[keyBytes];
    unsigned char files[keyBytes];
    unsigned char fields[keyBytes];
    unsigned char hashes[keyBytes];
};

bool IQVaultKey::cryptoAvailable()
{
    // Thread-safe and cheap once done; 1 means an earlier call did the work.
    return sodium_init() >= 0;
}

std::shared_ptr<IQVaultKey> IQVaultKey::generate()
{
    return fromSecret([](unsigned char* key) {
        randombytes_buf(key, keyBytes);
        return true;
    });
}

std::shared_ptr<IQVaultKey>
IQVaultKey::fromSecret(const std::function<bool(unsigned char*)>& produce)
{
    if (!cryptoAvailable())
        return nullptr;
    static_assert(sizeof(Secrets) % 16 == 0, "whole 16-byte units");
    auto* secrets = static_cast<Secrets*>(sodium_malloc(sizeof(Secrets)));
    if (!secrets)
        return nullptr;
    // Owned from here on, so every way out frees (and zeroes) the memory.
    std::shared_ptr<IQVaultKey> key(new IQVaultKey(secrets));
    if (!produce(secrets->vault))
        return nullptr;
    unsigned char check[checkBytes];
    crypto_kdf_derive_from_key(secrets->files, keyBytes, 1, "LCfiles_", secrets->vault);
    crypto_kdf_derive_from_key(secrets->fields, keyBytes, 1, "LCfields", secrets->vault);
    crypto_kdf_derive_from_key(secrets->hashes, keyBytes, 1, "LChashes", secrets->vault);
    crypto_kdf_derive_from_key(check, checkBytes, 1, "LCkeychk", secrets->vault);
    key->aesFields = crypto_aead_aes256gcm_is_available() != 0;
    if (key->aesFields) {
        unsigned char aesKey[keyBytes];
        crypto_kdf_derive_from_key(aesKey, keyBytes, 1, "LCfldaes", secrets->vault);
        crypto_aead_aes256gcm_beforenm(&secrets->fieldsAes, aesKey);
        sodium_memzero(aesKey, keyBytes);
    }
    key->check = QByteArray(reinterpret_cast<const char*>(check), checkBytes);
    // A stray write through a lent pointer faults instead of changing the key.
    sodium_mprotect_readonly(secrets);
    return key;
}

IQVaultKey::IQVaultKey(Secrets* secrets) : secrets(secrets) {}

IQVaultKey::~IQVaultKey()
{
    // sodium_free zeroes the memory before it gives it back.
    sodium_free(secrets);
}

bool IQVaultKey::use(Purpose purpose, const std::function<void(const unsigned char*)>& work) const
{
    std::shared_lock<std::shared_mutex> reading(guard);
    if (wiped)
        return false;
    switch (purpose) {
    case Purpose::Wrap:
        work(secrets->vault);
        break;
    case Purpose::Files:
        work(secrets->files);
        break;
    case Purpose::Fields:
        work(secrets->fields);
        break;
    case Purpose::Hashes:
        work(secrets->hashes);
        break;
    }
    return true;
}

bool IQVaultKey::useFieldKeys(
    const std::function<void(const unsigned char*, const void*)>& work) const
{
    std::shared_lock<std::shared_mutex> reading(guard);
    if (wiped)
        return false;
    work(secrets->fields, aesFields ? &secrets->fieldsAes : nullptr);
    return true;
}

void IQVaultKey::wipe()
{
    std::unique_lock<std::shared_mutex> writing(guard);
    if (wiped)
        return;
    sodium_mprotect_readwrite(secrets);
    sodium_memzero(secrets, sizeof(Secrets));
    sodium_mprotect_readonly(secrets);
    wiped = true;
}

bool IQVaultKey::isWiped() const
{
    std::shared_lock<std::shared_mutex> reading(guard);
    return wiped;
}
