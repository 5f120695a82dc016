#include "storage/IQProtectedFile.h"

#include "storage/IQVaultJournal.h"

#include <sodium.h>

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace {

using Result = IQProtectedFile::Result;
using Kind = IQProtectedFile::Kind;
using Identity = IQProtectedFile::Identity;

const QByteArray magic("LCPROT");
constexpr char formatVersion = 1;
constexpr int prefixBytes = 8; // magic, version, kind
constexpr int streamHeaderBytes = crypto_secretstream_xchacha20poly1305_HEADERBYTES;
constexpr int headerBytes = prefixBytes + streamHeaderBytes;
constexpr qint64 chunkBytes = 64 * 1024;
constexpr qint64 overheadBytes = crypto_secretstream_xchacha20poly1305_ABYTES;
constexpr qint64 sealedChunkBytes = chunkBytes + overheadBytes;
// What one QByteArray can hold, less room for a chunk decrypted after the content.
constexpr qint64 maxInMemory = std::numeric_limits<int>::max() - chunkBytes;
// Memory taken on a file's size alone, before its chunks checked out: a size can be faked (a
// sparse file) and must not make us allocate gigabytes.
constexpr qint64 trustedBytes = 64 * 1024 * 1024;
static_assert(headerBytes == 32, "the header is 32 bytes");

using Sink = std::function<bool(const char*, qint64)>;

qint64 paddingBlock(Kind kind)
{
    return kind == Kind::Photo ? chunkBytes : 4 * 1024;
}

QByteArray prefixOf(Kind kind)
{
    return magic + formatVersion + char(kind);
}

// The first chunk's additional data, from what the caller expects rather than from the file, so
// the binding holds whatever the header says.
QByteArray associatedData(const Identity& identity)
{
    return prefixOf(identity.kind) + identity.name.toUtf8();
}

unsigned char* bytesOf(QByteArray& data)
{
    return reinterpret_cast<unsigned char*>(data.data());
}

// Pads the content in data[0, length) to the next multiple of block (ISO/IEC 7816-4: 0x80, then
// zeros) and gives the padded length. data holds room for it.
qint64 pad(char* data, qint64 length, qint64 block)
{
    const qint64 padded = (length / block + 1) * block;
    data[length] = '\x80';
    std::memset(data + length + 1, 0, size_t(padded - length - 1));
    return padded;
}

// The content's length in a padded final chunk of length bytes; -1 when the padding is wrong.
// The chunk was authenticated before: no constant-time care (as sodium_unpad takes, at a cost
// that showed in reading thumbnails) is needed.
qint64 unpaddedLength(const char* data, qint64 length, qint64 block)
{
    if (length < block || length % block != 0)
        return -1;
    qint64 end = length;
    while (end > length - block && data[end - 1] == 0)
        --end;
    return end > length - block && data[end - 1] == '\x80' ? end - 1 : -1;
}

// Reads until want bytes are in or the device has no more; -1 on a read error.
qint64 readFully(QIODevice& device, char* data, qint64 want)
{
    qint64 got = 0;
    while (got < want) {
        const qint64 chunk = device.read(data + got, want - got);
        if (chunk < 0)
            return -1;
        if (chunk == 0)
            break;
        got += chunk;
    }
    return got;
}

// The content sizes that bodyBytes of chunks can hold (least to most): false when no file of this
// kind has a body of that length.
bool contentBounds(qint64 bodyBytes, Kind kind, qint64& least, qint64& most)
{
    const qint64 block = paddingBlock(kind);
    if (bodyBytes < overheadBytes + block)
        return false;
    const qint64 chunks = (bodyBytes + sealedChunkBytes - 1) / sealedChunkBytes;
    const qint64 lastPlain = bodyBytes - (chunks - 1) * sealedChunkBytes - overheadBytes;
    if (lastPlain < block || lastPlain % block != 0)
        return false;
    most = (chunks - 1) * chunkBytes + lastPlain - 1;
    least = most + 1 - block;
    return true;
}

// Reads the 32-byte header into header and checks it against identity.
Result checkHeader(QIODevice& source, const Identity& identity, QByteArray& header)
{
    header.resize(headerBytes);
    const qint64 got = readFully(source, header.data(), headerBytes);
    if (got < 0)
        return Result::Unreadable;
    if (got != headerBytes || !header.startsWith(magic))
        return Result::Damaged;
    const char version = header.at(magic.size());
    if (version == 0)
        return Result::Damaged;
    if (version != formatVersion)
        return Result::Unsupported;
    return header.at(magic.size() + 1) == char(identity.kind) ? Result::Ok : Result::Damaged;
}

// Where checked chunks go: decrypted straight into memory, or handed to a sink.
struct Output
{
    QByteArray* memory = nullptr;
    // The padded length the file's size announces, when known: memory up to that (but at most
    // trustedBytes) is taken on the size's word; beyond, it grows with what checked out.
    qint64 announced = -1;
    Sink sink;
};

// Makes room in memory for a chunk's plaintext of up to length bytes after the given bytes; the
// place where it goes.
char* roomFor(Output& output, qint64 given, qint64 length)
{
    QByteArray& memory = *output.memory;
    const qint64 needed = given + std::max<qint64>(length, 0);
    if (memory.size() < needed) {
        qint64 grown = std::max(needed, 2 * qint64(memory.size()));
        if (output.announced >= needed)
            grown = std::min(grown, output.announced);
        memory.resize(int(grown));
    }
    return memory.data() + given;
}

// Decrypts chunk by chunk, handing on each checked chunk's content; headLength >= 0 stops once
// that much was handed on, without reading further.
Result pullChunks(crypto_secretstream_xchacha20poly1305_state& state, QIODevice& source,
                  const Identity& identity, qint64 maxBytes, qint64 headLength, qint64 bodyBytes,
                  Output& output)
{
    const QByteArray associated = associatedData(identity);
    const qint64 block = paddingBlock(identity.kind);
    // A small file (a thumbnail) needs no 64 KiB buffers.
    const qint64 bufferBytes =
        bodyBytes >= 0 ? std::min(bodyBytes, sealedChunkBytes) : sealedChunkBytes;
    QByteArray sealed(int(bufferBytes), Qt::Uninitialized);
    QByteArray plain;
    if (!output.memory)
        plain.resize(int(std::max<qint64>(bufferBytes - overheadBytes, 0)));
    qint64 given = 0;
    for (bool first = true;; first = false) {
        const qint64 got = readFully(source, sealed.data(), sealed.size());
        if (got < 0)
            return Result::Unreadable;
        char* target = output.memory ? roomFor(output, given, got - overheadBytes) : plain.data();
        // Chunks are read whole, so a stream that ends before its final chunk (between chunks or
        // inside one) fails here like a changed byte does.
        unsigned long long plainLength = 0;
        unsigned char tag = 0;
        if (crypto_secretstream_xchacha20poly1305_pull(
                &state, reinterpret_cast<unsigned char*>(target), &plainLength, &tag,
                reinterpret_cast<const unsigned char*>(sealed.constData()), quint64(got),
                first ? reinterpret_cast<const unsigned char*>(associated.constData()) : nullptr,
                first ? quint64(associated.size()) : 0) != 0)
            return Result::Damaged;
        qint64 length = qint64(plainLength);
        const bool last = tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL;
        if (last) {
            length = unpaddedLength(target, length, block);
            if (length < 0)
                return Result::Damaged;
        } else if (tag != crypto_secretstream_xchacha20poly1305_TAG_MESSAGE) {
            return Result::Damaged;
        }
        qint64 take = length;
        if (headLength >= 0)
            take = std::min(take, headLength - given);
        if (maxBytes >= 0 && given + take > maxBytes)
            return Result::TooLarge;
        if (!output.memory && take > 0 && !output.sink(target, take))
            return Result::Unwritable;
        given += take;
        const bool headDone = headLength >= 0 && given >= headLength;
        if (output.memory && (last || headDone))
            output.memory->resize(int(given));
        if (headDone)
            return Result::Ok;
        if (last) {
            char extra = 0;
            const qint64 more = readFully(source, &extra, 1);
            return more < 0 ? Result::Unreadable : more > 0 ? Result::Damaged : Result::Ok;
        }
    }
}

Result pull(QIODevice& source, const Identity& identity, const IQVaultKey& vaultKey,
            qint64 maxBytes, qint64 headLength, Output& output)
{
    QByteArray header;
    const Result checked = checkHeader(source, identity, header);
    if (checked != Result::Ok)
        return checked;
    qint64 bodyBytes = -1;
    if (!source.isSequential()) {
        bodyBytes = source.size() - source.pos();
        qint64 least = 0;
        qint64 most = 0;
        if (headLength < 0) {
            if (!contentBounds(bodyBytes, identity.kind, least, most))
                return Result::Damaged;
            if (maxBytes >= 0 && least > maxBytes)
                return Result::TooLarge;
            output.announced = most + 1;
        }
    }
    if (output.memory && output.announced > 0)
        output.memory->resize(int(std::min(output.announced, trustedBytes)));
    crypto_secretstream_xchacha20poly1305_state state;
    int started = -1;
    if (!vaultKey.use(IQVaultKey::Purpose::Files, [&](const unsigned char* key) {
            started = crypto_secretstream_xchacha20poly1305_init_pull(
                &state, reinterpret_cast<const unsigned char*>(header.constData()) + prefixBytes,
                key);
        }))
        return Result::Locked;
    const Result result =
        started == 0 ? pullChunks(state, source, identity, maxBytes, headLength, bodyBytes, output)
                     : Result::Damaged;
    sodium_memzero(&state, sizeof state);
    return result;
}

// The content of file, up to headLength bytes when that is >= 0.
Result readInto(QIODevice& file, const Identity& identity, const IQVaultKey& vaultKey,
                QByteArray& content, qint64 maxBytes, qint64 headLength)
{
    content.clear();
    const qint64 limit = maxBytes >= 0 ? std::min(maxBytes, maxInMemory) : maxInMemory;
    Output output;
    output.memory = &content;
    const Result result = pull(file, identity, vaultKey, limit,
                               headLength >= 0 ? std::min(headLength, limit) : -1, output);
    if (result != Result::Ok)
        content = QByteArray();
    return result;
}

Result readInto(const QString& path, const Identity& identity, const IQVaultKey& vaultKey,
                QByteArray& content, qint64 maxBytes, qint64 headLength)
{
    content.clear();
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Result::Unreadable;
    return readInto(file, identity, vaultKey, content, maxBytes, headLength);
}

} // namespace

