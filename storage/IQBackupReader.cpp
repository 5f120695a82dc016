/*
 * Reads a backup. readHeader parses the header, open derives the key from the password or
 * openWithKey takes a given key, and start prepares the GCM context, the two chunk buffers and
 * libarchive. libarchive pulls plaintext through readCallback and takeChunk, which hand out
 * chunks[current] while the stage decrypts the next chunk into the other buffer. nextEntry,
 * readData and skipData walk the tar entries, and finish drains the chunks left after the
 * archive's end. Every failure goes through fail, which keeps the first status, and every later
 * call then returns false.
 */
#include "storage/IQBackupReader.h"

#include <archive.h>
#include <archive_entry.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <QDebug>
#include <QFile>

#include <limits>

IQBackupReader::IQBackupReader() = default;

IQBackupReader::~IQBackupReader()
{
    // Waits for a posted decryption first, since it writes into the buffers and the context freed
    // below.
    stage.wait();
    if (archive)
        archive_read_free(archive);
    EVP_CIPHER_CTX_free(context);
    // The plaintext chunks held the backup's content, and a protected vault's key.
    for (QByteArray& chunk : chunks)
        OPENSSL_cleanse(chunk.data(), size_t(chunk.size()));
}

bool IQBackupReader::readHeader(QFile* source)
{
    file = source;
    const QByteArray bytes = file->read(IQBackupHeader::size);
    // A short read without a file error falls through to parse, which reports NotBackup for fewer
    // than 64 bytes.
    if (bytes.size() < IQBackupHeader::size && file->error() != QFile::NoError) {
        fileError = file->errorString();
        return fail(Status::Unreadable);
    }
    switch (IQBackupHeader::parse(bytes, &header)) {
    case IQBackupHeader::Status::Valid:
        // This equals the file's first 64 bytes, because parse accepts only fixed values in the
        // fields it does not copy; so the additional data matches what the writer authenticated.
        headerBytes = header.bytes();
        return true;
    case IQBackupHeader::Status::NotBackup:
        return fail(Status::NotBackup);
    case IQBackupHeader::Status::Unsupported:
        return fail(Status::Unsupported);
    case IQBackupHeader::Status::Damaged:
        break;
    }
    return fail(Status::Damaged);
}

bool IQBackupReader::open(QFile* source, const QString& password)
{
    if (!readHeader(source))
        return false;
    bool wrongPassword = false;
    chunkKey = header.deriveKey(password, false, &wrongPassword);
    if (chunkKey.isEmpty())
        return fail(wrongPassword ? Status::WrongPassword : Status::Unsupported);
    return start();
}

bool IQBackupReader::openWithKey(QFile* source, const QByteArray& key)
{
    if (!readHeader(source))
        return false;
    // This key is not compared with keyCheck; a wrong one shows up as Damaged at the first chunk's
    // tag.
    chunkKey = key;
    return start();
}

bool IQBackupReader::start()
{
    context = EVP_CIPHER_CTX_new();
    // Only the cipher is set here; decryptChunk sets the key and nonce for each chunk.
    if (!context || EVP_DecryptInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1)
        return fail(Status::Damaged);
    for (QByteArray& chunk : chunks)
        chunk = QByteArray(int(header.chunkSize) + IQBackupHeader::tagSize, Qt::Uninitialized);
    archive = archive_read_new();
    // Tar only, and no decompression: nothing inside can expand beyond what the file holds.
    if (!archive || archive_read_support_format_tar(archive) != ARCHIVE_OK ||
        archive_read_open(archive, this, nullptr, &IQBackupReader::readCallback, nullptr) !=
            ARCHIVE_OK)
        return fail(state == Status::Ok ? Status::Damaged : state);
    return true;
}

ssize_t IQBackupReader::readCallback(struct archive* archive, void* client, const void** buffer)
{
    auto* reader = static_cast<IQBackupReader*>(client);
    // Zero is passed on and tells libarchive that the data has ended.
    const qint64 length = reader->takeChunk();
    if (length < 0) {
        archive_set_error(archive, EIO, "backup chunk refused");
        return -1;
    }
    *buffer = reader->chunks[reader->current].constData();
    return ssize_t(length);
}

qint64 IQBackupReader::takeChunk()
{
    if (state != Status::Ok)
        return -1;
    // Three cases: wait for the posted decryption; return 0 after the last chunk; or, on the first
    // call, decrypt chunks[0] on this thread.
    if (aheadPosted) {
        stage.wait();
        aheadPosted = false;
    } else if (lastChunkRead) {
        return 0;
    } else {
        aheadLength = decryptChunk(chunks[ahead]);
    }
    if (aheadLength < 0) {
        fail(chunkStatus);
        return -1;
    }
    // libarchive is done with the buffer it had when it asks again: the next chunk goes there
    // while this one is parsed.
    current = ahead;
    const qint64 length = aheadLength;
    if (!lastChunkRead) {
        // The buffers alternate: the first call hands out 0 and posts 1, the next hands out 1 and
        // posts 0, overwriting the buffer libarchive has finished with.
        ahead = current ^ 1;
        aheadPosted = true;
        stage.post([this] { aheadLength = decryptChunk(chunks[ahead]); });
    }
    return length;
}

