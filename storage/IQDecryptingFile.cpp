#include "storage/IQDecryptingFile.h"

#include "security/IQCipher.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {
// Large enough that a decoder's reads rarely cross a piece, small enough to stay in the cache.
// Decrypting one takes a fraction of a millisecond: a thread decrypting ahead was tried, and
// under load the reader waited longer for it to get a core than it would have taken itself.
constexpr qint64 pieceBytes = 256 * 1024;
constexpr int blockBytes = 16;
} // namespace

IQDecryptingFile::IQDecryptingFile(const QString& path, const QString& keyText, qint64 plainLength)
    : file(path), key(keyText), wantedLength(plainLength)
{
}

IQDecryptingFile::~IQDecryptingFile()
{
    close();
}

bool IQDecryptingFile::open(OpenMode mode)
{
    if (isOpen() || (mode & ~Unbuffered) != ReadOnly)
        return false;
    if (!QFileInfo(file.fileName()).isFile() ||
        !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    const qint64 stored = file.size();
    // Whole blocks, with no more padding than the plain length needs.
    if (stored % blockBytes != 0 ||
        (wantedLength >= 0 && stored != aesPaddedLength(wantedLength))) {
        file.close();
        return false;
    }
    plainLength = wantedLength >= 0 ? wantedLength : stored;
    current = Piece();
    // Reads come straight from the decrypted piece: QIODevice's own buffer would copy them twice.
    return QIODevice::open(ReadOnly | Unbuffered);
}

void IQDecryptingFile::close()
{
    if (isOpen())
        QIODevice::close();
    file.close();
    current = Piece();
}

qint64 IQDecryptingFile::size() const
{
    return isOpen() ? plainLength : 0;
}

qint64 IQDecryptingFile::readData(char* data, qint64 maxSize)
{
    qint64 done = 0;
    while (done < maxSize) {
        const qint64 at = pos() + done;
        if (at >= plainLength)
            break;
        if (at < current.start || at >= current.start + current.length) {
            if (!fill(at))
                return done > 0 ? done : -1;
        }
        const qint64 offset = at - current.start;
        const qint64 count = std::min({maxSize - done, current.length - offset, plainLength - at});
        std::memcpy(data + done, current.bytes.constData() + blockBytes + offset, size_t(count));
        done += count;
    }
    return done;
}

qint64 IQDecryptingFile::writeData(const char* data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

bool IQDecryptingFile::fill(qint64 at)
{
    const qint64 start = at / pieceBytes * pieceBytes;
    const qint64 length = std::min(pieceBytes, file.size() - start);
    current.start = -1;
    if (current.bytes.size() < blockBytes + length)
        current.bytes.resize(int(blockBytes + length));
    char* bytes = current.bytes.data();
    // The cipher block before the piece stands in for the IV; the first piece has the real one.
    const qint64 from = start == 0 ? start : start - blockBytes;
    char* into = start == 0 ? bytes + blockBytes : bytes;
    const qint64 wanted = start + length - from;
    if (length <= 0 || !file.seek(from) || file.read(into, wanted) != wanted ||
        !aesDecryptBlocks(bytes + blockBytes, length, key, key, start == 0 ? nullptr : bytes)) {
        setErrorString(QStringLiteral("cannot read or decrypt %1").arg(file.fileName()));
        return false;
    }
    current.start = start;
    current.length = length;
    return true;
}
