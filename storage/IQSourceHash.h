#pragma once

#include <QByteArray>
#include <QString>

struct evp_cipher_ctx_st;
struct evp_md_ctx_st;

// The SHA-256 of a photo's source bytes, worked out from its stored form (a vault file's bytes,
// AES-128-CBC under the vault key) as those bytes come, in pieces of any length: each block is
// decrypted as it arrives and the zero padding after sourceSize bytes is left out. Nothing is
// held but a block and a scratch buffer, so a photo of any size is hashed in flat memory.
class IQSourceHash
{
public:
    explicit IQSourceHash(qint64 sourceSize);
    ~IQSourceHash();
    IQSourceHash(const IQSourceHash&) = delete;
    IQSourceHash& operator=(const IQSourceHash&) = delete;

    // The next stored bytes.
    void addStored(const char* data, qint64 length);
    // The 32-byte hash once the stored bytes of the whole source have come (whole blocks, no
    // more padding than one block); empty otherwise.
    QByteArray result();

    // The hash of the source in the vault file at path (read in pieces; the caller checks that
    // the path is a vault file); empty when it cannot be read or does not hold sourceSize bytes.
    static QByteArray ofVaultFile(const QString& path, qint64 sourceSize);

private:
    qint64 sourceSize;
    qint64 storedBytes = 0;
    qint64 hashedBytes = 0;
    bool failed = false;
    struct evp_cipher_ctx_st* cipher = nullptr;
    struct evp_md_ctx_st* digest = nullptr;
    QByteArray plain;
};
