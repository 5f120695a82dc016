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

// Reads a backup file that IQBackupWriter wrote, chunk by chunk: every chunk is decrypted and
// its tag checked before a byte of it is handed on, chunks are numbered (a chunk moved to
// another place fails), the header is part of every tag (a changed header fails) and only the
// last chunk may be short and must be marked last (a file cut short fails). The tar stream
// inside is read entry by entry; only plain files are accepted and their data is handed out in
// place. The next chunk is read and decrypted on a thread of its own while one is parsed; memory
// stays at two chunks whatever the file holds.
//
// Everything read is untrusted: names are only compared, never used as paths, sizes are the
// caller's to check. Use from one thread. After a failure status() says what failed and every
// further call fails.
class IQBackupReader
{
public:
    enum class Status
    {
        Ok,
        NotBackup,
        Unsupported,
        WrongPassword,
        Damaged,    // a tag, the chunk sequence or the archive inside does not hold
        Unreadable, // the file could not be read (errorString says why)
    };

    IQBackupReader();
    ~IQBackupReader();
    IQBackupReader(const IQBackupReader&) = delete;
    IQBackupReader& operator=(const IQBackupReader&) = delete;

    // Reads and checks the header of file (open for reading) and derives the key from password
    // (a fraction of a second).
    bool open(QFile* file, const QString& password);
    // The same with the key already known (reading back what a writer just wrote).
    bool openWithKey(QFile* file, const QByteArray& key);

    // The next entry's name and size; false at the end of the archive (status Ok) or on failure.
    bool nextEntry(QString* name, qint64* size);
    // The next piece of the current entry's data, valid until the next call; length 0 at the
    // entry's end. False on failure.
    bool readData(const char** data, qint64* length);
    // Reads what is left of the current entry.
    bool skipData();
    // Once the archive has ended: reads the file to its end, checking every chunk and that the
    // last one is marked last. True when the whole file held.
    bool finish();

    Status status() const { return state; }
    QString errorString() const { return state == Status::Unreadable ? fileError : QString(); }
    // SHA-256 over the names and sizes of the entries read, as IQBackupWriter counts them.
    QByteArray entriesDigest() const { return entries.result(); }
    int entryCount() const { return count; }

private:
    bool readHeader(QFile* file);
    bool start();
    static ssize_t readCallback(struct archive* archive, void* client, const void** buffer);
    // The next decrypted chunk, now in chunks[current]: its length, 0 after the last chunk, -1
    // on failure. The chunk after it is decrypted on the stage meanwhile.
    qint64 takeChunk();
    // Reads and decrypts the next chunk of the file into chunk (on the stage, or before it was
    // started); its length or -1, with chunkStatus saying why.
    qint64 decryptChunk(QByteArray& chunk);
    bool fail(Status status);

    IQBackupHeader header;
    QByteArray headerBytes;
    QByteArray chunkKey;
    struct archive* archive = nullptr;
    // The chunk libarchive reads, and the one decrypted ahead of it.
    QByteArray chunks[2];
    int current = 0;
    int ahead = 0;
    bool aheadPosted = false;
    bool archiveEnded = false;
    // Where the current entry's data stands, to refuse gaps (sparse entries).
    qint64 entryOffset = 0;
    Status state = Status::Ok;
    QCryptographicHash entries{QCryptographicHash::Sha256};
    int count = 0;
    // The stage's own while a chunk is decrypted ahead.
    QFile* file = nullptr;
    struct evp_cipher_ctx_st* context = nullptr;
    quint32 counter = 0;
    bool lastChunkRead = false;
    qint64 aheadLength = 0;
    Status chunkStatus = Status::Ok;
    QString fileError;
    // Last, so that it ends (finishing its job) before anything its job uses.
    IQPipelineStage stage;
};
