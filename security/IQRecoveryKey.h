#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// The recovery key of a protected vault: 160 random bits that unwrap the vault key when the
// password is lost. It is shown once, as a code short enough to write down and type back:
//
//     XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-XXXX-CCCC
//
// The eight groups X are the 160 bits in Crockford's base32, five bits a character, most
// significant first: 0-9 and A-Z without I, L, O and U. The last group C holds a check of 20 bits,
// the first 20 bits of BLAKE2b-256 (unkeyed) of the 20 key bytes, so a mistyped code is caught
// before any key is derived from it (a wrong character slips through once in about a million).
//
// Reading is forgiving where people are: lower case, spaces, dashes, and O for 0, I and L for 1.
// The bytes are zeroed when the object goes.
class IQRecoveryKey
{
public:
    static constexpr std::size_t keyBytes = 20;

    // A new random key (randombytes_buf); empty when libsodium could not start.
    static std::optional<IQRecoveryKey> generate();
    // The key a code stands for; empty when text is not one (length, a character no code holds,
    // or a check group that does not match).
    static std::optional<IQRecoveryKey> fromText(const QString& text);

    IQRecoveryKey(const IQRecoveryKey& other) = default;
    IQRecoveryKey& operator=(const IQRecoveryKey& other) = default;
    ~IQRecoveryKey();

    // The code as above, in capitals with dashes.
    QString text() const;
    // keyBytes bytes.
    const unsigned char* data() const { return bytes.data(); }

private:
    IQRecoveryKey() = default;

    std::array<unsigned char, keyBytes> bytes{};
};
