/*
 * Turns a sequence of named entries into one encrypted backup file. addEntry and addData feed a
 * libarchive pax writer, whose callback copies the bytes into one of two chunk buffers. Each full
 * buffer goes to a background stage that seals it with AES-256-GCM under a password-derived key
 * and writes it after the plain header. The buffers alternate, so one fills while the other is
 * sealed, and each hand-over first waits for the previous seal. Calls run open, then
 * addEntry/addData pairs, then finish, while failed and sealFailed latch the first error.
 */
#include "storage/IQBackupWriter.h"

#include <archive.h>
#include <archive_entry.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <QDateTime>
#include <QDebug>
#include <QFile>

#include <limits>

IQBackupWriter::IQBackupWriter() = default;

IQBackupWriter::~IQBackupWriter()
{
    // Waits for any seal still running, because that seal uses the context and a buffer that are
    // freed and cleansed below.
    stage.wait();
    if (archive)
        archive_write_free(archive);
    EVP_CIPHER_CTX_free(context);
    // The plaintext chunks held the backup's content, and a protected vault's key.
    for (QByteArray& chunk : chunks)
        OPENSSL_cleanse(chunk.data(), size_t(chunk.size()));
}

bool IQBackupWriter::open(QFile* target, const QString& password)
{
    file = target;
    header = IQBackupHeader::fresh();
    if (header.salt.isEmpty() || header.noncePrefix.isEmpty())
        return fail();
    chunkKey = header.deriveKey(password, true);
    if (chunkKey.isEmpty())
        return fail();
    headerBytes = header.bytes();
    context = EVP_CIPHER_CTX_new();
    if (!context || EVP_EncryptInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1)
        return fail();
    for (QByteArray& chunk : chunks)
        chunk = QByteArray(int(header.chunkSize) + IQBackupHeader::tagSize, Qt::Uninitialized);
    // The header goes out in plain before any chunk, and its bytes are also authenticated with
    // every chunk.
    if (!writeAll(headerBytes.constData(), headerBytes.size()))
        return fail();

    archive = archive_write_new();
    // Plain pax, unblocked: libarchive hands every byte straight to the callback, which cuts
    // the stream into chunks itself.
    if (!archive || archive_write_set_format_pax_restricted(archive) != ARCHIVE_OK ||
        archive_write_add_filter_none(archive) != ARCHIVE_OK ||
        archive_write_set_bytes_per_block(archive, 0) != ARCHIVE_OK ||
        archive_write_open(archive, this, nullptr, &IQBackupWriter::writeCallback, nullptr) !=
            ARCHIVE_OK)
        return fail();
    return true;
}

ssize_t IQBackupWriter::writeCallback(struct archive* archive, void* client, const void* buffer,
                                      size_t length)
{
    auto* writer = static_cast<IQBackupWriter*>(client);
    // Returning -1 with an error set makes the libarchive call that triggered the write fail, and
    // addData or addEntry then report it.
    if (!writer->append(static_cast<const char*>(buffer), qint64(length))) {
        archive_set_error(archive, EIO, "backup chunk not written");
        return -1;
    }
    return ssize_t(length);
}

bool IQBackupWriter::addEntry(const QString& name, qint64 size)
{
    if (failed || !archive || size < 0)
        return false;
    archive_entry* entry = archive_entry_new();
    if (!entry)
        return fail();
    const QByteArray path = name.toUtf8();
    archive_entry_set_pathname(entry, path.constData());
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0600);
    archive_entry_set_size(entry, size);
    archive_entry_set_mtime(entry, QDateTime::currentSecsSinceEpoch(), 0);
    const int written = archive_write_header(archive, entry);
    archive_entry_free(entry);
    if (written != ARCHIVE_OK)
        return fail();
    entries.addData(path + '\0' + QByteArray::number(size) + '\n');
    ++count;
    return true;
}

bool IQBackupWriter::addData(const char* data, qint64 length)
{
    while (!failed && length > 0) {
        // archive_write_data may write less than asked, so the loop advances by what it reports.
        // Each piece is capped at the int range.
        const size_t piece = size_t(std::min<qint64>(length, std::numeric_limits<int>::max()));
        const la_ssize_t written = archive_write_data(archive, data, piece);
        if (written <= 0)
            return fail();
        data += written;
        length -= written;
    }
    return !failed;
}

