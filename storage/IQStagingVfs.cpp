/*
 * Registers an SQLite VFS that wraps the system default, so files opened through it are stored
 * XOR-ed with an XChaCha20 keystream. install() registers it once per process with a fresh random
 * key and nonce, and uriOf() names it in an ATTACH URI. For each open, SQLite allocates a
 * StagedFile with the system VFS's own file object right behind it; every I/O method forwards to
 * that inner file. Only read and write alter bytes, through apply(), which picks the keystream
 * position from the byte offset alone. Because XOR undoes itself, the same call encrypts on write
 * and decrypts on read, and pages may be accessed in any order. Memory mapping is refused and the
 * method table stops at version 1, so every byte passes through stagedRead and stagedWrite.
 */
#include "storage/IQStagingVfs.h"

#include <sodium.h>
#include <sqlite3.h>

#include <QUrl>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

const char* const vfsName = "lcstaging";
// The stream counter counts 64-byte blocks, so byte offset n lies in block n / 64.
constexpr int blockBytes = 64; // XChaCha20's block

// Filled only by registerVfs and kept solely in memory, so a staged file cannot be read by another
// process.
unsigned char streamKey[crypto_stream_xchacha20_KEYBYTES];
unsigned char streamNonce[crypto_stream_xchacha20_NONCEBYTES];
sqlite3_vfs stagingVfs;
sqlite3_vfs* systemVfs = nullptr;
bool installed = false;

// A file opened through the VFS: the system VFS's file follows it in the same allocation.
struct StagedFile
{
    // base must come first: SQLite hands this pointer back as a sqlite3_file and it is cast back
    // to StagedFile.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<StagedFile*>(file)->real;
}

int stagedClose(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    return real->pMethods->xClose(real);
}

int stagedRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    sqlite3_file* real = realOf(file);
    const int result = real->pMethods->xRead(real, buffer, amount, offset);
    // On any other error the buffer is returned as is, without decryption.
    if (result != SQLITE_OK && result != SQLITE_IOERR_SHORT_READ)
        return result;
    // A short read is zero-filled beyond the file's end, and must stay so.
    qint64 readable = amount;
    if (result == SQLITE_IOERR_SHORT_READ) {
        sqlite3_int64 size = 0;
        if (real->pMethods->xFileSize(real, &size) != SQLITE_OK)
            return SQLITE_IOERR_READ;
        readable = std::clamp<qint64>(size - offset, 0, amount);
    }
    IQStagingVfs::apply(static_cast<char*>(buffer), readable, offset);
    return result;
}

int stagedWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    // SQLite's buffer is const and must stay plain, so the copy is the one that is encrypted; the
    // copy is wiped before it is freed.
    std::vector<char> sealed(static_cast<const char*>(buffer),
                             static_cast<const char*>(buffer) + amount);
    IQStagingVfs::apply(sealed.data(), amount, offset);
    sqlite3_file* real = realOf(file);
    const int result = real->pMethods->xWrite(real, sealed.data(), amount, offset);
    sodium_memzero(sealed.data(), sealed.size());
    return result;
}

int stagedTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    // Truncation needs no change, since each remaining byte's keystream depends only on its
    // offset.
    return realOf(file)->pMethods->xTruncate(realOf(file), size);
}

int stagedSync(sqlite3_file* file, int flags)
{
    return realOf(file)->pMethods->xSync(realOf(file), flags);
}

int stagedFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}

int stagedLock(sqlite3_file* file, int level)
{
    return realOf(file)->pMethods->xLock(realOf(file), level);
}

int stagedUnlock(sqlite3_file* file, int level)
{
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}

int stagedCheckReservedLock(sqlite3_file* file, int* reserved)
{
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), reserved);
}

int stagedFileControl(sqlite3_file* file, int op, void* argument)
{
    // No memory map: pages are read through stagedRead only.
    if (op == SQLITE_FCNTL_MMAP_SIZE)
        return SQLITE_NOTFOUND;
    // Every other control is the real file's own.
    return realOf(file)->pMethods->xFileControl(realOf(file), op, argument);
}

int stagedSectorSize(sqlite3_file* file)
{
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}

