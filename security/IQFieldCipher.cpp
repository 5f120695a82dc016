/*
 * Seals and opens single catalogue values with libsodium AEAD, using per-form keys that
 * IQVaultKey::useFieldKeys lends only for the length of a callback. Sealing binds the form, kind,
 * column and row as additional data, draws a random nonce, encrypts, and returns the prefix plus
 * base64. Opening reverses this: formOf picks the form by prefix, fromBase64 decodes strictly, a
 * length check runs, then AEAD decryption under the same additional data. After that, text is
 * unpadded and integers are read little-endian, with every plaintext buffer zeroed afterwards. The
 * helpers are templates over QStringView and QLatin1String, so UTF-16 and Latin-1 inputs share one
 * decoder without conversion.
 */
#include "security/IQFieldCipher.h"

#include <sodium.h>

#include <QVarLengthArray>
#include <QtEndian>

#include <array>

namespace {

// Both forms: a four-character prefix (whose first three characters begin the additional data),
// a nonce, the ciphertext and a 16-byte tag.
struct FormSpec
{
    QLatin1String prefix;
    int nonceBytes;
};
// The nonce size comes from libsodium per algorithm. formOf matches the prefix, and additionalData
// binds its first three characters.
const FormSpec xchacha{QLatin1String("lc1:"), crypto_aead_xchacha20poly1305_ietf_NPUBBYTES};
const FormSpec aesGcm{QLatin1String("lc2:"), crypto_aead_aes256gcm_NPUBBYTES};
constexpr int prefixLength = 4;
constexpr int tagBytes = 16;
static_assert(crypto_aead_xchacha20poly1305_ietf_ABYTES == tagBytes &&
                  crypto_aead_aes256gcm_ABYTES == tagBytes,
              "16-byte tags");
// Text plaintexts are padded to a multiple of this, and openTextOf rejects any other length.
constexpr int textBlock = 16;
constexpr int integerBytes = 8;

unsigned char* bytesOf(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

// Room on the stack for a photo's values (a name of up to a few hundred bytes); longer ones
// spill to the heap.
using Bytes = QVarLengthArray<unsigned char, 320>;

// Appends text as UTF-8; the columns and rows are ASCII, which is copied as it is.
void appendUtf8(Bytes& to, const QString& text)
{
    // The fast path copies the low byte of each UTF-16 unit and ORs all units into wide. If the OR
    // stays below 0x80, every unit was ASCII and the copied bytes already are the UTF-8. Otherwise
    // the bytes are dropped back to at and the real encoding is appended. For example, "é" (0xE9)
    // makes wide 0xE9, so it is re-encoded as two UTF-8 bytes.
    const int at = to.size();
    const int length = text.size();
    to.resize(at + length);
    const ushort* from = text.utf16();
    unsigned char* into = to.data() + at;
    ushort wide = 0;
    for (int i = 0; i < length; ++i) {
        wide |= from[i];
        into[i] = static_cast<unsigned char>(from[i]);
    }
    if (wide < 0x80)
        return;
    const QByteArray utf8 = text.toUtf8();
    to.resize(at);
    to.append(reinterpret_cast<const unsigned char*>(utf8.constData()), utf8.size());
}

// Example: form "lc2:", kind 't', column "name", empty row gives the 9 bytes "lc2tname" plus a
// zero. The zero byte keeps column "ab" with row "c" apart from column "a" with row "bc".
void additionalData(Bytes& into, const FormSpec& form, char kind, const QString& column,
                    const QString& row)
{
    for (int i = 0; i < prefixLength - 1; ++i)
        into.append(static_cast<unsigned char>(form.prefix.at(i).toLatin1()));
    into.append(static_cast<unsigned char>(kind));
    appendUtf8(into, column);
    into.append(0);
    appendUtf8(into, row);
}

QString seal(const IQVaultKey& vaultKey, QByteArray plain, char kind, const QString& column,
             const QString& row, IQFieldCipher::Form requested)
{
    // The AES request is only tentative. It is confirmed inside the callback, where the lent state
    // shows whether AES-GCM can run.
    bool aes = requested == IQFieldCipher::Form::Aes256Gcm;
    const unsigned char* message = bytesOf(plain);
    const auto length = quint64(plain.size());
    QByteArray sealed;
    const bool done = vaultKey.useFieldKeys([&](const unsigned char* key, const void* aesState) {
        // A null aesState means AES-GCM cannot run here, so the value falls back to
        // XChaCha20-Poly1305. The prefix returned below follows the form actually used.
        aes = aes && aesState;
        const FormSpec& form = aes ? aesGcm : xchacha;
        Bytes associated;
        additionalData(associated, form, kind, column, row);
        // In combined mode libsodium writes the ciphertext followed by its 16-byte tag, so sealed
        // ends up as nonce, then ciphertext, then tag.
        sealed.resize(form.nonceBytes + plain.size() + tagBytes);
        unsigned char* nonce = bytesOf(sealed);
        randombytes_buf(nonce, size_t(form.nonceBytes));
        unsigned char* cipher = nonce + form.nonceBytes;
        if (aes)
            crypto_aead_aes256gcm_encrypt_afternm(
                cipher, nullptr, message, length, associated.constData(),
                quint64(associated.size()), nullptr, nonce,
                static_cast<const crypto_aead_aes256gcm_state*>(aesState));
        else
            crypto_aead_xchacha20poly1305_ietf_encrypt(
                cipher, nullptr, message, length, associated.constData(),
                quint64(associated.size()), nullptr, nonce, key);
    });
    // The plaintext is wiped whether or not the key was lent. A wiped vault key leaves done false,
    // and the result is the empty string.
    sodium_memzero(plain.data(), size_t(plain.size()));
    if (!done)
        return QString();
    // Example: an integer in "lc2:" is 12 + 8 + 16 = 36 bytes, which is 48 base64 characters, 52
    // with the prefix. The text "abc" pads to 16 bytes, giving 44 bytes, 60 characters and 64 in
    // all.
    return (aes ? aesGcm : xchacha).prefix + QString::fromLatin1(sealed.toBase64());
}

// A sealed text as the catalogue gave it (UTF-16) or as a list keeps it compact (Latin-1).
ushort unitAt(QStringView text, int i)
{
    // Yields a UTF-16 code unit, while the Latin-1 overload yields a byte. This lets fromBase64
    // and open read either text type through one template.
    return text.at(i).unicode();
}

ushort unitAt(QLatin1String text, int i)
{
    return static_cast<uchar>(text.at(i).toLatin1());
}

// The strict standard base64 (padded, nothing else in it) of text from index from; false for
// anything else. The ciphertext is no secret, so a table lookup is fine.
template <typename Text>
bool fromBase64(Text text, int from, Bytes& into)
{
    // Built once on first use. Every character outside the 64-symbol alphabet, '=' included, maps
    // to -1.
    static const auto table = [] {
        std::array<signed char, 128> values{};
        values.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            values[size_t(alphabet[i])] = static_cast<signed char>(i);
        return values;
    }();
    const int length = text.size() - from;
    // Only whole 4-character groups are accepted. An empty text after the prefix is rejected too.
    if (length <= 0 || length % 4 != 0)
        return false;
    const auto in = [&text, from](int i) { return unitAt(text, from + i); };
    // Only trailing '=' count as padding. An '=' anywhere else reaches the table as -1 and fails
    // the decode.
    int padding = 0;
    if (in(length - 1) == '=')
        padding = in(length - 2) == '=' ? 2 : 1;
    // Example: 8 characters ending in one '=' decode to 8 / 4 * 3 - 1 = 5 bytes.
    into.resize(length / 4 * 3 - padding);
    int out = 0;
    for (int i = 0; i < length; i += 4) {
        quint32 group = 0;
        // Only the last group excludes its padding characters. Two digits carry one byte, three
        // carry two, and four carry three.
        const int digits = i + 4 == length ? 4 - padding : 4;
        for (int j = 0; j < digits; ++j) {
            const ushort c = in(i + j);
            const int value = c < 128 ? table[c] : -1;
            if (value < 0)
                return false;
            group |= quint32(value) << (18 - 6 * j);
        }
        // Bits past the last byte must be zero: one value has one text.
        const int bytes = digits - 1;
        // The mask keeps the bits below the last carried byte, and they must be zero. "QQ==" gives
        // group 0x400000 and the byte 0x40. "QR==" adds 17 << 12, leaving 0x1000 under the mask,
        // and is rejected.
        if (bytes < 3 && (group & (0xFFFFFFu >> (8 * bytes))) != 0)
            return false;
        for (int j = 0; j < bytes; ++j)
            into[out++] = static_cast<unsigned char>(group >> (16 - 8 * j));
    }
    return true;
}

// The form sealed is in, by its prefix; null when it has neither.
template <typename Text>
const FormSpec* formOf(Text sealed)
{
    if (sealed.startsWith(aesGcm.prefix))
        return &aesGcm;
    if (sealed.startsWith(xchacha.prefix))
        return &xchacha;
    return nullptr;
}

// The plaintext of sealed, of at least minimumPlain bytes; Damaged for anything that does not
// open under the keys with this additional data.
template <typename Text>
IQFieldCipher::Result open(const unsigned char* key, const void* aesState, Text sealed, char kind,
                           const QString& column, const QString& row, int minimumPlain,
                           Bytes& plain)
{
    using Result = IQFieldCipher::Result;
    const FormSpec* form = formOf(sealed);
    Bytes bytes;
    // Rejected without decrypting: an unknown prefix, "lc2:" where no AES state is lent, malformed
    // base64, or fewer bytes than nonce, minimum plaintext and tag. For an "lc1:" text that
    // minimum is 24 + 16 + 16.
    if (!form || (form == &aesGcm && !aesState) || !fromBase64(sealed, prefixLength, bytes) ||
        bytes.size() < form->nonceBytes + minimumPlain + tagBytes)
        return Result::Damaged;
    Bytes associated;
    additionalData(associated, *form, kind, column, row);
    plain.resize(bytes.size() - form->nonceBytes - tagBytes);
    const unsigned char* nonce = bytes.constData();
    const unsigned char* cipher = nonce + form->nonceBytes;
    // The ciphertext length includes the tag, as combined-mode decryption expects. The plaintext
    // is 16 bytes shorter.
    const auto cipherLength = quint64(bytes.size() - form->nonceBytes);
    const int opened = form == &aesGcm
                           ? crypto_aead_aes256gcm_decrypt_afternm(
                                 plain.data(), nullptr, nullptr, cipher, cipherLength,
                                 associated.constData(), quint64(associated.size()), nonce,
                                 static_cast<const crypto_aead_aes256gcm_state*>(aesState))
                           : crypto_aead_xchacha20poly1305_ietf_decrypt(
                                 plain.data(), nullptr, nullptr, cipher, cipherLength,
                                 associated.constData(), quint64(associated.size()), nonce, key);
    // A failed tag check, including one caused by other additional data such as another column or
    // row, returns nonzero and reads as Damaged.
    return opened == 0 ? Result::Ok : Result::Damaged;
}

template <typename Text>
IQFieldCipher::Result openTextOf(const unsigned char* key, const void* aesState, Text sealed,
                                 const QString& column, const QString& row, QString& value)
{
    using Result = IQFieldCipher::Result;
    Bytes plain;
    Result result = open(key, aesState, sealed, 't', column, row, textBlock, plain);
    size_t length = 0;
    // sodium_unpad finds the 0x80 marker, and length becomes the text's byte count. An empty text
    // sealed as 16 padding bytes opens with length 0.
    if (result == Result::Ok &&
        (plain.size() % textBlock != 0 ||
         sodium_unpad(&length, plain.data(), size_t(plain.size()), textBlock) != 0))
        result = Result::Damaged;
    if (result == Result::Ok)
        value = QString::fromUtf8(reinterpret_cast<const char*>(plain.constData()), int(length));
    sodium_memzero(plain.data(), size_t(plain.size()));
    return result;
}

template <typename Text>
IQFieldCipher::Result openIntegerOf(const unsigned char* key, const void* aesState, Text sealed,
                                    const QString& column, const QString& row, qint64& value)
{
    // Only sealInteger() seals for kind 'i', always 8 bytes.
    Bytes plain;
    const IQFieldCipher::Result result =
        open(key, aesState, sealed, 'i', column, row, integerBytes, plain);
    if (result == IQFieldCipher::Result::Ok)
        value = qFromLittleEndian<qint64>(plain.constData());
    sodium_memzero(plain.data(), size_t(plain.size()));
    return result;
}

} // namespace

IQFieldCipher::Form IQFieldCipher::preferredForm()
{
    // AES-GCM is chosen only when both the vault key's crypto and the processor's AES support are
    // available.
    return IQVaultKey::cryptoAvailable() && crypto_aead_aes256gcm_is_available()
               ? Form::Aes256Gcm
               : Form::XChaCha20Poly1305;
}

QString IQFieldCipher::sealText(const IQVaultKey& vaultKey, const QString& column,
                                const QString& value, const QString& row, Form form)
{
    QByteArray plain = value.toUtf8();
    const int length = plain.size();
    // sodium_pad always adds at least the 0x80 byte, so textBlock bytes of room suffice. For
    // example, 3 bytes pad to 16, 16 bytes to 32, and empty to 16.
    plain.resize(length + textBlock);
    size_t padded = 0;
    sodium_pad(&padded, bytesOf(plain), size_t(length), textBlock, size_t(plain.size()));
    plain.resize(int(padded));
    return seal(vaultKey, plain, 't', column, row, form);
}

QString IQFieldCipher::sealInteger(const IQVaultKey& vaultKey, const QString& column, qint64 value,
                                   const QString& row, Form form)
{
    QByteArray plain(integerBytes, Qt::Uninitialized);
    // A fixed byte order makes sealed integers open the same on any platform.
    qToLittleEndian<qint64>(value, plain.data());
    return seal(vaultKey, plain, 'i', column, row, form);
}

IQFieldCipher::Result IQFieldCipher::openText(const IQVaultKey& vaultKey, const QString& column,
                                              const QString& sealed, QString& value,
                                              const QString& row)
{
    // Stays Locked when useFieldKeys skips the callback because the key was wiped.
    Result result = Result::Locked;
    withOpener(vaultKey,
               [&](const Opener& opener) { result = opener.text(column, sealed, value, row); });
    return result;
}

IQFieldCipher::Result IQFieldCipher::openInteger(const IQVaultKey& vaultKey, const QString& column,
                                                 const QString& sealed, qint64& value,
                                                 const QString& row)
{
    Result result = Result::Locked;
    withOpener(vaultKey,
               [&](const Opener& opener) { result = opener.integer(column, sealed, value, row); });
    return result;
}

bool IQFieldCipher::withOpener(const IQVaultKey& vaultKey,
                               const std::function<void(const Opener&)>& work)
{
    // The Opener holds only the lent pointers and lives just for this callback.
    return vaultKey.useFieldKeys(
        [&work](const unsigned char* key, const void* aesState) { work(Opener(key, aesState)); });
}

IQFieldCipher::Result IQFieldCipher::Opener::text(const QString& column, const QString& sealed,
                                                  QString& value, const QString& row) const
{
    // QStringView reads the caller's text without copying it.
    return openTextOf(key, aesState, QStringView(sealed), column, row, value);
}

IQFieldCipher::Result IQFieldCipher::Opener::text(const QString& column, QLatin1String sealed,
                                                  QString& value, const QString& row) const
{
    return openTextOf(key, aesState, sealed, column, row, value);
}

IQFieldCipher::Result IQFieldCipher::Opener::integer(const QString& column, const QString& sealed,
                                                     qint64& value, const QString& row) const
{
    return openIntegerOf(key, aesState, QStringView(sealed), column, row, value);
}

IQFieldCipher::Result IQFieldCipher::Opener::integer(const QString& column, QLatin1String sealed,
                                                     qint64& value, const QString& row) const
{
    return openIntegerOf(key, aesState, sealed, column, row, value);
}

bool IQFieldCipher::isSealed(const QString& stored)
{
    // Only the prefix is checked. A damaged value with a valid prefix still counts as sealed.
    return formOf(QStringView(stored)) != nullptr;
}

bool IQFieldCipher::isSealed(QLatin1String stored)
{
    return formOf(stored) != nullptr;
}
