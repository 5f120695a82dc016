#pragma once

#include "storage/IQBaseImageItem.h"
#include "storage/IQPhotoFacts.h"

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QFileDevice;

// A photo in the vault: its encrypted photo file (.TFO), its encrypted thumbnail (.TFT) and what
// the catalogue knows of the source file. The static operations own the vault's layout on disk:
//   DATA/vault/TFO/NAME.TFO  every byte of the source, AES-128-CBC, zero padded, no header
//   DATA/vault/TFT/NAME.TFT  a JPEG thumbnail fitting 120 x 120, encrypted the same way
// NAME is a fresh braced uuid per photo; DATA is the per-user application-data directory.
//
// Vault files are written through a temporary file that is renamed into place only after every
// byte was written, so no file under a real name is ever short; a failed store leaves no file.
// Directories are owner-only (0700), files 0600. Plaintext never reaches the disk, thumbnails
// included. Reading never crashes on a damaged file: it gives a null image or a failure.
class IQEncryptedFile : public IQBaseImageItem, public QObject
{
public:
    enum class StoreResult
    {
        Stored,
        SourceUnreadable, // missing, not a regular file, or a read failed
        SourceTooLarge,   // more than one in-memory buffer can hold
        VaultUnwritable,  // a vault file could not be written completely
        Duplicate,        // refused by the caller's claim on its hash; nothing written
    };

    // Asked with the SHA-256 of a source's bytes before anything of it is written: false
    // refuses the source (a photo with these bytes is in the vault already). May block.
    using HashClaim = std::function<bool(const QByteArray& sha256)>;

    IQEncryptedFile();
    ~IQEncryptedFile() override;

    // The stored thumbnail at its stored size (at most 120 x 120); the requested size is ignored.
    QImage thumbnail(int width, int height) override;
    QString displayName() override;
    // The stored thumbnail's path: every object of the same photo shares one decoded thumbnail.
    QString thumbnailKey() override;
    // The full photo, upright; null when it cannot be decoded, is too large to decode safely or
    // its stored file does not match fileSize.
    QImage image() override;
    // The photo for a view of box (a JPEG decoded reduced, straight from the vault file as it is
    // decrypted, and stoppable; see readViewImage), with the same checks.
    QImage viewImage(const QSize& box, QSize* fullSize, const std::atomic_bool* stop) override;

    // DATA/vault, made (with DATA) when missing.
    static QString vaultPath();
    // DATA/vault/name, made when missing.
    static QString vaultSubdirectory(const QString& name);

