#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// The 64 bytes at the start of a backup file, and what follows from them: the key derived from
// the backup's password and the nonce of each encrypted chunk. Byte for byte (integers
// big-endian; the README's "Backup format" says the same):
//    0  8  magic "LCBACKUP"
//    8  2  format version (1)
//   10  1  key derivation (1 = scrypt)
//   11  1  cipher (1 = AES-256-GCM in chunks)
//   12  1  scrypt log2(N)
//   13  1  scrypt r
//   14  1  scrypt p
//   15  1  zero
//   16 16  scrypt salt
//   32  8  nonce prefix
//   40  4  plaintext bytes per chunk
//   44 16  key check: bytes 32..47 of the scrypt output
//   60  4  zero
// scrypt gives 48 bytes: the AES-256 key, then the key check, which tells a wrong password from
// a damaged file before any chunk is opened. Each chunk's nonce is the prefix followed by the
// chunk's number (4 bytes); its additional data is the whole header followed by one byte, 1 for
// the last chunk and 0 for the others.
//
// A header read from a file is untrusted: parse() refuses scrypt costs beyond fixed bounds
// (memory and work) before anything is derived, so no file can make the program allocate more
// than maxKdfMemory.
class IQBackupHeader
{
public:
    enum class Status
    {
        Valid,
        NotBackup,   // no magic, or shorter than a header
        Unsupported, // a later format, an unknown derivation or cipher, costs out of bounds
        Damaged,     // a field that no writer of this format gives (reserved bytes, chunk size)
    };

    static constexpr int size = 64;
    static constexpr quint16 formatVersion = 1;
    static constexpr int saltSize = 16;
    static constexpr int noncePrefixSize = 8;
    static constexpr int nonceSize = 12;
    static constexpr int keySize = 32;
    static constexpr int keyCheckSize = 16;
    static constexpr int tagSize = 16;
    // New backups: scrypt N = 2^16, r = 8, p = 1 (64 MiB, about 0.4 s on the development
    // machine) and chunks of 1 MiB.
    static constexpr int defaultLogN = 16;
    static constexpr int defaultR = 8;
    static constexpr int defaultP = 1;
    static constexpr quint32 defaultChunkSize = 1u << 20;
    // What a header read from a file may ask for.
    static constexpr qint64 maxKdfMemory = qint64(256) << 20;
    static constexpr qint64 maxKdfWork = qint64(1) << 22; // N * r * p
    static constexpr quint32 minChunkSize = 4096;
    static constexpr quint32 maxChunkSize = 16u << 20;

    int logN = defaultLogN;
    int r = defaultR;
    int p = defaultP;
    QByteArray salt;
    QByteArray noncePrefix;
    quint32 chunkSize = defaultChunkSize;
    QByteArray keyCheck;

    // Default costs, a random salt and nonce prefix; keyCheck is filled by deriveKey.
    static IQBackupHeader fresh();
    // What the archive holds, in this order: a small JSON manifest, the vault key (backups of a
    // protected vault only), the catalogue (an SQLite file), then for each photo in the
    // catalogue's id order its photo file and its thumbnail file, as stored in the vault, under
    // their vault names.
    static QString manifestEntry() { return QStringLiteral("manifest.json"); }
    // The manifest's "format": 1 for a backup of an unprotected vault, 2 for one of a protected
    // vault, which carries the vault key (32 bytes) in this entry right after the manifest.
    static constexpr int plainManifestFormat = 1;
    static constexpr int protectedManifestFormat = 2;
    static QString vaultKeyEntry() { return QStringLiteral("vaultkey"); }
    static QString catalogueEntry() { return QStringLiteral("catalogue.sqlite"); }
    // kind is "TFO" or "TFT"; name a vault name ("{uuid}").
    static QString vaultEntry(const QString& kind, const QString& name)
    {
        return QStringLiteral("vault/") + kind + QLatin1Char('/') + name + QLatin1Char('.') + kind;
    }
    // The manifest is a few hundred bytes; anything far larger is not one.
    static constexpr qint64 maxManifestBytes = 64 * 1024;

    // The 64 bytes written at the start of the file.
    QByteArray bytes() const;
    static Status parse(const QByteArray& bytes, IQBackupHeader* header);

    // The chunk key for password with this header's salt and costs; sets keyCheck when fill is
    // true, else compares with it (wrong password: empty key and *wrongPassword true). Empty
    // also when scrypt itself fails.
    QByteArray deriveKey(const QString& password, bool fill, bool* wrongPassword = nullptr);
    // The nonce of chunk number counter.
    QByteArray nonce(quint32 counter) const;
    // Additional data of a chunk: the header bytes and the last-chunk flag.
    QByteArray additionalData(bool last) const;
};
