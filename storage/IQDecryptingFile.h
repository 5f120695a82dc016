#pragma once

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

// A file in the cipher's stored format (AES-128-CBC, zero padded, no header; see IQCipher.h)
// read as its plain bytes, decrypted a piece at a time as they are read. A decoder reads a
// photo of the vault through it straight from the disk: no decrypted copy of the whole file is
// ever made, and the first pixels are decoded while the rest is still encrypted. Random access
// works too (each piece needs only the cipher block before it), so any image reader can seek.
//
// Read-only. It ends at the plain length given, which cuts off the padding; a stored file whose
// length does not fit that plain length (or is not whole blocks) does not open.
class IQDecryptingFile : public QIODevice
{
    Q_OBJECT

public:
    // keyText is the key and the IV, as for every stored file. plainLength < 0: every stored
    // byte, padding included.
    IQDecryptingFile(const QString& path, const QString& keyText, qint64 plainLength = -1);
    ~IQDecryptingFile() override;

    // ReadOnly only; false when the file cannot be read or its length does not fit.
    bool open(OpenMode mode) override;
    void close() override;
    bool isSequential() const override { return false; }
    qint64 size() const override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    // A piece of the file: the cipher block before it, then the piece itself decrypted, so plain
    // bytes [start, start + length) begin at bytes.constData() + 16. start -1: none.
    struct Piece
    {
        QByteArray bytes;
        qint64 start = -1;
        qint64 length = 0;
    };

    // Makes current the piece that holds plain position at, reusing its buffer; false on a read
    // failure.
    bool fill(qint64 at);

    QFile file;
    QString key;
    qint64 wantedLength;
    qint64 plainLength = 0;
    Piece current;
};
