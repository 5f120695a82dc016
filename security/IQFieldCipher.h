#pragma once

#include "security/IQVaultKey.h"

#include <QString>

// Catalogue values of a protected vault (names, dates, sizes, facts), sealed one by one under the
// vault key's fields key, as text that the catalogue's existing VARCHAR and INTEGER columns hold
// unchanged (SQLite keeps a text in an INTEGER column as text):
//
//     "lc1:" + base64(nonce 24 bytes | XChaCha20-Poly1305 ciphertext | tag 16 bytes)
//
// The plaintext is the text's UTF-8 bytes padded to a multiple of 16 (ISO/IEC 7816-4: 0x80, then
// zeros), so only the length rounded up shows; or an integer's 8 bytes, little-endian. The
// additional data is "lc1", the kind ('t' text, 'i' integer), the column name, a zero byte and
// the row, so a value opens only in the column (and, when given, the row) it was sealed for:
// moving it elsewhere reads as Damaged. A row that should not trade values with another row names
// itself: the photo's vault name ("{uuid}") is stable from before the row exists.
//
// Each seal draws a fresh random nonce: the same value seals differently every time, so the
// catalogue can neither compare nor sort sealed columns, nor find a value by equality. Lists are
// read whole and sorted in memory after opening (by name, date or size), searches filter in
// memory, and a value that must be looked up by equality (the SHA-256 of duplicate detection)
// needs a keyed hash of its own instead of a seal.
//
// Reentrant; thousands of values a second on one core (a few microseconds each).
class IQFieldCipher
{
public:
    enum class Result
    {
        Ok,
        Damaged, // not a sealed value, changed, or sealed for another column, row, kind or key
        Locked,  // the vault key was wiped
    };

    // The sealed text; empty (which no sealed value is) when the vault key was wiped.
    static QString sealText(const IQVaultKey& vaultKey, const QString& column, const QString& value,
                            const QString& row = QString());
    static QString sealInteger(const IQVaultKey& vaultKey, const QString& column, qint64 value,
                               const QString& row = QString());

    // value receives the value only when the result is Ok; a sealed null text opens as empty.
    static Result openText(const IQVaultKey& vaultKey, const QString& column, const QString& sealed,
                           QString& value, const QString& row = QString());
    static Result openInteger(const IQVaultKey& vaultKey, const QString& column,
                              const QString& sealed, qint64& value, const QString& row = QString());

    // Whether stored has the form of a sealed value (by its prefix alone): during a migration, a
    // catalogue holds plain and sealed rows side by side.
    static bool isSealed(const QString& stored);
};
