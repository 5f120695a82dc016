#include "storage/IQEncryptedFile.h"

#include "platform/Platform.h"
#include "security/IQCipher.h"
#include "security/IQSecureRecord.h"
#include "security/IQVaultKeyFile.h"
#include "storage/IQDecryptingFile.h"
#include "storage/IQImageDecoding.h"
#include "storage/IQProtectedFile.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QMimeDatabase>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <algorithm>
#include <limits>

namespace {

// Every vault file of every installation is encrypted under this one key text (key and IV).
const QString vaultKey = QStringLiteral("5D0E7A31C94BF268");
const QSize thumbnailBox(120, 120);
// The largest source that fits one QByteArray together with its padding.
constexpr qint64 maxSourceBytes = (std::numeric_limits<int>::max() - 64) / 16 * 16;
// A stored thumbnail is a JPEG of at most 120 x 120; anything far larger is not one of ours.
constexpr qint64 maxThumbnailBytes = 4 * 1024 * 1024;

// DATA/vault as a path only, without a look at the disk: every thumbnail read asks for it.
QString vaultRoot()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : QDir(data + QStringLiteral("/vault")).path();
}

// Reads the regular file at path to its end. Its size is only a first guess: a file that is
// written to meanwhile gives what was read, which is what gets stored and described. Room for
// the cipher's padding is reserved up front, so encrypting the buffer in place rarely copies it.
IQEncryptedFile::StoreResult readSource(const QString& path, QByteArray& data)
{
    using Result = IQEncryptedFile::StoreResult;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Result::SourceUnreadable;
    const qint64 guess = file.size();
    if (guess > maxSourceBytes)
        return Result::SourceTooLarge;
    data = QByteArray();
    data.reserve(int(aesPaddedLength(guess)));
    data.resize(int(guess));
    qint64 done = 0;
    for (;;) {
        if (done == data.size()) {
            // Grown since it was looked at (or a file whose size says nothing, as in /proc).
            const qint64 room =
                std::min<qint64>(std::max<qint64>(done, 64 * 1024), maxSourceBytes + 1 - done);
            if (room <= 0)
                return Result::SourceTooLarge;
            data.resize(int(done + room));
        }
        const qint64 chunk = file.read(data.data() + done, data.size() - done);
        if (chunk < 0)
            return Result::SourceUnreadable;
        if (chunk == 0)
            break;
        done += chunk;
    }
    data.resize(int(done));
    return Result::Stored;
}

// Writes bytes to path through a temporary file renamed into place once complete. The file is
// made owner-only before it gets its name: there is nothing left to fail once it has one.
bool writeWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// image laid on a mid grey: what its transparent parts show in a picture without alpha.
QImage onNeutralGrey(const QImage& image)
{
    QImage opaque(image.size(), QImage::Format_RGB32);
    opaque.fill(QColor(128, 128, 128));
    QPainter(&opaque).drawImage(0, 0, image);
    return opaque;
}

// Encrypts plain in place and writes it to path, in the format of the session's vault.
bool writeEncrypted(QByteArray plain, const QString& path)
{
    if (IQVaultSession::writesProtected()) {
        const std::shared_ptr<IQVaultKey> key = IQVaultSession::key();
        const auto identity = IQProtectedFile::Identity::ofVaultPath(path);
        return key && !identity.name.isEmpty() &&
               IQProtectedFile::write(path, plain, identity, *key) == IQProtectedFile::Result::Ok;
    }
    // A protected vault that is locked takes nothing: a write in the unprotected format would
    // put a photo in it that its key does not guard.
    if (!IQVaultSession::key() && QFileInfo::exists(IQVaultKeyFile::defaultPath()))
        return false;
    const qint64 expected = aesPaddedLength(plain.size());
    const QByteArray cipher = aesEncrypt(std::move(plain), vaultKey, vaultKey);
    return cipher.size() == expected && writeWholeFile(path, cipher);
}

// A protected file's content shaped as the unprotected format gives its bytes (zeros to a whole
// cipher block), so callers check and cut both formats alike.
void padLikeUnprotected(QByteArray& content)
{
    content.append(int(aesPaddedLength(content.size()) - content.size()), '\0');
}

} // namespace

IQEncryptedFile::IQEncryptedFile() = default;

IQEncryptedFile::~IQEncryptedFile() = default;