IQProtectedFile::Identity IQProtectedFile::Identity::ofVaultPath(const QString& path)
{
    Identity identity;
    identity.kind = path.endsWith(QLatin1String(".TFT")) ? Kind::Thumbnail : Kind::Photo;
    identity.name = IQVaultJournal::nameOf(path);
    return identity;
}

IQProtectedFile::Result IQProtectedFile::write(const QString& path, const QByteArray& content,
                                               const Identity& identity, const IQVaultKey& vaultKey)
{
    QBuffer source;
    source.setData(content);
    source.open(QIODevice::ReadOnly);
    return write(path, source, identity, vaultKey);
}

IQProtectedFile::Result IQProtectedFile::write(const QString& path, QIODevice& source,
                                               const Identity& identity, const IQVaultKey& vaultKey,
                                               qint64* contentBytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result::Unwritable;
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        file.cancelWriting();
        return Result::Unwritable;
    }
    Result result = encrypt(source, file, identity, vaultKey, contentBytes);
    // Flushed here: QSaveFile::commit() does not notice when its own last flush fails.
    if (result == Result::Ok && !file.flush())
        result = Result::Unwritable;
    if (result != Result::Ok) {
        file.cancelWriting();
        return result;
    }
    return file.commit() ? Result::Ok : Result::Unwritable;
}

