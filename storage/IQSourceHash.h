#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class IQVaultKey;
struct evp_cipher_ctx_st;
struct evp_md_ctx_st;

// The SHA-256 of a photo's source bytes, worked out as they come, in pieces of any length: from
// its stored form in the unprotected vault's format (AES-128-CBC under the constant key; each
// block is decrypted as it arrives and the zero padding after sourceSize bytes is left out), or
// from the plain content (a protected file decrypted as it is read). Nothing is held but a block
// and a scratch buffer, so a photo of any size is hashed in flat memory.
class IQSourceHash
{
public:
    enum class Input
    {
        ConstantKey, // stored bytes of the unprotected format
        Plain,       // the content itself
    };

    explicit IQSourceHash(qint64 sourceSize, Input input = Input::ConstantKey);
    ~IQSourceHash();
    IQSourceHash(const IQSourceHash&) = delete;
    IQSourceHash& operator=(const IQSourceHash&) = delete;

    // The next bytes, as the input kind says.
    void addStored(const char* data, qint64 length);
    // Where the decrypted source bytes go too, as they are hashed (a copy written in another
    // format); a sink that returns false fails the hash.
    void setPlainSink(std::function<bool(const char*, qint64)> sink)
    {
        plainSink = std::move(sink);
    }
    // The 32-byte hash once the bytes of the whole source have come (stored: whole blocks, no
    // more padding than one block; plain: exactly sourceSize bytes); empty otherwise.
    QByteArray result();

    // The hash of the source in the vault file at path, read in pieces, in either format: a
    // protected file opens under key (null: it is not hashed). The caller checks that the path
    // is a vault file. Empty when it cannot be read, is damaged or does not hold sourceSize bytes.
    static QByteArray ofVaultFile(const QString& path, qint64 sourceSize,
                                  const IQVaultKey* key = nullptr);

private:
    qint64 sourceSize;
    Input input;
    qint64 storedBytes = 0;
    qint64 hashedBytes = 0;
    bool failed = false;
    struct evp_cipher_ctx_st* cipher = nullptr;
    struct evp_md_ctx_st* digest = nullptr;
    QByteArray plain;
    std::function<bool(const char*, qint64)> plainSink;
};