QImage IQEncryptedFile::thumbnail(int width, int height)
{
    Q_UNUSED(width)
    Q_UNUSED(height)
    if (!isVaultFile(fileThumbnail, QStringLiteral("TFT")))
        return QImage();
    // Thumbnails are the program's own plain JPEGs: the direct decoder is several times faster
    // than the image plugins and just as strict about damage.
    bool ok = false;
    QByteArray bytes = decryptFile(fileThumbnail, &ok, maxThumbnailBytes);
    if (!ok)
        return QImage();
    if (bytes.startsWith("\xff\xd8"))
        return readJpegImage(bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readUprightImage(&buffer, QByteArray());
}

QString IQEncryptedFile::displayName()
{
    return fileDisplayName;
}

QString IQEncryptedFile::thumbnailKey()
{
    return fileThumbnail.isEmpty() ? uuid : fileThumbnail;
}

QImage IQEncryptedFile::image()
{
    if (!isVaultFile(filePath, QStringLiteral("TFO")))
        return QImage();
    return decodeImage(filePath, fileUTI, fileSize);
}

QImage IQEncryptedFile::viewImage(const QSize& box, QSize* fullSize, const std::atomic_bool* stop)
{
    if (fullSize)
        *fullSize = QSize();
    if (!isVaultFile(filePath, QStringLiteral("TFO")))
        return QImage();
    const std::unique_ptr<QIODevice> plain = openContent(filePath, fileSize);
    if (!plain)
        return QImage();
    return readViewImage(plain.get(), fileUTI.toUtf8(), box, fullSize, stop);
}

QString IQEncryptedFile::vaultPath()
{
    const QString data = appDataDirectory();
    const QString vault = QDir(data + QStringLiteral("/vault")).path();
    // Tightened on every store, also when an older copy left the directories more open.
    makeOwnerOnlyDirectory(data);
    makeOwnerOnlyDirectory(vault);
    return vault;
}

QString IQEncryptedFile::vaultSubdirectory(const QString& name)
{
    const QString path = vaultPath() + QLatin1Char('/') + name;
    makeOwnerOnlyDirectory(path);
    return path;
}

std::shared_ptr<IQEncryptedFile> IQEncryptedFile::create(const QString& source, StoreResult* result,
                                                         const HashClaim& claim)
{
    auto photo = std::make_shared<IQEncryptedFile>();
    const QFileInfo info(source);
    photo->fileModificationDate = info.lastModified();
    photo->fileDisplayName = info.fileName();
    photo->fileRating = 0;
    QByteArray format;
    qint64 size = 0;
    const StoreResult stored = storeInVault(source, photo->filePath, photo->fileThumbnail, &format,
                                            &size, &photo->facts, claim);
    if (result)
        *result = stored;
    if (stored != StoreResult::Stored)
        return nullptr;
    // The length of what was stored, not of what the file seemed to hold before it was read:
    // reading checks the one against the other.
    photo->fileSize = size;
    photo->fileUTI = QString::fromUtf8(format.constData());
    return photo;
}

IQEncryptedFile::StoreResult IQEncryptedFile::storeInVault(const QString& source, QString& filePath,
                                                           QString& fileThumbnail,
                                                           QByteArray* format, qint64* size,
                                                           IQPhotoFacts* facts,
                                                           const HashClaim& claim)
{
    filePath.clear();
    fileThumbnail.clear();
    QByteArray data;
    const StoreResult read = readSource(source, data);
    if (read != StoreResult::Stored)
        return read;
    if (size)
        *size = data.size();
    // Hashed first, so a source the caller refuses costs neither a thumbnail nor a vault file.
    QByteArray sha256;
    if (claim || facts)
        sha256 = IQPhotoFacts::sha256Of(data);
    if (claim && !claim(sha256))
        return StoreResult::Duplicate;

    // The thumbnail and the facts come from the bytes already in memory, before they are
    // encrypted.
    QImage small;
    {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QByteArray detected;
        QSize upright;
        small = readThumbnailImage(&buffer, thumbnailBox, &detected, &upright);
        if (format)
            *format = detected;
        if (facts) {
            *facts = IQPhotoFacts::ofPicture(data, upright);
            facts->sha256 = sha256;
        }
    }
    if (small.isNull())
        small = fileTypeIcon(source, data);

    const QString name = QUuid::createUuid().toString();
    const QString photoPath =
        vaultSubdirectory(QStringLiteral("TFO")) + QLatin1Char('/') + name + QStringLiteral(".TFO");
    const QString thumbnailPath =
        vaultSubdirectory(QStringLiteral("TFT")) + QLatin1Char('/') + name + QStringLiteral(".TFT");
    // Named in the journal before either file exists: should the program die before a catalogue
    // row owns them, the next start knows they belong to no photo.
    if (!IQVaultJournal::add({name}))
        return StoreResult::VaultUnwritable;
    if (!writeEncrypted(std::move(data), photoPath) ||
        !writeEncryptedImage(small, "jpeg", thumbnailPath)) {
        QFile::remove(photoPath);
        QFile::remove(thumbnailPath);
        IQVaultJournal::forget({name});
        return StoreResult::VaultUnwritable;
    }
    filePath = photoPath;
    fileThumbnail = thumbnailPath;
    return StoreResult::Stored;
}

IQEncryptedFile::StoreResult IQEncryptedFile::encryptFile(const QString& source,
                                                          const QString& target)
{
    QByteArray data;
    const StoreResult read = readSource(source, data);
    if (read != StoreResult::Stored)
        return read;
    return writeEncrypted(std::move(data), target) ? StoreResult::Stored
                                                   : StoreResult::VaultUnwritable;
}

bool IQEncryptedFile::writeEncryptedImage(const QImage& image, const QByteArray& format,
                                          const QString& path)
{
    // Encoded in memory: the plain picture never touches the disk.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    const QByteArray name = format.toLower();
    if (!writer.write(image.hasAlphaChannel() && (name == "jpeg" || name == "jpg")
                          ? onNeutralGrey(image)
                          : image)) {
        qDebug() << "thumbnail not encoded:" << writer.errorString();
        return false;
    }
    buffer.close();
    return writeEncrypted(std::move(encoded), path);
}

QByteArray IQEncryptedFile::decryptFile(const QString& path, bool* ok, qint64 maxBytes)
{
    if (ok)
        *ok = false;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    if (file.peek(8).startsWith("LCPROT")) {
        // Read from the file already open: a grid of thumbnails opens thousands.
        QByteArray content;
        if (!readProtected(path, maxBytes, content, &file))
            return QByteArray();
        padLikeUnprotected(content);
        if (ok)
            *ok = true;
        return content;
    }
    const qint64 size = file.size();
    // A vault file is whole cipher blocks; anything else was cut short or is not ours.
    if (size > (maxBytes >= 0 ? std::min(maxBytes, maxSourceBytes) : maxSourceBytes) ||
        size % 16 != 0)
        return QByteArray();
    QByteArray data = file.readAll();
    if (data.size() != size)
        return QByteArray();
    if (ok)
        *ok = true;
    return aesDecrypt(std::move(data), vaultKey, vaultKey);
}

QByteArray IQEncryptedFile::decryptRange(const QString& path, qint64 offset, qint64 length,
                                         bool* ok)
{
    if (ok)
        *ok = false;
    QFile file(path);
    if (offset < 0 || length < 0 || offset % 16 != 0 || length % 16 != 0 ||
        !QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    if (file.peek(8).startsWith("LCPROT")) {
        // No random access in the protected format: the range is cut from the whole content.
        QByteArray content;
        if (!readProtected(path, -1, content, &file))
            return QByteArray();
        padLikeUnprotected(content);
        if (offset > content.size())
            return QByteArray();
        if (ok)
            *ok = true;
        return content.mid(int(offset), int(std::min<qint64>(length, content.size() - offset)));
    }
    const qint64 size = file.size();
    if (size % 16 != 0 || offset > size)
        return QByteArray();
    length = std::min(length, size - offset);
    // Past the first block, the cipher block before the range stands in for the IV.
    const qint64 start = offset == 0 ? 0 : offset - 16;
    if (length > maxSourceBytes || !file.seek(start))
        return QByteArray();
    QByteArray data = file.read(offset - start + length);
    if (data.size() != offset - start + length)
        return QByteArray();
    data = aesDecrypt(std::move(data), vaultKey, vaultKey);
    if (ok)
        *ok = true;
    return data.mid(int(offset - start));
}

bool IQEncryptedFile::isVaultFile(const QString& path, const QString& subdirectory)
{
    if (IQVaultJournal::nameOf(path).isEmpty() ||
        !path.endsWith(QLatin1Char('.') + subdirectory, Qt::CaseSensitive))
        return false;
    const QString root = vaultRoot();
    const QString directory = root + QLatin1Char('/') + subdirectory;
    // The stored text itself must be the plain path: a ".." or "." part, a doubled slash or a
    // relative path is refused rather than resolved.
    if (root.isEmpty() || QDir::cleanPath(path) != path ||
        path.left(path.lastIndexOf(QLatin1Char('/'))) != directory)
        return false;
    return !QFileInfo(path).isSymLink();
}

bool IQEncryptedFile::removeVaultFiles(const IQEncryptedFile& photo, QStringList* toForget)
{
    bool gone = true;
    QStringList names;
    const struct
    {
        const QString& path;
        const char* subdirectory;
    } files[] = {{photo.fileThumbnail, "TFT"}, {photo.filePath, "TFO"}};
    for (const auto& file : files) {
        if (!isVaultFile(file.path, QLatin1String(file.subdirectory))) {
            gone = false;
            continue;
        }
        if (QFileInfo::exists(file.path) && !QFile::remove(file.path))
            gone = false;
        names.append(IQVaultJournal::nameOf(file.path));
    }
    if (gone && toForget)
        toForget->append(names);
    else if (gone)
        IQVaultJournal::forget(names);
    return gone;
}

QString IQEncryptedFile::keyText()
{
    return vaultKey;
}

bool IQEncryptedFile::matchesSourceSize(qint64 storedLength, qint64 sourceSize)
{
    return sourceSize >= 0 && storedLength == aesPaddedLength(sourceSize);
}

QImage IQEncryptedFile::fileTypeIcon(const QString& name, const QByteArray& content)
{
    // By the generic icon name of the type, so a handful of marks covers every type the MIME
    // database knows.
    static const QHash<QString, QString> marked = {
        {QStringLiteral("image-x-generic"), QStringLiteral("icon_file_image")},
        {QStringLiteral("audio-x-generic"), QStringLiteral("icon_file_audio")},
        {QStringLiteral("video-x-generic"), QStringLiteral("icon_file_video")},
        {QStringLiteral("package-x-generic"), QStringLiteral("icon_file_archive")},
    };
    const QString generic =
        QMimeDatabase().mimeTypeForFileNameAndData(name, content).genericIconName();
    const QImage icon(QStringLiteral(":/qlc/icon/%1.png")
                          .arg(marked.value(generic, QStringLiteral("icon_file"))));
    // Thumbnails are JPEGs, without alpha: the icon's soft edges are blended into black here
    // rather than cut off by the encoder.
    QImage thumbnail(thumbnailBox, QImage::Format_RGB32);
    thumbnail.fill(Qt::black);
    QPainter(&thumbnail).drawImage(QRect(QPoint(0, 0), thumbnailBox), icon);
    return thumbnail;
}

QImage IQEncryptedFile::decodeImage(const QString& path, const QString& format, qint64 expectedSize)
{
    const std::unique_ptr<QIODevice> plain = openContent(path, expectedSize);
    if (!plain)
        return QImage();
    return readUprightImage(plain.get(), format.toUtf8());
}

bool IQEncryptedFile::isProtectedFile(const QString& path)
{
    return IQProtectedFile::formatOf(path) == IQProtectedFile::Format::Protected;
}

bool IQEncryptedFile::readProtected(const QString& path, qint64 maxBytes, QByteArray& content,
                                    QFileDevice* opened)
{
    content.clear();
    const std::shared_ptr<IQVaultKey> key = IQVaultSession::key();
    const auto identity = IQProtectedFile::Identity::ofVaultPath(path);
    if (!key || identity.name.isEmpty())
        return false;
    const qint64 bound = maxBytes >= 0 ? std::min(maxBytes, maxSourceBytes) : maxSourceBytes;
    const IQProtectedFile::Result result =
        opened ? IQProtectedFile::read(*opened, identity, *key, content, bound)
               : IQProtectedFile::read(path, identity, *key, content, bound);
    if (result == IQProtectedFile::Result::Ok)
        return true;
    content.clear();
    return false;
}

bool IQEncryptedFile::storedSizeFits(const QString& path, qint64 storedBytes, qint64 sourceSize)
{
    if (sourceSize < 0)
        return false;
    if (!isProtectedFile(path))
        return storedBytes == aesPaddedLength(sourceSize);
    const auto identity = IQProtectedFile::Identity::ofVaultPath(path);
    return storedBytes == IQProtectedFile::storedSize(sourceSize, identity.kind);
}

std::unique_ptr<QIODevice> IQEncryptedFile::openContent(const QString& path, qint64 sourceSize)
{
    if (isProtectedFile(path)) {
        // Chunks open only in order: the content is decrypted whole (at most the row's size),
        // and decoders seek in memory.
        QByteArray content;
        if (!readProtected(path, sourceSize >= 0 ? sourceSize : -1, content) ||
            (sourceSize >= 0 && content.size() != sourceSize))
            return nullptr;
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(content);
        buffer->open(QIODevice::ReadOnly);
        return buffer;
    }
    auto plain = std::make_unique<IQDecryptingFile>(path, vaultKey, sourceSize);
    if (!plain->open(QIODevice::ReadOnly))
        return nullptr;
    return plain;
}
