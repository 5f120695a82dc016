#pragma once

#include "security/IQVaultKey.h"

#include <QByteArray>

#include <memory>

// The vault key of the session, for the whole process: set when a protected vault is unlocked
// (or made protected), wiped and dropped when the window locks or the program ends. Everything
// that reads or writes vault files and catalogue values asks here which format to use, on any
// thread: an unprotected vault has no key, and every read of a protected file then fails
// instead of running with no key or a zeroed one.
class IQVaultSession
{
public:
    // Holds key for the session; replaces (and wipes) one held before.
    static void open(std::shared_ptr<IQVaultKey> key);
    // Wipes the key (waiting for work in progress that holds it) and drops it. Idempotent.
    static void close();
    // The key while open; null otherwise.
    static std::shared_ptr<IQVaultKey> key();
    // Whether new vault files and catalogue values are written protected: a key is open and the
    // vault is not being turned back to the unprotected format.
    static bool writesProtected();
    // While the vault is turned back, the key stays open to read what is still protected and
    // new writes take the unprotected format.
    static void setTurningBack(bool turningBack);

    // What the catalogue stores of a source's SHA-256: the hash itself in an unprotected vault;
    // a BLAKE2b-256 keyed with the vault's hashes key while writesProtected(), so duplicates are
    // still found by equality while the catalogue tells nothing about the content. Empty when
    // sha256 is empty or the key is wiped.
    static QByteArray catalogueHash(const QByteArray& sha256);
    static QByteArray keyedHash(const QByteArray& sha256, const IQVaultKey& key);
};
