#include "security/IQFieldCipher.h"

#include <sodium.h>

#include <QtEndian>

namespace {

const QLatin1String prefix("lc1:");
constexpr int nonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr int tagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr int textBlock = 16;
constexpr int integerBytes = 8;

unsigned char* bytesOf(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

QByteArray additionalData(char kind, const QString& column, const QString& row)
{
    return QByteArray("lc1") + kind + column.toUtf8() + '\0' + row.toUtf8();
}

QString seal(const IQVaultKey& vaultKey, QByteArray plain, const QByteArray& associated)
{
    QByteArray sealed(nonceBytes + plain.size() + tagBytes, Qt::Uninitialized);
    randombytes_buf(bytesOf(sealed), nonceBytes);
    const bool done = vaultKey.use(IQVaultKey::Purpose::Fields, [&](const unsigned char* key) {
        crypto_aead_xchacha20poly1305_ietf_encrypt(
            bytesOf(sealed) + nonceBytes, nullptr, bytesOf(plain), quint64(plain.size()),
            bytesOf(associated), quint64(associated.size()), nullptr, bytesOf(sealed), key);
    });
    sodium_memzero(plain.data(), size_t(plain.size()));
    if (!done)
        return QString();
    return prefix + QString::fromLatin1(sealed.toBase64());
}

// The plaintext of sealed, of at least minimumPlain bytes; Damaged for anything that does not
// open under the fields key with this additional data.
IQFieldCipher::Result open(const IQVaultKey& vaultKey, const QString& sealed,
                           const QByteArray& associated, int minimumPlain, QByteArray& plain)
{
    using Result = IQFieldCipher::Result;
    if (!IQFieldCipher::isSealed(sealed))
        return Result::Damaged;
    const auto decoded = QByteArray::fromBase64Encoding(sealed.mid(prefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray& bytes = decoded.decoded;
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok ||
        bytes.size() < nonceBytes + minimumPlain + tagBytes)
        return Result::Damaged;
    plain.resize(bytes.size() - nonceBytes - tagBytes);
    int opened = -1;
    if (!vaultKey.use(IQVaultKey::Purpose::Fields, [&](const unsigned char* key) {
            opened = crypto_aead_xchacha20poly1305_ietf_decrypt(
                bytesOf(plain), nullptr, nullptr, bytesOf(bytes) + nonceBytes,
                quint64(bytes.size() - nonceBytes), bytesOf(associated), quint64(associated.size()),
                bytesOf(bytes), key);
        }))
        return Result::Locked;
    return opened == 0 ? Result::Ok : Result::Damaged;
}

} // namespace

QString IQFieldCipher::sealText(const IQVaultKey& vaultKey, const QString& column,
                                const QString& value, const QString& row)
{
    QByteArray plain = value.toUtf8();
    const int length = plain.size();
    plain.resize(length + textBlock);
    size_t padded = 0;
    sodium_pad(&padded, bytesOf(plain), size_t(length), textBlock, size_t(plain.size()));
    plain.resize(int(padded));
    return seal(vaultKey, plain, additionalData('t', column, row));
}

QString IQFieldCipher::sealInteger(const IQVaultKey& vaultKey, const QString& column, qint64 value,
                                   const QString& row)
{
    QByteArray plain(integerBytes, Qt::Uninitialized);
    qToLittleEndian<qint64>(value, plain.data());
    return seal(vaultKey, plain, additionalData('i', column, row));
}

IQFieldCipher::Result IQFieldCipher::openText(const IQVaultKey& vaultKey, const QString& column,
                                              const QString& sealed, QString& value,
                                              const QString& row)
{
    QByteArray plain;
    Result result = open(vaultKey, sealed, additionalData('t', column, row), textBlock, plain);
    size_t length = 0;
    if (result == Result::Ok &&
        (plain.size() % textBlock != 0 ||
         sodium_unpad(&length, bytesOf(plain), size_t(plain.size()), textBlock) != 0))
        result = Result::Damaged;
    if (result == Result::Ok)
        value = QString::fromUtf8(plain.constData(), int(length));
    sodium_memzero(plain.data(), size_t(plain.size()));
    return result;
}

IQFieldCipher::Result IQFieldCipher::openInteger(const IQVaultKey& vaultKey, const QString& column,
                                                 const QString& sealed, qint64& value,
                                                 const QString& row)
{
    // Only sealInteger() seals for kind 'i', always 8 bytes.
    QByteArray plain;
    const Result result =
        open(vaultKey, sealed, additionalData('i', column, row), integerBytes, plain);
    if (result == Result::Ok)
        value = qFromLittleEndian<qint64>(plain.constData());
    return result;
}

bool IQFieldCipher::isSealed(const QString& stored)
{
    return stored.startsWith(prefix);
}
