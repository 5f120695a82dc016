// Throughput of aesEncrypt / aesDecrypt on 64 MiB against raw EVP AES-128-CBC on the same
// buffer in the same run. The cipher is a thin layer, so the ratio should stay near 1.

#include "security/IQCipher.h"

#include <openssl/evp.h>

#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr int bufferSize = 64 << 20;
constexpr int rounds = 5;

double bestMegabytesPerSecond(const std::function<void()>& work)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return (double(bufferSize) / (1 << 20)) / (double(best) / 1e9);
}

void rawEvp(QByteArray& data, bool encrypt)
{
    static const unsigned char key[16] = {'5', 'D', '0', 'E', '7', 'A', '3', '1',
                                          'C', '9', '4', 'B', 'F', '2', '6', '8'};
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(context, EVP_aes_128_cbc(), nullptr, key, key, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(context, 0);
    int written = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    EVP_CipherUpdate(context, bytes, &written, bytes, data.size());
    EVP_CIPHER_CTX_free(context);
}

} // namespace

int main()
{
    const QString key = QStringLiteral("5D0E7A31C94BF268");
    QByteArray plain(bufferSize, Qt::Uninitialized);
    for (int i = 0; i < bufferSize; ++i)
        plain[i] = char(i * 2654435761u >> 24);

    QByteArray sink;
    const double encrypt = bestMegabytesPerSecond([&] { sink = aesEncrypt(plain, key, key); });
    const QByteArray cipher = sink;
    const double decrypt = bestMegabytesPerSecond([&] { sink = aesDecrypt(cipher, key, key); });

    // Raw EVP gets the same fresh copy per round that aesEncrypt makes of a shared input.
    const double rawEncrypt = bestMegabytesPerSecond([&] {
        sink = plain;
        rawEvp(sink, true);
    });
    const double rawDecrypt = bestMegabytesPerSecond([&] {
        sink = cipher;
        rawEvp(sink, false);
    });

    std::printf("cipher on %d MiB, best of %d rounds\n", bufferSize >> 20, rounds);
    std::printf("  encrypt: aesEncrypt %8.1f MB/s   raw EVP %8.1f MB/s   ratio %.3f\n", encrypt,
                rawEncrypt, encrypt / rawEncrypt);
    std::printf("  decrypt: aesDecrypt %8.1f MB/s   raw EVP %8.1f MB/s   ratio %.3f\n", decrypt,
                rawDecrypt, decrypt / rawDecrypt);
    return 0;
}
