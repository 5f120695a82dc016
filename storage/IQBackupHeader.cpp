/*
 * Encodes and decodes the 64-byte backup header, derives the chunk key with OpenSSL scrypt and
 * builds each chunk's nonce and additional data. A writer calls fresh, then deriveKey with fill
 * set so that keyCheck is in place before bytes() is written. A reader calls parse and then
 * deriveKey without fill, which compares against the stored keyCheck. nonce and additionalData
 * depend only on the header's fields, so writer and reader must hold the same field values.
 */
#include "storage/IQBackupHeader.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QtEndian>

#include <algorithm>
#include <array>

namespace {

const char magic[] = "LCBACKUP";
constexpr int magicSize = 8;
constexpr quint8 scryptId = 1;
constexpr quint8 chunkedGcmId = 1;

// Returns an empty array when RAND_bytes fails; bytes() then leaves that slot zero, and deriveKey
// refuses a salt that is not 16 bytes.
QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        return QByteArray();
    return bytes;
}

// What scrypt allocates for these costs, as OpenSSL counts it (its own bound must let it run).
qint64 scryptMemory(qint64 n, qint64 r, qint64 p)
{
    // With the defaults n = 65536, r = 8, p = 1: 1024 × 65538 + 1024 = 67,111,936 bytes, about 64
    // MiB, well under maxKdfMemory.
    return 128 * r * (n + 2) + 128 * r * p;
}

} // namespace

IQBackupHeader IQBackupHeader::fresh()
{
    IQBackupHeader header;
    header.salt = randomBytes(saltSize);
    header.noncePrefix = randomBytes(noncePrefixSize);
    return header;
}

QByteArray IQBackupHeader::bytes() const
{
    // Zero-initialised, so byte 15, bytes 60 to 63 and any field shorter than its slot stay zero;
    // parse requires the reserved ones to be zero.
    std::array<uchar, size> data{};
    std::copy_n(magic, magicSize, data.begin());
    qToBigEndian<quint16>(formatVersion, data.data() + 8);
    data[10] = scryptId;
    data[11] = chunkedGcmId;
    data[12] = uchar(logN);
    data[13] = uchar(r);
    data[14] = uchar(p);
    std::copy_n(salt.constData(), std::min(salt.size(), saltSize), data.begin() + 16);
    std::copy_n(noncePrefix.constData(), std::min(noncePrefix.size(), noncePrefixSize),
                data.begin() + 32);
    qToBigEndian<quint32>(chunkSize, data.data() + 40);
    std::copy_n(keyCheck.constData(), std::min(keyCheck.size(), keyCheckSize), data.begin() + 44);
    return QByteArray(reinterpret_cast<const char*>(data.data()), size);
}

IQBackupHeader::Status IQBackupHeader::parse(const QByteArray& bytes, IQBackupHeader* header)
{
    // The order decides the status: a short or unmarked input is NotBackup before its version is
    // looked at.
    if (bytes.size() < size || !bytes.startsWith(QByteArray(magic, magicSize)))
        return Status::NotBackup;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (qFromBigEndian<quint16>(data + 8) != formatVersion || data[10] != scryptId ||
        data[11] != chunkedGcmId)
        return Status::Unsupported;
    const int logN = data[12];
    const int r = data[13];
    const int p = data[14];
    // Costs first, and in 64-bit arithmetic that cannot overflow: logN is below 64 here, and the
    // products are only formed once the factors are known to be small.
    if (logN < 1 || logN > 30 || r < 1 || p < 1)
        return Status::Unsupported;
    const qint64 n = qint64(1) << logN;
    // logN 22, r 1, p 1 passes the work bound (exactly 2^22), but its memory, 128 × 4,194,306 +
    // 128 = 536,871,296 bytes, exceeds 256 MiB, so it is Unsupported.
    if (n * r * p > maxKdfWork || scryptMemory(n, r, p) > maxKdfMemory)
        return Status::Unsupported;
    const quint32 chunkSize = qFromBigEndian<quint32>(data + 40);
    // Only fields a writer of this format never varies are Damaged: a nonzero reserved byte, or a
    // chunk size outside 4096 to 16 MiB.
    if (data[15] != 0 || qFromBigEndian<quint32>(data + 60) != 0 || chunkSize < minChunkSize ||
        chunkSize > maxChunkSize)
        return Status::Damaged;
    // The output header is written only once every check has passed; on any other status it is
    // left as it was.
    header->logN = logN;
    header->r = r;
    header->p = p;
    header->salt = bytes.mid(16, saltSize);
    header->noncePrefix = bytes.mid(32, noncePrefixSize);
    header->chunkSize = chunkSize;
    header->keyCheck = bytes.mid(44, keyCheckSize);
    return Status::Valid;
}

QByteArray IQBackupHeader::deriveKey(const QString& password, bool fill, bool* wrongPassword)
{
    if (wrongPassword)
        *wrongPassword = false;
    const QByteArray secret = password.toUtf8();
    const qint64 n = qint64(1) << logN;
    // Forty-eight bytes: the first 32 become the key and the last 16 the check.
    QByteArray derived(keySize + keyCheckSize, '\0');
    if (salt.size() != saltSize ||
        EVP_PBE_scrypt(secret.constData(), size_t(secret.size()),
                       reinterpret_cast<const uchar*>(salt.constData()), size_t(salt.size()),
                       uint64_t(n), uint64_t(r), uint64_t(p), uint64_t(scryptMemory(n, r, p)),
                       reinterpret_cast<uchar*>(derived.data()), size_t(derived.size())) != 1)
        return QByteArray();
    const QByteArray check = derived.mid(keySize);
    derived.truncate(keySize);
    if (fill) {
        keyCheck = check;
        return derived;
    }
    // CRYPTO_memcmp takes the same time wherever the bytes differ. A keyCheck of the wrong length,
    // such as an empty one, counts as a wrong password.
    if (keyCheck.size() != keyCheckSize ||
        CRYPTO_memcmp(check.constData(), keyCheck.constData(), size_t(keyCheckSize)) != 0) {
        if (wrongPassword)
            *wrongPassword = true;
        return QByteArray();
    }
    return derived;
}

QByteArray IQBackupHeader::nonce(quint32 counter) const
{
    std::array<uchar, nonceSize> data{};
    // Eight prefix bytes, then the counter big-endian: counter 3 ends the nonce with 00 00 00 03.
    std::copy_n(noncePrefix.constData(), std::min(noncePrefix.size(), noncePrefixSize),
                data.begin());
    qToBigEndian<quint32>(counter, data.data() + noncePrefixSize);
    return QByteArray(reinterpret_cast<const char*>(data.data()), nonceSize);
}

QByteArray IQBackupHeader::additionalData(bool last) const
{
    // The header is re-encoded here, giving 65 bytes; the reader builds the same value from
    // headerBytes.
    return bytes() + char(last ? 1 : 0);
}
