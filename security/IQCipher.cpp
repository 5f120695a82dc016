/*
 * Implements whole-buffer and block-range AES-128-CBC on OpenSSL's EVP interface. Key and IV texts
 * become 16-byte blocks through blockFromText. aesEncrypt and aesDecrypt zero-pad the moved-in
 * buffer through runCipher. The Blocks variants take whole blocks, plus an optional preceding
 * cipher block that serves as the IV. Every non-empty input ends in cbcInPlace, which transforms
 * the caller's bytes in place, so no second buffer is allocated.
 */
#include "security/IQCipher.h"

#include <openssl/evp.h>

#include <QDebug>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

namespace {

using Block = std::array<unsigned char, 16>;

Block blockFromText(const QString& text)
{
    // Zero-initialised, so "abc" yields its three bytes followed by thirteen zeros. A text of more
    // than 16 UTF-8 bytes is cut after the 16th byte, which may split a multibyte character.
    Block block{};
    const QByteArray utf8 = text.toUtf8();
    std::copy_n(utf8.constData(), std::min<int>(utf8.size(), 16), block.begin());
    return block;
}

struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Runs AES-128-CBC over length bytes at bytes in place, chained to iv. length is a multiple
// of 16.
bool cbcInPlace(unsigned char* bytes, qint64 length, const QString& keyText, const Block& iv,
                bool encrypt)
{
    const Block key = blockFromText(keyText);
    // The unique_ptr with ContextDeleter frees the context on every return path, including each
    // failure below.
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(),
                                      iv.data(), encrypt ? 1 : 0) != 1)
        return false;
    // The zero padding is ours and part of the stored formats; OpenSSL's must stay off.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);

    qint64 remaining = length;
    // EVP takes int lengths; walk very large buffers in whole-block chunks.
    constexpr int chunkLimit = (std::numeric_limits<int>::max() / 16) * 16;
    while (remaining > 0) {
        const int chunk = static_cast<int>(std::min<qint64>(remaining, chunkLimit));
        int written = 0;
        // With padding off, each update emits exactly the bytes it takes. Any other count is
        // treated as failure.
        if (EVP_CipherUpdate(context.get(), bytes, &written, bytes, chunk) != 1 || written != chunk)
            return false;
        bytes += chunk;
        remaining -= chunk;
    }
    return true;
}

QByteArray runCipher(QByteArray data, const QString& keyText, const QString& ivText, bool encrypt)
{
    // Example: 20 bytes grow to 32 with 12 zero bytes, while 32 stay 32. An empty input pads to 0
    // and returns empty without reaching OpenSSL.
    const qint64 padded = aesPaddedLength(data.size());
    if (padded != data.size())
        data.append(int(padded - data.size()), '\0');
    else if (data.isEmpty())
        return QByteArray();
    if (!cbcInPlace(reinterpret_cast<unsigned char*>(data.data()), data.size(), keyText,
                    blockFromText(ivText), encrypt)) {
        qDebug() << "AES-128-CBC failed in libcrypto";
        return QByteArray();
    }
    return data;
}

} // namespace

QByteArray aesEncrypt(QByteArray plain, const QString& keyText, const QString& ivText)
{
    return runCipher(std::move(plain), keyText, ivText, true);
}

QByteArray aesDecrypt(QByteArray cipher, const QString& keyText, const QString& ivText)
{
    return runCipher(std::move(cipher), keyText, ivText, false);
}

bool aesDecryptBlocks(char* data, qint64 length, const QString& keyText, const QString& ivText,
                      const char* previous)
{
    // Negative or partial-block lengths are refused before any byte changes. A zero length
    // succeeds without creating a cipher context.
    if (length < 0 || length % 16 != 0)
        return false;
    Block iv;
    // previous's 16 bytes become the IV. Decrypting blocks 3 to 5 with block 2 as previous
    // therefore gives what decrypting the whole text gives for them.
    if (previous)
        std::copy_n(previous, iv.size(), iv.begin());
    else
        iv = blockFromText(ivText);
    return length == 0 ||
           cbcInPlace(reinterpret_cast<unsigned char*>(data), length, keyText, iv, false);
}

bool aesEncryptBlocks(char* data, qint64 length, const QString& keyText, const QString& ivText,
                      const char* previous)
{
    if (length < 0 || length % 16 != 0)
        return false;
    Block iv;
    if (previous)
        std::copy_n(previous, iv.size(), iv.begin());
    else
        iv = blockFromText(ivText);
    return length == 0 ||
           cbcInPlace(reinterpret_cast<unsigned char*>(data), length, keyText, iv, true);
}
