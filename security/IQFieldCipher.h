#pragma once

#include "security/IQVaultKey.h"

#include <QString>

#include <functional>

// Catalogue values of a protected vault (names, dates, sizes, facts), sealed one by one under the
// vault key, as text that the catalogue's existing VARCHAR and INTEGER columns hold unchanged
// (SQLite keeps a text in an INTEGER column as text), in one of two forms:
//
//     "lc2:" + base64(nonce 12 bytes | AES-256-GCM ciphertext | tag 16 bytes)
//     "lc1:" + base64(nonce 24 bytes | XChaCha20-Poly1305 ciphertext | tag 16 bytes)
//
// New values take "lc2:" where the processor has AES instructions (its values open about four
// times faster, which a list of 100,000 photos of eight values each feels), else "lc1:"; either
// opens anywhere AES-GCM runs, and a catalogue may hold both. Each form has its own key from the
// vault key (IQVaultKey::useFieldKeys). Where the processor has no AES instructions, "lc2:"
// values do not open (Damaged): libsodium's AES-GCM needs them.
//
// The plaintext is the text's UTF-8 bytes padded to a multiple of 16 (ISO/IEC 7816-4: 0x80, then
// zeros), so only the length rounded up shows; or an integer's 8 bytes, little-endian. The
// additional data is the form's name ("lc1" or "lc2"), the kind ('t' text, 'i' integer), the
// column name, a zero byte and the row, so a value opens only in the column (and, when given,
// the row) it was sealed for: moving it elsewhere reads as Damaged. A row that should not trade
// values with another row names itself: the photo's vault name ("{uuid}") is stable from before
// the row exists.
//
// Each seal draws a fresh random nonce: the same value seals differently every time, so the
// catalogue can neither compare nor sort sealed columns, nor find a value by equality. Lists are
// read whole and sorted in memory after opening (by name, date or size), searches filter in
// memory, and a value that must be looked up by equality (the SHA-256 of duplicate detection)
// needs a keyed hash of its own instead of a seal. Random 96-bit nonces keep AES-GCM safe for
// far more values than a catalogue ever seals under one key (billions).
//
// Reentrant. An "lc2:" value opens in a fraction of a microsecond of one core: lists of
// thousands of rows open through one Opener, which borrows the keys once for all of them and
// allocates nothing but the values it returns.
class IQFieldCipher
{
public:
    enum class Result
    {
        Ok,
        Damaged, // not a sealed value, changed, or sealed for another column, row, kind or key
        Locked,  // the vault key was wiped
    };

    enum class Form
    {
        XChaCha20Poly1305, // "lc1:"
        Aes256Gcm,         // "lc2:", where the processor has AES instructions
    };
    // The form new values take here.
    static Form preferredForm();

    // Opens values with the fields key that withOpener() lends for the length of one call.
    class Opener
    {
    public:
        Result text(const QString& column, const QString& sealed, QString& value,
                    const QString& row = QString()) const;
        Result integer(const QString& column, const QString& sealed, qint64& value,
                       const QString& row = QString()) const;
        // The same for a sealed text kept as the bytes the catalogue holds (ASCII).
        Result text(const QString& column, QLatin1String sealed, QString& value,
                    const QString& row = QString()) const;
        Result integer(const QString& column, QLatin1String sealed, qint64& value,
                       const QString& row = QString()) const;

    private:
        friend class IQFieldCipher;
        Opener(const unsigned char* key, const void* aesState) : key(key), aesState(aesState) {}
        const unsigned char* key;
        const void* aesState;
    };
    // Calls work with an Opener, the key lent meanwhile (IQVaultKey::use(): keep it short, and
    // keep neither the Opener nor a pointer beyond the call); false, without calling, once wiped.
    static bool withOpener(const IQVaultKey& vaultKey,
                           const std::function<void(const Opener&)>& work);

    // The sealed text, in form (the preferred one unless given; "lc1:" where "lc2:" cannot be
    // made); empty (which no sealed value is) when the vault key was wiped.
    static QString sealText(const IQVaultKey& vaultKey, const QString& column, const QString& value,
                            const QString& row = QString(), Form form = preferredForm());
    static QString sealInteger(const IQVaultKey& vaultKey, const QString& column, qint64 value,
                               const QString& row = QString(), Form form = preferredForm());

    // value receives the value only when the result is Ok; a sealed null text opens as empty.
    static Result openText(const IQVaultKey& vaultKey, const QString& column, const QString& sealed,
                           QString& value, const QString& row = QString());
    static Result openInteger(const IQVaultKey& vaultKey, const QString& column,
                              const QString& sealed, qint64& value, const QString& row = QString());

    // Whether stored has the form of a sealed value (by its prefix alone): during a migration, a
    // catalogue holds plain and sealed rows side by side.
    static bool isSealed(const QString& stored);
    static bool isSealed(QLatin1String stored);
};