    // Stores source in the vault and describes it (id 0, rating 0; fileSize is the number of
    // bytes read, whatever the file's size said before; the facts of those bytes). Returns null
    // when it could not be stored; result, when given, says why.
    // claim, when given, decides on the hash of the bytes read before any vault file is made.
    static std::shared_ptr<IQEncryptedFile> create(const QString& source,
                                                   StoreResult* result = nullptr,
                                                   const HashClaim& claim = HashClaim());
    // Writes the .TFO and .TFT of source and gives their paths. The source is read once; a
    // source that is not a readable picture is stored whole with a file-type thumbnail.
    // format, when given, receives the picture format the content has (empty when none), size
    // the number of bytes read and stored, facts what those bytes tell (IQPhotoFacts::ofSource).
    static StoreResult storeInVault(const QString& source, QString& filePath,
                                    QString& fileThumbnail, QByteArray* format = nullptr,
                                    qint64* size = nullptr, IQPhotoFacts* facts = nullptr,
                                    const HashClaim& claim = HashClaim());
    // target becomes the encryption of the whole source file.
    static StoreResult encryptFile(const QString& source, const QString& target);
    // Encodes image in format in memory and writes it encrypted to path. A format without alpha
    // (JPEG) gets a transparent picture laid on neutral grey, which shows its shape on the dark
    // grid and on light pictures alike, instead of the black or white the encoder would leave.
    static bool writeEncryptedImage(const QImage& image, const QByteArray& format,
                                    const QString& path);
    // The decrypted bytes of a stored file, with the zero bytes that fill its last block, in
    // either vault format (a protected file gives its content followed by zeros to a whole
    // block, as the unprotected format would). Empty when the file cannot be read, is larger
    // than maxBytes (when given), or is protected and damaged or the vault is locked; ok, when
    // given, tells that apart from an empty file.
    static QByteArray decryptFile(const QString& path, bool* ok = nullptr, qint64 maxBytes = -1);
    // The decrypted bytes [offset, offset + length) of a stored file, without reading the rest
    // in the unprotected format (each cipher block depends only on the one before it); a
    // protected file is read and checked whole. offset and length are multiples of
    // 16; the range is cut at the end of the file. Empty (ok false) when it cannot be read.
    static QByteArray decryptRange(const QString& path, qint64 offset, qint64 length,
                                   bool* ok = nullptr);
    // The key text every vault file is encrypted under (as key and as IV), for code that
    // decrypts stored bytes as they stream past (IQSourceHash).
    static QString keyText();
    // Whether decrypted bytes of length storedLength can hold a source of sourceSize bytes: whole
    // blocks, and no more padding than one block needs.
    static bool matchesSourceSize(qint64 storedLength, qint64 sourceSize);
    // The thumbnail of a file stored without a picture of its own (not a picture, or one
    // refused): the program's icon for its type on black, 120 x 120, a page marked for pictures,
    // sound, video or archives, else the document icon, by the type that name and the first
    // bytes of content give. Plain QImage work: imports call it on their pool threads, where Qt
    // allows no pixmap, icon provider or icon theme.
    static QImage fileTypeIcon(const QString& name, const QByteArray& content);

    // Whether path names a file that a store made directly in DATA/vault/subdirectory ("TFO" or
    // "TFT"): absolute, without "." or ".." parts, named as a store names files, and not a
    // symbolic link. Catalogue rows are untrusted: no vault file is read or removed unless its
    // path passes this.
    static bool isVaultFile(const QString& path, const QString& subdirectory);
    // Removes the photo's two vault files, touching only paths that pass isVaultFile, and
    // forgets them in the journal; true when neither is left. With toForget, the names of the
    // removed files are added there instead, for a batch to forget in one rewrite of the journal.
    static bool removeVaultFiles(const IQEncryptedFile& photo, QStringList* toForget = nullptr);

    // Whether the vault file at path is in the protected format (by its first bytes).
    static bool isProtectedFile(const QString& path);
    // Whether a vault file at path of storedBytes can hold a source of sourceSize bytes, in the
    // format the file is in.
    static bool storedSizeFits(const QString& path, qint64 storedBytes, qint64 sourceSize);
    // The source bytes of a stored file as a readable device in either format: decrypted as read
    // for the unprotected one, checked whole first for the protected one. sourceSize >= 0 must
    // match the file; null when it cannot be read, does not match or is damaged.
    static std::unique_ptr<QIODevice> openContent(const QString& path, qint64 sourceSize);

    // Decodes a stored file as an image of format (empty: detected), upright, decrypting it as
    // the decoder reads it. expectedSize >= 0 rejects a stored file that does not match that
    // source size.
    QImage decodeImage(const QString& path, const QString& format, qint64 expectedSize = -1);

    int id = 0;
    QDateTime fileModificationDate;
    int fileRating = 0;
    qint64 fileSize = 0;
    QString fileThumbnail;
    QString fileDisplayName;
    QString fileUTI;
    QString filePath;
    // Read from the facts table with the row; filled at import or later by IQFactsFill. Unlike
    // the other fields it may be written after the photo was handed to a worker, so only the
    // interface thread reads it.
    IQPhotoFacts facts;
    // When the photo went to the Trash; invalid while it is not there.
    QDateTime trashedAt;

private:
    // The content of a protected vault file under the session's key, checked whole; false when
    // damaged, larger than maxBytes (>= 0), or no key is open. opened, when given, is the file at
    // path, open at its start.
    static bool readProtected(const QString& path, qint64 maxBytes, QByteArray& content,
                              QFileDevice* opened = nullptr);
};
