#pragma once

#include "storage/IQBackupHeader.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

#include <sys/types.h>

class QFile;
struct archive;
struct evp_cipher_ctx_st;

// Writes the body of a backup file: the header (IQBackupHeader), then a tar stream (pax) cut into
// chunks of header.chunkSize bytes, each sealed with AES-256-GCM and followed by its 16-byte
// tag. Every chunk but the last is full; the last is shorter (possibly empty), so a file cut at
// a chunk boundary lacks its last chunk and is refused when read.
//
// Entries are plain files: addEntry gives the name and size, addData then exactly that many
// bytes in pieces of any length. Memory stays at one chunk whatever goes through. Use from one
// thread; a writer that failed stays failed.
class IQBackupWriter
{
public:
    IQBackupWriter();
    ~IQBackupWriter();
    IQBackupWriter(const IQBackupWriter&) = delete;
    IQBackupWriter& operator=(const IQBackupWriter&) = delete;

    // Writes a fresh header for password to file (open for writing, empty) and derives the key,
    // which takes a fraction of a second. False when the key could not be derived or the header
    // not written.
    bool open(QFile* file, const QString& password);
    bool addEntry(const QString& name, qint64 size);
    bool addData(const char* data, qint64 length);
    // Ends the archive and writes the last chunk. The file is neither flushed nor closed.
    bool finish();

    // Whether a write to the file failed (rather than the key or the archive), and why.
    bool fileFailed() const { return writeFailed; }
    QString errorString() const { return fileError; }
    // The chunk key, for reading the file back.
    QByteArray key() const { return chunkKey; }
    // SHA-256 over the names and sizes of the entries, in order (see IQBackupReader).
    QByteArray entriesDigest() const { return entries.result(); }
    int entryCount() const { return count; }

private:
    static ssize_t writeCallback(struct archive* archive, void* client, const void* buffer,
                                 size_t length);
    bool append(const char* data, qint64 length);
    bool seal(bool last);
    bool writeAll(const char* data, qint64 length);
    bool fail();

    QFile* file = nullptr;
    IQBackupHeader header;
    QByteArray headerBytes;
    QByteArray chunkKey;
    struct archive* archive = nullptr;
    struct evp_cipher_ctx_st* context = nullptr;
    // One chunk of plaintext and room for its tag; sealed in place.
    QByteArray chunk;
    qint64 filled = 0;
    quint32 counter = 0;
    bool failed = false;
    bool writeFailed = false;
    QString fileError;
    QCryptographicHash entries{QCryptographicHash::Sha256};
    int count = 0;
};
