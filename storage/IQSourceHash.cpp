#include "storage/IQSourceHash.h"

#include "storage/IQEncryptedFile.h"

#include <openssl/evp.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Decrypted in pieces of this many bytes at most.
constexpr int pieceBytes = 1 << 20;

} // namespace

IQSourceHash::IQSourceHash(qint64 sourceSize)
    : sourceSize(sourceSize), cipher(EVP_CIPHER_CTX_new()), digest(EVP_MD_CTX_new()),
      plain(pieceBytes + 16, Qt::Uninitialized)
{
    // The vault's key text gives key and IV alike: its first 16 UTF-8 bytes.
    QByteArray key = IQEncryptedFile::keyText().toUtf8().left(16);
    key.append(16 - key.size(), '\0');
    const auto* raw = reinterpret_cast<const unsigned char*>(key.constData());
    failed = sourceSize < 0 || !cipher || !digest ||
             EVP_DecryptInit_ex(cipher, EVP_aes_128_cbc(), nullptr, raw, raw) != 1 ||
             EVP_DigestInit_ex(digest, EVP_sha256(), nullptr) != 1;
    if (!failed)
        EVP_CIPHER_CTX_set_padding(cipher, 0);
}

IQSourceHash::~IQSourceHash()
{
    EVP_CIPHER_CTX_free(cipher);
    EVP_MD_CTX_free(digest);
}

void IQSourceHash::addStored(const char* data, qint64 length)
{
    while (!failed && length > 0) {
        const int piece = int(std::min<qint64>(length, pieceBytes));
        int written = 0;
        auto* out = reinterpret_cast<unsigned char*>(plain.data());
        if (EVP_DecryptUpdate(cipher, out, &written, reinterpret_cast<const unsigned char*>(data),
                              piece) != 1) {
            failed = true;
            return;
        }
        // Padding past the source's end is decrypted and dropped.
        const qint64 take = std::min<qint64>(written, sourceSize - hashedBytes);
        if (take > 0 && EVP_DigestUpdate(digest, out, size_t(take)) != 1)
            failed = true;
        hashedBytes += std::max<qint64>(take, 0);
        storedBytes += piece;
        data += piece;
        length -= piece;
    }
}

QByteArray IQSourceHash::result()
{
    if (failed || !IQEncryptedFile::matchesSourceSize(storedBytes, sourceSize) ||
        hashedBytes != sourceSize)
        return QByteArray();
    QByteArray hash(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(digest, reinterpret_cast<unsigned char*>(hash.data()), &length) != 1)
        return QByteArray();
    failed = true; // finished: nothing more may be added
    hash.resize(int(length));
    return hash;
}

QByteArray IQSourceHash::ofVaultFile(const QString& path, qint64 sourceSize)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
        !IQEncryptedFile::matchesSourceSize(file.size(), sourceSize))
        return QByteArray();
    IQSourceHash hash(sourceSize);
    QByteArray buffer(pieceBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            return QByteArray();
        if (got == 0)
            break;
        hash.addStored(buffer.constData(), got);
    }
    return hash.result();
}
