/*
 * Keeps one process-wide key and a turning-back flag behind a single mutex. Each accessor copies
 * the shared pointer while holding the lock, then wipes or hashes after releasing it.
 * writesProtected and catalogueHash read the same pair, so they agree. With a key and no turning
 * back, catalogue hashes are keyed; with no key or while turning back, the raw SHA-256 is stored.
 */
#include "storage/IQVaultSession.h"

#include <sodium.h>

#include <mutex>

namespace {

std::mutex guard;
std::shared_ptr<IQVaultKey> sessionKey;
bool turningBack = false;

} // namespace

void IQVaultSession::open(std::shared_ptr<IQVaultKey> key)
{
    std::shared_ptr<IQVaultKey> previous;
    {
        std::lock_guard<std::mutex> locked(guard);
        previous = std::move(sessionKey);
        sessionKey = std::move(key);
        turningBack = false;
    }
    // Reopening with the key already held must not wipe it, since the session holds it again.
    if (previous && previous != sessionKey)
        previous->wipe();
}

void IQVaultSession::close()
{
    std::shared_ptr<IQVaultKey> previous;
    {
        std::lock_guard<std::mutex> locked(guard);
        previous = std::move(sessionKey);
        sessionKey.reset();
        turningBack = false;
    }
    // Outside the lock: wipe() waits for readers that may be asking for the key meanwhile.
    if (previous)
        previous->wipe();
}

std::shared_ptr<IQVaultKey> IQVaultSession::key()
{
    std::lock_guard<std::mutex> locked(guard);
    return sessionKey;
}

bool IQVaultSession::writesProtected()
{
    std::lock_guard<std::mutex> locked(guard);
    return sessionKey && !turningBack;
}

void IQVaultSession::setTurningBack(bool value)
{
    std::lock_guard<std::mutex> locked(guard);
    turningBack = value;
}

QByteArray IQVaultSession::catalogueHash(const QByteArray& sha256)
{
    if (sha256.isEmpty())
        return QByteArray();
    std::shared_ptr<IQVaultKey> held;
    {
        std::lock_guard<std::mutex> locked(guard);
        if (!turningBack)
            held = sessionKey;
    }
    // The key is copied under the lock so hashing runs unlocked; during turning back the plain
    // hash is returned even though a key is still open.
    return held ? keyedHash(sha256, *held) : sha256;
}

QByteArray IQVaultSession::keyedHash(const QByteArray& sha256, const IQVaultKey& key)
{
    if (sha256.isEmpty())
        return QByteArray();
    QByteArray keyed(crypto_generichash_BYTES, '\0');
    const bool used = key.use(IQVaultKey::Purpose::Hashes, [&](const unsigned char* hashes) {
        crypto_generichash(reinterpret_cast<unsigned char*>(keyed.data()), size_t(keyed.size()),
                           reinterpret_cast<const unsigned char*>(sha256.constData()),
                           size_t(sha256.size()), hashes, IQVaultKey::keyBytes);
    });
    // When key.use reports it was not used, such as after a wipe, the result is empty rather than
    // a hash under a zeroed key.
    return used ? keyed : QByteArray();
}
