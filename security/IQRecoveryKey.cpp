#include "security/IQRecoveryKey.h"

#include <sodium.h>

namespace {

const char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int groupLength = 4;
constexpr int dataCharacters = IQRecoveryKey::keyBytes * 8 / 5; // 32
constexpr int checkCharacters = 4;                              // 20 bits
static_assert(IQRecoveryKey::keyBytes * 8 % 5 == 0, "the key fills whole characters");

// The value of one typed character; -1 for one that no code holds.
int valueOf(QChar typed)
{
    const char c = typed.toUpper().toLatin1();
    switch (c) {
    case 'O':
        return 0;
    case 'I':
    case 'L':
        return 1;
    default:
        break;
    }
    for (int value = 0; value < 32; ++value) {
        if (c != 0 && alphabet[value] == c)
            return value;
    }
    return -1;
}

// The check of the key: the first 20 bits of its BLAKE2b-256, as four 5-bit values.
std::array<int, checkCharacters> checkOf(const unsigned char* key)
{
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, key, IQRecoveryKey::keyBytes, nullptr, 0);
    const quint32 bits = (quint32(hash[0]) << 12) | (quint32(hash[1]) << 4) | (hash[2] >> 4);
    return {int(bits >> 15) & 31, int(bits >> 10) & 31, int(bits >> 5) & 31, int(bits) & 31};
}

} // namespace

std::optional<IQRecoveryKey> IQRecoveryKey::generate()
{
    if (sodium_init() < 0)
        return std::nullopt;
    IQRecoveryKey key;
    randombytes_buf(key.bytes.data(), keyBytes);
    return key;
}

std::optional<IQRecoveryKey> IQRecoveryKey::fromText(const QString& text)
{
    if (sodium_init() < 0)
        return std::nullopt;
    std::array<int, dataCharacters + checkCharacters> values{};
    int count = 0;
    for (const QChar typed : text) {
        if (typed.isSpace() || typed == QLatin1Char('-'))
            continue;
        const int value = valueOf(typed);
        if (value < 0 || count == int(values.size()))
            return std::nullopt;
        values[count++] = value;
    }
    if (count != int(values.size()))
        return std::nullopt;

    IQRecoveryKey key;
    for (int i = 0; i < dataCharacters; ++i) {
        for (int bit = 0; bit < 5; ++bit) {
            const int position = i * 5 + bit;
            if (values[i] & (16 >> bit))
                key.bytes[position / 8] |= static_cast<unsigned char>(0x80 >> (position % 8));
        }
    }
    const auto check = checkOf(key.bytes.data());
    for (int i = 0; i < checkCharacters; ++i) {
        if (values[dataCharacters + i] != check[i])
            return std::nullopt;
    }
    return key;
}

IQRecoveryKey::~IQRecoveryKey()
{
    sodium_memzero(bytes.data(), bytes.size());
}

QString IQRecoveryKey::text() const
{
    QString code;
    const auto append = [&code](int value) {
        if (!code.isEmpty() && code.size() % (groupLength + 1) == groupLength)
            code += QLatin1Char('-');
        code += QLatin1Char(alphabet[value]);
    };
    for (int i = 0; i < dataCharacters; ++i) {
        int value = 0;
        for (int bit = 0; bit < 5; ++bit) {
            const int position = i * 5 + bit;
            value = (value << 1) | ((bytes[position / 8] >> (7 - position % 8)) & 1);
        }
        append(value);
    }
    for (const int value : checkOf(bytes.data()))
        append(value);
    return code;
}
