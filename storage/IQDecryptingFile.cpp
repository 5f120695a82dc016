#include "storage/IQDecryptingFile.h"

#include "security/IQCipher.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {
// Large enough that a decoder's reads rarely cross a piece and a thread per piece costs nothing
// against its decryption, small enough to stay in the cache.
constexpr qint64 pieceBytes = 512 * 1024;
constexpr int blockBytes = 16;
} // namespace

IQDecryptingFile::IQDecryptingFile(const QString& path, const QString& keyText, qint64 plainLength)
    : file(path), aheadFile(path), key(keyText), wantedLength(plainLength)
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
        (wantedLength >= 0 && stored != aesPaddedLength(wantedLength)) ||
        !aheadFile.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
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
    takeAhead();
    if (isOpen())
        QIODevice::close();
    file.close();
    aheadFile.close();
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
    // Read in order, the next piece is decrypting already; anything else is read here.
    const bool inOrder = start == 0 || start == current.start + pieceBytes;
    Piece next = takeAhead();
    // The buffers go round: the piece read before becomes the one decrypted next.
    QByteArray spare = std::move(current.bytes);
    if (next.start == start) {
        current = std::move(next);
    } else {
        current = readPiece(file, key, start, std::move(next.bytes));
    }
    if (current.start < 0) {
        setErrorString(QStringLiteral("cannot read or decrypt %1").arg(file.fileName()));
        return false;
    }
    const qint64 following = start + pieceBytes;
    if (inOrder && following < file.size()) {
        ahead =
            std::async(std::launch::async, [this, following, spare = std::move(spare)]() mutable {
                return readPiece(aheadFile, key, following, std::move(spare));
            });
    }
    return true;
}

IQDecryptingFile::Piece IQDecryptingFile::readPiece(QFile& source, const QString& keyText,
                                                    qint64 start, QByteArray buffer)
{
    Piece piece;
    const qint64 length = std::min(pieceBytes, source.size() - start);
    if (length <= 0)
        return piece;
    piece.bytes = std::move(buffer);
    piece.bytes.resize(int(blockBytes + length));
    char* bytes = piece.bytes.data();
    // The cipher block before the piece stands in for the IV; the first piece has the real one.
    const qint64 from = start == 0 ? start : start - blockBytes;
    char* into = start == 0 ? bytes + blockBytes : bytes;
    const qint64 wanted = start + length - from;
    if (!source.seek(from) || source.read(into, wanted) != wanted ||
        !aesDecryptBlocks(bytes + blockBytes, length, keyText, keyText,
                          start == 0 ? nullptr : bytes))
        return Piece();
    piece.start = start;
    piece.length = length;
    return piece;
}

IQDecryptingFile::Piece IQDecryptingFile::takeAhead()
{
    return ahead.valid() ? ahead.get() : Piece();
}
