#pragma once

#include "storage/IQBackupHeader.h"
#include "storage/IQPipelineStage.h"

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
// bytes in pieces of any length. Chunks are sealed and written on a thread of their own while the
// next one fills; memory stays at two chunks whatever goes through. Use from one thread; a writer
// that failed stays failed.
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

    // Whether a write to the file failed (rather than the key or the archive), and why. Asked
    // once open() or finish() returned.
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
    // Hands the filled chunk to the stage, which seals and writes it while the next one fills.
    bool handOver(bool last);
    // On the stage's thread: encrypts buffer's first length bytes in place, appends the tag and
    // writes both.
    bool seal(QByteArray& buffer, qint64 length, bool last);
    bool writeAll(const char* data, qint64 length);
    bool fail();

    IQBackupHeader header;
    QByteArray headerBytes;
    QByteArray chunkKey;
    struct archive* archive = nullptr;
    // Two chunks of plaintext, each with room for its tag: one fills while the other is sealed.
    QByteArray chunks[2];
    int current = 0;
    qint64 filled = 0;
    bool failed = false;
    QCryptographicHash entries{QCryptographicHash::Sha256};
    int count = 0;
    // The stage's own until it is waited for.
    QFile* file = nullptr;
    struct evp_cipher_ctx_st* context = nullptr;
    quint32 counter = 0;
    bool sealFailed = false;
    bool writeFailed = false;
    QString fileError;
    // Last, so that it ends (finishing its job) before anything its job uses.
    IQPipelineStage stage;
};
