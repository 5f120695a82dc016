#pragma once

#include "security/IQVaultKey.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QFileDevice;
class QIODevice;

// The photo (.TFO) and thumbnail (.TFT) files of a protected vault: authenticated encryption in
// chunks under the vault key's files key, each file with its own random stream header.
//
// Format, version 1 (the constant-key format has no header at all):
//
//   offset size
//        0    6  magic "LCPROT"
//        6    1  format version, 1
//        7    1  kind: 1 photo, 2 thumbnail
//        8   24  crypto_secretstream_xchacha20poly1305 header (random per file)
//       32       chunks: each 65,536 bytes of plaintext or fewer, sealed by the stream with a
//                17-byte overhead; every chunk but the last is 65,536 bytes and tagged
//                TAG_MESSAGE, the last is tagged TAG_FINAL.
//
// The plaintext is the content followed by ISO/IEC 7816-4 padding (0x80, then zeros) to a
// multiple of 64 KiB for photos and 4 KiB for thumbnails, all of it in the last chunk; so the
// last chunk is never empty and every full chunk of content is followed by at least one more.
// The first chunk's additional data is bytes 0-7 as the reader expects them, followed by the
// file's name as UTF-8: a file opens only under its own name and as its own kind, so files swapped
// between photos, or a thumbnail put in the place of its photo, read as Damaged. The stream chains
// its chunks, so reordered or dropped chunks and a file cut short read as Damaged too.
//
// A file of n bytes of content takes 32 + k * 65,553 bytes for a photo, k = n / 65,536 + 1 (whole
// chunks); a thumbnail's last chunk holds the rest of its content padded to 4 KiB.
//
// Reading checks every chunk before any of its bytes are used, but a stream's end is known only
// at its end: decrypt() may already have written earlier chunks to its target when it finds the
// file cut short, so a target is good only when the result is Ok. read() gives nothing unless the
// whole file checked out. There is no random access (each chunk's state follows from the ones
// before it); readHead() reads from the start as far as asked, cheaply.
//
// All functions are reentrant and may run on worker threads at once. The files key is taken from
// the vault key at the start of each call: after IQVaultKey::wipe() calls fail with Locked, and a
// call already running finishes.
class IQProtectedFile
{
public:
    enum class Kind : quint8
    {
        Photo = 1,
        Thumbnail = 2,
    };

    // What a file is, bound into it: its kind and its name (the photo's "{uuid}"). Both .TFO and
    // .TFT of one photo carry its name.
    struct Identity
    {
        Kind kind = Kind::Photo;
        QString name;

        // Of a vault path DATA/vault/TFO/{uuid}.TFO or .../TFT/{uuid}.TFT by its suffix and
        // name; an empty name when the path is not named as a store names vault files.
        static Identity ofVaultPath(const QString& path);
    };

    enum class Result
    {
        Ok,
        Damaged,     // not this format, a failed chunk, cut short or extended, another name/kind
        Unsupported, // this format's magic with a later version
        TooLarge,    // the content is larger than the reader allows (checked before allocating)
        Unreadable,  // the file (or the source) could not be opened or read
        Unwritable,  // the file (or the target) could not be written whole
        Locked,      // the vault key was wiped
    };

    enum class Format
    {
        Unreadable,  // missing or not readable
        ConstantKey, // no header: the unprotected vault's AES-128-CBC under the constant key
        Protected,   // this format's magic (of any version)
    };

    // Writes content to path (owner-only) through a temporary file in the same directory that is
    // renamed into place once complete, replacing what was there; on failure (a full disk, an
    // unwritable directory) nothing is left and a previous file is unchanged.
    static Result write(const QString& path, const QByteArray& content, const Identity& identity,
                        const IQVaultKey& vaultKey);
    // The same from source, read to its end (contentBytes, when given, receives how much).
    static Result write(const QString& path, QIODevice& source, const Identity& identity,
                        const IQVaultKey& vaultKey, qint64* contentBytes = nullptr);

    // The whole content of the file at path; empty unless the result is Ok. maxBytes >= 0 bounds
    // it (TooLarge); either way the file's size is checked before anything is allocated, and
    // beyond 64 MiB memory is taken only as chunks check out (a size can be faked).
    static Result read(const QString& path, const Identity& identity, const IQVaultKey& vaultKey,
                       QByteArray& content, qint64 maxBytes = -1);
    // The same from a file already open at its start (a caller that looked at its first bytes).
    static Result read(QFileDevice& file, const Identity& identity, const IQVaultKey& vaultKey,
                       QByteArray& content, qint64 maxBytes = -1);
    // The first min(length, content size) bytes, decrypting only the chunks that hold them. Only
    // those chunks are checked: a file damaged or cut short after them still gives its head.
    static Result readHead(const QString& path, const Identity& identity,
                           const IQVaultKey& vaultKey, qint64 length, QByteArray& head);

    // The streams beneath: source (read to its end) encrypted to target, and back. decrypt()
    // checks the layout first when source has a size (not sequential) and stops with TooLarge
    // once the content would pass maxBytes (>= 0).
    static Result encrypt(QIODevice& source, QIODevice& target, const Identity& identity,
                          const IQVaultKey& vaultKey, qint64* contentBytes = nullptr);
    static Result decrypt(QIODevice& source, QIODevice& target, const Identity& identity,
                          const IQVaultKey& vaultKey, qint64 maxBytes = -1);
    // The same handing each checked piece of content to sink (false: Unwritable).
    static Result decrypt(QIODevice& source, const std::function<bool(const char*, qint64)>& sink,
                          const Identity& identity, const IQVaultKey& vaultKey,
                          qint64 maxBytes = -1);

    // The format written to a target as content is handed in, in pieces of any length, for
    // content that comes pushed rather than read from a device (a restore turning a backup's
    // files into this vault's). encrypt() is this over a device. Memory: one chunk.
    class Writer
    {
    public:
        Writer(QIODevice& target, const Identity& identity);
        ~Writer();
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;

        // Writes the header; Locked once the vault key is wiped. Called once, first.
        Result start(const IQVaultKey& vaultKey);
        Result add(const char* data, qint64 length);
        // Pads and seals the last chunk. The target is neither flushed nor closed.
        Result finish();
        qint64 contentBytes() const { return total; }

    private:
        struct State;
        Result seal(qint64 length, bool last);

        QIODevice& target;
        Identity identity;
        std::unique_ptr<State> state;
        QByteArray plain;
        QByteArray sealed;
        qint64 filled = 0;
        qint64 total = 0;
        bool first = true;
        Result status = Result::Locked; // until started
    };

    // Which format the vault file at path is in, by its first bytes alone (nothing is decrypted).
    static Format formatOf(const QString& path);
    static Format formatOf(const QByteArray& leadingBytes);

    // The size of the file holding contentBytes of kind.
    static qint64 storedSize(qint64 contentBytes, Kind kind);
};
