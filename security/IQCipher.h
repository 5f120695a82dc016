#pragma once

#include <QByteArray>
#include <QString>

// Whole-buffer AES-128-CBC with zero padding. The key is the first 16 UTF-8 bytes of keyText and
// the IV the first 16 UTF-8 bytes of ivText; shorter texts are extended with zero bytes.
//
// The stored formats rely on the padding rule: the plaintext is extended with zero bytes to the
// next multiple of 16 (nothing is added to a multiple of 16, empty included), and decryption keeps
// those bytes. There is no header, length or authentication tag.
//
// Both functions are stateless and reentrant. They work on one buffer in place: pass the input
// with std::move when the caller no longer needs it, so a large file is never held twice.

QByteArray aesEncrypt(QByteArray plain, const QString& keyText, const QString& ivText);
QByteArray aesDecrypt(QByteArray cipher, const QString& keyText, const QString& ivText);

// Decrypts length bytes (whole blocks) taken from anywhere in a longer cipher text, in place.
// previous is the 16-byte cipher block that precedes them, or null for the start of the text
// (then ivText is the IV): each block depends only on the one before it, so a stored file can be
// decrypted piece by piece as it is read. False when length is not whole blocks.
bool aesDecryptBlocks(char* data, qint64 length, const QString& keyText, const QString& ivText,
                      const char* previous);

// The counterpart of aesDecryptBlocks: encrypts length bytes (whole blocks) in place, chained to
// previous, the 16-byte cipher block written before them (null: the start, ivText is the IV).
bool aesEncryptBlocks(char* data, qint64 length, const QString& keyText, const QString& ivText,
                      const char* previous);

// Length of data after the zero padding: the next multiple of the 16-byte block.
constexpr qint64 aesPaddedLength(qint64 length)
{
    return length + ((16 - length % 16) % 16);
}
