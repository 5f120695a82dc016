/*
 * Works out the SHA-256 of a photo's source bytes as they stream past, in pieces of any length.
 * With constant-key input, each piece is decrypted with AES-128-CBC into a scratch buffer, and
 * only the bytes up to sourceSize are hashed; they can also be handed to a sink. With plain input,
 * the bytes are hashed as they come, and any excess fails. result() checks that the whole source
 * arrived, finalises the digest once, and blocks further input. ofVaultFile reads a file's first
 * bytes to pick the input kind: protected files go through IQProtectedFile::decrypt into a plain
 * hash, and other files are read in 1 MiB pieces.
 */
#include "storage/IQSourceHash.h"

#include "storage/IQEncryptedFile.h"
#include "storage/IQProtectedFile.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// Decrypted in pieces of this many bytes at most.
constexpr int pieceBytes = 1 << 20;

} // namespace

// EVP_DecryptUpdate may write up to one block more than it is given, because it can carry over a
// partial block from the call before, so the scratch buffer holds pieceBytes + 16. A plain hash
// needs no buffer.
IQSourceHash::IQSourceHash(qint64 sourceSize, Input input)
    : sourceSize(sourceSize), input(input), cipher(EVP_CIPHER_CTX_new()), digest(EVP_MD_CTX_new()),
      plain(input == Input::ConstantKey ? pieceBytes + 16 : 0, Qt::Uninitialized)
{
    // The vault's key text gives key and IV alike: its first 16 UTF-8 bytes.
    QByteArray key = IQEncryptedFile::keyText().toUtf8().left(16);
    // A key text shorter than 16 bytes is filled up with zero bytes; 10 bytes of text get 6 zeros.
    key.append(16 - key.size(), '\0');
    const auto* raw = reinterpret_cast<const unsigned char*>(key.constData());
    // A negative size fails from the start. Once failed is set, addStored does nothing and
    // result() is empty.
    failed = sourceSize < 0 || !cipher || !digest ||
             EVP_DecryptInit_ex(cipher, EVP_aes_128_cbc(), nullptr, raw, raw) != 1 ||
             EVP_DigestInit_ex(digest, EVP_sha256(), nullptr) != 1;
    // With padding on, OpenSSL would hold back the last block for a padding check in DecryptFinal,
    // which is never called. Off, every whole block comes out as it arrives.
    if (!failed)
        EVP_CIPHER_CTX_set_padding(cipher, 0);
}

IQSourceHash::~IQSourceHash()
{
    EVP_CIPHER_CTX_free(cipher);
    EVP_MD_CTX_free(digest);
    // The last piece decrypted was a photo's content.
    OPENSSL_cleanse(plain.data(), size_t(plain.size()));
}

void IQSourceHash::addStored(const char* data, qint64 length)
{
    if (input == Input::Plain) {
        // Content beyond the size it should have fails the hash.
        failed = failed || length > sourceSize - hashedBytes ||
                 (length > 0 && EVP_DigestUpdate(digest, data, size_t(length)) != 1);
        hashedBytes += failed ? 0 : length;
        storedBytes = hashedBytes;
        return;
    }
    while (!failed && length > 0) {
        // Pieces of at most pieceBytes keep each decrypted output within the scratch buffer.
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
        if (take > 0 && (EVP_DigestUpdate(digest, out, size_t(take)) != 1 ||
                         (plainSink && !plainSink(reinterpret_cast<const char*>(out), take))))
            failed = true;
        hashedBytes += std::max<qint64>(take, 0);
        // storedBytes counts the ciphertext consumed, whether or not it was hashed; result()
        // checks it against the size.
        storedBytes += piece;
        data += piece;
        length -= piece;
    }
}

QByteArray IQSourceHash::result()
{
    const bool whole = input == Input::Plain
                           ? storedBytes == sourceSize
                           : IQEncryptedFile::matchesSourceSize(storedBytes, sourceSize);
    // A trailing partial block is still held inside the cipher and was never hashed, so
    // hashedBytes falls short and the result is empty.
    if (failed || !whole || hashedBytes != sourceSize)
        return QByteArray();
    QByteArray hash(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(digest, reinterpret_cast<unsigned char*>(hash.data()), &length) != 1)
        return QByteArray();
    // Since failed is now set, a second result() call returns empty rather than finalising the
    // digest again.
    failed = true; // finished: nothing more may be added
    hash.resize(int(length));
    return hash;
}

QByteArray IQSourceHash::ofVaultFile(const QString& path, qint64 sourceSize, const IQVaultKey* key)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    // The first 8 bytes tell the format; the file is then rewound so decryption starts at its
    // first byte.
    const QByteArray leading = file.read(8);
    if (file.error() != QFileDevice::NoError || !file.seek(0))
        return QByteArray();
    if (IQProtectedFile::formatOf(leading) == IQProtectedFile::Format::Protected) {
        // A protected file can only be opened with a key and a known size.
        if (!key || sourceSize < 0)
            return QByteArray();
        IQSourceHash hash(sourceSize, Input::Plain);
        const auto result = IQProtectedFile::decrypt(
            file,
            [&hash](const char* data, qint64 length) {
                hash.addStored(data, length);
                return true;
            },
            IQProtectedFile::Identity::ofVaultPath(path), *key, sourceSize);
        return result == IQProtectedFile::Result::Ok ? hash.result() : QByteArray();
    }
    // A file whose length cannot belong to sourceSize is rejected without reading it.
    if (!IQEncryptedFile::matchesSourceSize(file.size(), sourceSize))
        return QByteArray();
    IQSourceHash hash(sourceSize);
    QByteArray buffer(pieceBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        // A read error gives an empty hash, even after pieces were already added.
        if (got < 0)
            return QByteArray();
        if (got == 0)
            break;
        hash.addStored(buffer.constData(), got);
    }
    return hash.result();
}