bool IQBackupWriter::finish()
{
    if (failed || !archive)
        return false;
    // Writes the archive's end blocks through the callback.
    if (archive_write_close(archive) != ARCHIVE_OK)
        return fail();
    // Full chunks were handed over as they filled, so this one is short: the last.
    if (!handOver(true))
        return false;
    stage.wait();
    return sealFailed ? fail() : true;
}

bool IQBackupWriter::append(const char* data, qint64 length)
{
    while (!failed && length > 0) {
        // Example: with a chunkSize of 65536 and 65000 bytes already filled, a 1000-byte write
        // copies 536 bytes, hands the chunk over, then puts the remaining 464 bytes into the other
        // buffer.
        const qint64 piece = std::min<qint64>(length, header.chunkSize - filled);
        std::copy_n(data, piece, chunks[current].data() + filled);
        filled += piece;
        data += piece;
        length -= piece;
        if (filled == header.chunkSize && !handOver(false))
            return false;
    }
    return !failed;
}

bool IQBackupWriter::handOver(bool last)
{
    // Waiting here keeps the buffer about to be refilled from still being sealed, and it surfaces
    // a seal error before more data is accepted.
    stage.wait();
    if (failed || sealFailed)
        return fail();
    QByteArray* buffer = &chunks[current];
    const qint64 length = filled;
    // Sealed on the stage, while current flips to the other buffer so that appending can continue.
    stage.post([this, buffer, length, last] {
        if (!seal(*buffer, length, last))
            sealFailed = true;
    });
    current ^= 1;
    filled = 0;
    return true;
}

bool IQBackupWriter::seal(QByteArray& buffer, qint64 length, bool last)
{
    // A counter that has reached its maximum would wrap and repeat a nonce, so sealing stops
    // there.
    if (counter == std::numeric_limits<quint32>::max())
        return false;
    const QByteArray nonce = header.nonce(counter);
    // The tag covers the header bytes and a flag saying whether this chunk is the last.
    const QByteArray aad = headerBytes + char(last ? 1 : 0);
    auto* bytes = reinterpret_cast<unsigned char*>(buffer.data());
    // GCM adds no padding, so the data is encrypted in place to length bytes and the tag fills the
    // room reserved after it.
    int written = 0;
    int tail = 0;
    if (EVP_EncryptInit_ex(context, nullptr, nullptr,
                           reinterpret_cast<const unsigned char*>(chunkKey.constData()),
                           reinterpret_cast<const unsigned char*>(nonce.constData())) != 1 ||
        EVP_EncryptUpdate(context, nullptr, &written,
                          reinterpret_cast<const unsigned char*>(aad.constData()),
                          aad.size()) != 1 ||
        EVP_EncryptUpdate(context, bytes, &written, bytes, int(length)) != 1 ||
        EVP_EncryptFinal_ex(context, bytes + written, &tail) != 1 ||
        EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, IQBackupHeader::tagSize,
                            bytes + length) != 1)
        return false;
    if (!writeAll(buffer.constData(), length + IQBackupHeader::tagSize))
        return false;
    // Advanced only after a chunk is written, so nonces follow the order of the chunks in the
    // file.
    ++counter;
    return true;
}

bool IQBackupWriter::writeAll(const char* data, qint64 length)
{
    // A write cut short by a full disk sets no error; the next one says why.
    while (length > 0) {
        const qint64 written = file->write(data, length);
        if (written <= 0) {
            writeFailed = true;
            fileError = file->errorString();
            return false;
        }
        data += written;
        length -= written;
    }
    return true;
}

bool IQBackupWriter::fail()
{
    // Logs libarchive's own error once. Failed file writes are skipped, because fileError already
    // keeps their reason.
    if (!failed && archive && archive_errno(archive) != 0 && !writeFailed)
        qDebug() << "backup archive:" << archive_error_string(archive);
    failed = true;
    return false;
}