IQProtectedFile::Result IQProtectedFile::read(const QString& path, const Identity& identity,
                                              const IQVaultKey& vaultKey, QByteArray& content,
                                              qint64 maxBytes)
{
    return readInto(path, identity, vaultKey, content, maxBytes, -1);
}

IQProtectedFile::Result IQProtectedFile::read(QFileDevice& file, const Identity& identity,
                                              const IQVaultKey& vaultKey, QByteArray& content,
                                              qint64 maxBytes)
{
    if (!file.isOpen() || file.pos() != 0) {
        content.clear();
        return Result::Unreadable;
    }
    return readInto(file, identity, vaultKey, content, maxBytes, -1);
}

IQProtectedFile::Result IQProtectedFile::readHead(const QString& path, const Identity& identity,
                                                  const IQVaultKey& vaultKey, qint64 length,
                                                  QByteArray& head)
{
    return readInto(path, identity, vaultKey, head, -1, std::max<qint64>(length, 0));
}

IQProtectedFile::Result IQProtectedFile::encrypt(QIODevice& source, QIODevice& target,
                                                 const Identity& identity,
                                                 const IQVaultKey& vaultKey, qint64* contentBytes)
{
    Writer writer(target, identity);
    Result result = writer.start(vaultKey);
    QByteArray buffer(int(chunkBytes), Qt::Uninitialized);
    while (result == Result::Ok) {
        const qint64 got = source.read(buffer.data(), buffer.size());
        if (got < 0)
            result = Result::Unreadable;
        else if (got == 0)
            break;
        else
            result = writer.add(buffer.constData(), got);
    }
    if (result == Result::Ok)
        result = writer.finish();
    if (result == Result::Ok && contentBytes)
        *contentBytes = writer.contentBytes();
    return result;
}

