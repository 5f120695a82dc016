#include "security/IQPasswordHash.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QByteArray>
#include <QStringList>

const int passwordHashIterations = 400000;

namespace {

const QLatin1String scheme("pbkdf2-sha256");
constexpr int saltLength = 16;
constexpr int hashLength = 32;
// A record may be edited by hand: refuse counts that would freeze the window for minutes.
constexpr int maximumIterations = 10000000;

struct ParsedHash
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool parseHash(const QString& stored, ParsedHash& parsed)
{
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != scheme)
        return false;
    bool numeric = false;
    parsed.iterations = parts.at(1).toInt(&numeric, 10);
    if (!numeric || parsed.iterations < 1 || parsed.iterations > maximumIterations)
        return false;
    const auto decode = [](const QString& text, QByteArray& out) {
        const auto result = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                           QByteArray::AbortOnBase64DecodingErrors);
        out = result.decoded;
        return result.decodingStatus == QByteArray::Base64DecodingStatus::Ok;
    };
    return decode(parts.at(2), parsed.salt) && !parsed.salt.isEmpty() &&
           decode(parts.at(3), parsed.hash) && parsed.hash.size() == hashLength;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray secret = password.toUtf8();
    QByteArray out(hashLength, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), secret.size(),
                          reinterpret_cast<const unsigned char*>(salt.constData()), salt.size(),
                          iterations, EVP_sha256(), hashLength,
                          reinterpret_cast<unsigned char*>(out.data())) != 1)
        return QByteArray();
    return out;
}

} // namespace

QString hashPassword(const QString& password)
{
    QByteArray salt(saltLength, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), saltLength) != 1)
        return QString();
    const QByteArray hash = derive(password, salt, passwordHashIterations);
    if (hash.isEmpty())
        return QString();
    return scheme + QLatin1Char('$') + QString::number(passwordHashIterations) + QLatin1Char('$') +
           QString::fromLatin1(salt.toBase64()) + QLatin1Char('$') +
           QString::fromLatin1(hash.toBase64());
}

bool looksLikePasswordHash(const QString& stored)
{
    return stored.startsWith(scheme + QLatin1Char('$'));
}

bool isValidPasswordHash(const QString& stored)
{
    ParsedHash parsed;
    return parseHash(stored, parsed);
}

bool passwordHashNeedsUpgrade(const QString& stored)
{
    ParsedHash parsed;
    return parseHash(stored, parsed) &&
           (parsed.iterations < passwordHashIterations || parsed.salt.size() < saltLength);
}

bool verifyPasswordHash(const QString& password, const QString& stored)
{
    ParsedHash parsed;
    if (!parseHash(stored, parsed))
        return false;
    const QByteArray computed = derive(password, parsed.salt, parsed.iterations);
    return computed.size() == hashLength &&
           CRYPTO_memcmp(computed.constData(), parsed.hash.constData(), hashLength) == 0;
}