int stagedDeviceCharacteristics(sqlite3_file* file)
{
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}

// Version 1: no shared memory (no WAL) and no memory-mapped pages, which would pass the stream by.
const sqlite3_io_methods stagedMethods = {
    1,
    stagedClose,
    stagedRead,
    stagedWrite,
    stagedTruncate,
    stagedSync,
    stagedFileSize,
    stagedLock,
    stagedUnlock,
    stagedCheckReservedLock,
    stagedFileControl,
    stagedSectorSize,
    stagedDeviceCharacteristics,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

int stagedOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* staged = reinterpret_cast<StagedFile*>(file);
    // pMethods stays null until the inner open succeeds, so SQLite will not call stagedClose on a
    // half-opened file; a failed inner file is closed here if its own open set methods.
    staged->base.pMethods = nullptr;
    // The inner file sits just past the StagedFile, in the extra room that szOsFile reserves.
    staged->real = reinterpret_cast<sqlite3_file*>(staged + 1);
    const int result = systemVfs->xOpen(systemVfs, name, staged->real, flags, outFlags);
    if (result == SQLITE_OK)
        staged->base.pMethods = &stagedMethods;
    else if (staged->real->pMethods)
        staged->real->pMethods->xClose(staged->real);
    return result;
}

void registerVfs()
{
    // libsodium must be ready before randombytes_buf; on failure installed stays false.
    if (sodium_init() < 0)
        return;
    systemVfs = sqlite3_vfs_find(nullptr);
    if (!systemVfs)
        return;
    randombytes_buf(streamKey, sizeof streamKey);
    randombytes_buf(streamNonce, sizeof streamNonce);
    // Everything but opening files is the system VFS's own (names, access, time, randomness).
    stagingVfs = *systemVfs;
    stagingVfs.zName = vfsName;
    // Room for the wrapper and the inner file in one allocation.
    stagingVfs.szOsFile = int(sizeof(StagedFile)) + systemVfs->szOsFile;
    stagingVfs.pNext = nullptr;
    stagingVfs.xOpen = stagedOpen;
    // Not made the default, so only connections that name it in their URI use it.
    installed = sqlite3_vfs_register(&stagingVfs, 0) == SQLITE_OK;
}

} // namespace

bool IQStagingVfs::install()
{
    static std::once_flag once;
    // Concurrent first callers wait for the single registration; a failed registration is not
    // retried, and install() keeps returning false.
    std::call_once(once, registerVfs);
    return installed;
}

QString IQStagingVfs::uriOf(const QString& path)
{
    // The path is percent-encoded apart from '/', so a '?', '#' or '%' in it cannot end the file
    // part early. For example, "/tmp/a b.db" becomes "file:/tmp/a%20b.db?vfs=lcstaging".
    return QStringLiteral("file:") + QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) +
           QStringLiteral("?vfs=") + QLatin1String(vfsName);
}

void IQStagingVfs::apply(char* data, qint64 length, qint64 offset)
{
    auto* bytes = reinterpret_cast<unsigned char*>(data);
    quint64 block = quint64(offset / blockBytes);
    const int skip = int(offset % blockBytes);
    // Example: offset 100, length 200 gives block 1, skip 36. The first 28 bytes use keystream
    // bytes 36 to 63 of block 1, and the other 172 start at block 2.
    if (skip != 0 && length > 0) {
        // The start of a block: its keystream, of which the bytes from skip on are used.
        unsigned char stream[blockBytes] = {};
        // XOR-ing zeros yields the raw keystream of this block.
        crypto_stream_xchacha20_xor_ic(stream, stream, blockBytes, streamNonce, block, streamKey);
        const qint64 take = std::min<qint64>(length, blockBytes - skip);
        for (qint64 i = 0; i < take; ++i)
            bytes[i] ^= stream[skip + i];
        sodium_memzero(stream, sizeof stream);
        bytes += take;
        length -= take;
        ++block;
    }
    // The rest now starts on a block boundary, so one call with the block counter as its initial
    // counter covers it.
    if (length > 0)
        crypto_stream_xchacha20_xor_ic(bytes, bytes, quint64(length), streamNonce, block,
                                       streamKey);
}