qint64 IQBackupReader::decryptChunk(QByteArray& chunk)
{
    const qint64 wanted = qint64(header.chunkSize) + IQBackupHeader::tagSize;
    qint64 got = 0;
    // QFile::read may return fewer bytes than asked before the end, so reading goes on until the
    // chunk is full or read returns 0.
    while (got < wanted) {
        const qint64 piece = file->read(chunk.data() + got, wanted - got);
        if (piece < 0) {
            fileError = file->errorString();
            chunkStatus = Status::Unreadable;
            return -1;
        }
        if (piece == 0)
            break;
        got += piece;
    }
    // Only the last chunk is short; one without room for its tag was cut off.
    chunkStatus = Status::Damaged;
    // A counter at its maximum is refused, because wrapping would reuse chunk 0's nonce.
    if (got < IQBackupHeader::tagSize || counter == std::numeric_limits<quint32>::max())
        return -1;
    // A short read marks the last chunk. A file cut at a chunk boundary fails: its final full
    // chunk was authenticated as not last, and the next read returns 0 bytes, fewer than a tag.
    const bool last = got < wanted;
    const int length = int(got - IQBackupHeader::tagSize);
    const QByteArray nonce = header.nonce(counter);
    const QByteArray aad = headerBytes + char(last ? 1 : 0);
    auto* bytes = reinterpret_cast<unsigned char*>(chunk.data());
    int written = 0;
    int tail = 0;
    // The tag is the final 16 bytes read, the plaintext overwrites the ciphertext, and
    // DecryptFinal fails when the tag does not match.
    if (EVP_DecryptInit_ex(context, nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(chunkKey.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) != 1 ||
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, IQBackupHeader::tagSize,
                            bytes + length) != 1 ||
        EVP_DecryptUpdate(context, nullptr, &written,
                          reinterpret_cast<const unsigned char*>(aad.constData()),
                          aad.size()) != 1 ||
        EVP_DecryptUpdate(context, bytes, &written, bytes, length) != 1 ||
        EVP_DecryptFinal_ex(context, bytes + written, &tail) != 1)
        return -1;
    chunkStatus = Status::Ok;
    // The counter and the last flag advance only once the tag has held.
    ++counter;
    lastChunkRead = last;
    return length;
}

bool IQBackupReader::nextEntry(QString* name, qint64* size)
{
    if (state != Status::Ok || !archive || archiveEnded)
        return false;
    archive_entry* entry = nullptr;
    const int result = archive_read_next_header(archive, &entry);
    if (result == ARCHIVE_EOF) {
        archiveEnded = true;
        return false;
    }
    // Warnings included: this archive's writer gives none.
    if (result != ARCHIVE_OK || archive_entry_filetype(entry) != AE_IFREG ||
        !archive_entry_size_is_set(entry) || archive_entry_size(entry) < 0 ||
        !archive_entry_pathname(entry))
        return fail(state == Status::Ok ? Status::Damaged : state);
    // The raw path bytes go into the digest, and the name handed out is their UTF-8 decoding.
    const QByteArray path(archive_entry_pathname(entry));
    *name = QString::fromUtf8(path);
    *size = archive_entry_size(entry);
    entryOffset = 0;
    // Each entry adds its path, a NUL, its size in decimal and a newline: "manifest.json", NUL,
    // "312", newline.
    entries.addData(path + '\0' + QByteArray::number(*size) + '\n');
    ++count;
    return true;
}

bool IQBackupReader::readData(const char** data, qint64* length)
{
    if (state != Status::Ok || !archive)
        return false;
    const void* block = nullptr;
    size_t size = 0;
    la_int64_t offset = 0;
    const int result = archive_read_data_block(archive, &block, &size, &offset);
    // An entry's end counts as success, with length 0.
    if (result == ARCHIVE_EOF) {
        *data = nullptr;
        *length = 0;
        return true;
    }
    // A gap in the data (a sparse entry) is not something a writer of this format makes.
    if (result != ARCHIVE_OK || offset != entryOffset)
        return fail(state == Status::Ok ? Status::Damaged : state);
    entryOffset += qint64(size);
    *data = static_cast<const char*>(block);
    *length = qint64(size);
    return true;
}

bool IQBackupReader::skipData()
{
    const char* data = nullptr;
    qint64 length = 0;
    do {
        if (!readData(&data, &length))
            return false;
    } while (length > 0);
    return true;
}

bool IQBackupReader::finish()
{
    // This is only reached after nextEntry has seen ARCHIVE_EOF.
    if (state != Status::Ok || !archiveEnded)
        return false;
    // The chunks after the archive's end (its padding) must hold as well, the last one marked.
    while (aheadPosted || !lastChunkRead) {
        if (takeChunk() < 0)
            return false;
    }
    return true;
}

bool IQBackupReader::fail(Status status)
{
    // Only the first failure is kept; libarchive's message is logged when it has set an error
    // number.
    if (state == Status::Ok) {
        state = status;
        if (archive && archive_errno(archive) != 0)
            qDebug() << "backup archive:" << archive_error_string(archive);
    }
    return false;
}