IQProtectedFile::Result IQProtectedFile::decrypt(QIODevice& source, QIODevice& target,
                                                 const Identity& identity,
                                                 const IQVaultKey& vaultKey, qint64 maxBytes)
{
    Output output;
    output.sink = [&target](const char* data, qint64 length) {
        return target.write(data, length) == length;
    };
    return pull(source, identity, vaultKey, maxBytes, -1, output);
}

IQProtectedFile::Result
IQProtectedFile::decrypt(QIODevice& source, const std::function<bool(const char*, qint64)>& sink,
                         const Identity& identity, const IQVaultKey& vaultKey, qint64 maxBytes)
{
    Output output;
    output.sink = sink;
    return pull(source, identity, vaultKey, maxBytes, -1, output);
}

struct IQProtectedFile::Writer::State
{
    crypto_secretstream_xchacha20poly1305_state stream;
};

IQProtectedFile::Writer::Writer(QIODevice& target, const Identity& identity)
    : target(target), identity(identity), state(std::make_unique<State>())
{
}

IQProtectedFile::Writer::~Writer()
{
    sodium_memzero(&state->stream, sizeof state->stream);
    // The plaintext of the last chunk was the content's.
    sodium_memzero(plain.data(), size_t(plain.size()));
}

IQProtectedFile::Result IQProtectedFile::Writer::start(const IQVaultKey& vaultKey)
{
    QByteArray header = prefixOf(identity.kind);
    header.resize(headerBytes);
    if (!vaultKey.use(IQVaultKey::Purpose::Files, [&](const unsigned char* key) {
            crypto_secretstream_xchacha20poly1305_init_push(&state->stream,
                                                            bytesOf(header) + prefixBytes, key);
        }))
        return status = Result::Locked;
    plain.resize(int(chunkBytes));
    sealed.resize(int(sealedChunkBytes));
    status = target.write(header) == header.size() ? Result::Ok : Result::Unwritable;
    return status;
}

IQProtectedFile::Result IQProtectedFile::Writer::add(const char* data, qint64 length)
{
    while (status == Result::Ok && length > 0) {
        // A full chunk is sealed only once more content comes: the last one must hold the
        // padding, so content ending on a chunk's end is followed by a chunk of padding alone.
        if (filled == chunkBytes && seal(filled, false) != Result::Ok)
            break;
        const qint64 take = std::min(length, chunkBytes - filled);
        std::memcpy(plain.data() + filled, data, size_t(take));
        filled += take;
        total += take;
        data += take;
        length -= take;
    }
    return status;
}

IQProtectedFile::Result IQProtectedFile::Writer::finish()
{
    if (status == Result::Ok && filled == chunkBytes)
        seal(filled, false);
    if (status == Result::Ok)
        seal(pad(plain.data(), filled, paddingBlock(identity.kind)), true);
    return status;
}

IQProtectedFile::Result IQProtectedFile::Writer::seal(qint64 length, bool last)
{
    const QByteArray associated = first ? associatedData(identity) : QByteArray();
    unsigned long long sealedLength = 0;
    crypto_secretstream_xchacha20poly1305_push(
        &state->stream, bytesOf(sealed), &sealedLength, bytesOf(plain), quint64(length),
        first ? reinterpret_cast<const unsigned char*>(associated.constData()) : nullptr,
        first ? quint64(associated.size()) : 0,
        last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
             : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
    first = false;
    filled = 0;
    if (target.write(sealed.constData(), qint64(sealedLength)) != qint64(sealedLength))
        status = Result::Unwritable;
    return status;
}

IQProtectedFile::Format IQProtectedFile::formatOf(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return Format::Unreadable;
    const QByteArray leading = file.read(magic.size());
    if (file.error() != QFileDevice::NoError)
        return Format::Unreadable;
    return formatOf(leading);
}

IQProtectedFile::Format IQProtectedFile::formatOf(const QByteArray& leadingBytes)
{
    // The constant-key format's first bytes are AES output: one in 2^48 starts with the magic.
    return leadingBytes.startsWith(magic) ? Format::Protected : Format::ConstantKey;
}

qint64 IQProtectedFile::storedSize(qint64 contentBytes, Kind kind)
{
    const qint64 block = paddingBlock(kind);
    const qint64 fullChunks = contentBytes / chunkBytes;
    const qint64 lastPlain = (contentBytes % chunkBytes + 1 + block - 1) / block * block;
    return headerBytes + fullChunks * sealedChunkBytes + lastPlain + overheadBytes;
}
