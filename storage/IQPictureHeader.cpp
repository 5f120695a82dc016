#include "storage/IQPictureHeader.h"

#include <QIODevice>
#include <QList>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

// How far a header walk may read: the GIF extensions before the first frame and the Radiance
// header lines before the resolution are a few kilobytes in real pictures.
constexpr qint64 headerWindow = 1 << 20;

// Up to length bytes of the picture from offset on. The device is left where it was.
QByteArray bytesAt(QIODevice* device, qint64 start, qint64 offset, qint64 length)
{
    if (offset < 0 || length <= 0)
        return QByteArray();
    if (device->isSequential()) {
        if (device->pos() != start || offset + length > headerWindow)
            return QByteArray();
        return device->peek(offset + length).mid(int(offset));
    }
    const qint64 here = device->pos();
    QByteArray bytes;
    if (device->seek(start + offset))
        bytes = device->read(length);
    device->seek(here);
    return bytes;
}

bool has(const QByteArray& bytes, qint64 at, qint64 count)
{
    return at >= 0 && at + count <= bytes.size();
}

quint32 le16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

quint32 be16(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint16>(bytes.constData() + at);
}

quint32 be32(const QByteArray& bytes, int at)
{
    return qFromBigEndian<quint32>(bytes.constData() + at);
}

QSize claimed(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return QSize();
    constexpr qint64 most = std::numeric_limits<int>::max();
    return QSize(int(std::min(width, most)), int(std::min(height, most)));
}

QSize tgaSize(const QByteArray& head)
{
    if (!has(head, 0, 18))
        return QSize();
    return claimed(le16(head, 12), le16(head, 14));
}

QSize psdSize(const QByteArray& head)
{
    if (!head.startsWith("8BPS") || !has(head, 0, 22))
        return QSize();
    return claimed(be32(head, 18), be32(head, 14));
}

// A BITMAPINFOHEADER or one of its relatives, as in bitmaps and icons. A negative height means
// rows stored top-down.
QSize bitmapInfoSize(const QByteArray& info)
{
    if (!has(info, 0, 4))
        return QSize();
    const quint32 headerSize = le32(info, 0);
    if (headerSize == 12 && has(info, 0, 8))
        return claimed(le16(info, 4), le16(info, 6));
    // The header sizes that exist (OS/2's second header has any size from 16 to 64); anything
    // else is not a bitmap, however it begins.
    if (headerSize < 16 || (headerSize > 64 && headerSize != 108 && headerSize != 124) ||
        !has(info, 0, 12))
        return QSize();
    const qint64 width = qint32(le32(info, 4));
    const qint64 height = qint32(le32(info, 8));
    return claimed(std::abs(width), std::abs(height));
}

QSize bmpSize(const QByteArray& head)
{
    return bitmapInfoSize(head.startsWith("BM") ? head.mid(14) : head);
}

// The first directory entry, then what its image data claims: a PNG or a bitmap whose height
// counts the mask too (kept whole here, to err on the large side).
QSize iconSize(QIODevice* device, qint64 start, const QByteArray& head)
{
    if (!has(head, 0, 22) || le16(head, 4) == 0)
        return QSize();
    const QSize entry(quint8(head.at(6)) ? quint8(head.at(6)) : 256,
                      quint8(head.at(7)) ? quint8(head.at(7)) : 256);
    const QByteArray data = bytesAt(device, start, le32(head, 18), 24);
    QSize inside;
    if (data.startsWith("\x89PNG\r\n\x1a\n") && has(data, 0, 24))
        inside = claimed(be32(data, 16), be32(data, 20));
    else
        inside = bitmapInfoSize(data);
    return inside.isValid() ? inside.expandedTo(entry) : QSize();
}

QSize pcxSize(const QByteArray& head)
{
    if (!has(head, 0, 12) || head.at(0) != '\x0a')
        return QSize();
    return claimed(qint64(le16(head, 8)) - le16(head, 4) + 1,
                   qint64(le16(head, 10)) - le16(head, 6) + 1);
}

QSize sunRasterSize(const QByteArray& head)
{
    if (!has(head, 0, 12) || be32(head, 0) != 0x59a66a95)
        return QSize();
    return claimed(be32(head, 4), be32(head, 8));
}

QSize sgiSize(const QByteArray& head)
{
    if (!has(head, 0, 10) || be16(head, 0) != 474)
        return QSize();
    // A one-dimensional picture is one row, whatever its height field says.
    return claimed(be16(head, 6), be16(head, 4) > 1 ? be16(head, 8) : 1);
}

// Header lines, an empty line, then a resolution line such as "-Y 480 +X 640".
QSize radianceSize(const QByteArray& head)
{
    if (!head.startsWith("#?"))
        return QSize();
    const int blank = head.indexOf("\n\n");
    if (blank < 0)
        return QSize();
    const int end = head.indexOf('\n', blank + 2);
    const QList<QByteArray> words = head.mid(blank + 2, end < 0 ? -1 : end - blank - 2).split(' ');
    if (words.size() != 4 || words.at(0).size() != 2 || words.at(2).size() != 2)
        return QSize();
    bool firstOk = false;
    bool secondOk = false;
    const qint64 first = words.at(1).toLongLong(&firstOk);
    const qint64 second = words.at(3).toLongLong(&secondOk);
    if (!firstOk || !secondOk)
        return QSize();
    const bool rowsFirst = words.at(0).at(1) == 'Y';
    return rowsFirst ? claimed(second, first) : claimed(first, second);
}

// The logical screen, which the reader allocates, and the first frame's extent, which it
// allocates instead when the screen is empty. Extensions before the first frame are skipped.
QSize gifSize(const QByteArray& head)
{
    if (!(head.startsWith("GIF87a") || head.startsWith("GIF89a")) || !has(head, 0, 13))
        return QSize();
    const QSize screen = claimed(le16(head, 6), le16(head, 8));
    const quint8 flags = quint8(head.at(10));
    int at = 13 + ((flags & 0x80) ? 3 * (2 << (flags & 7)) : 0);
    while (has(head, at, 1)) {
        const char block = head.at(at);
        if (block == ',') {
            if (!has(head, at, 9))
                break;
            const QSize frame = claimed(qint64(le16(head, at + 1)) + le16(head, at + 5),
                                        qint64(le16(head, at + 3)) + le16(head, at + 7));
            return frame.isValid() ? frame.expandedTo(screen) : screen;
        }
        if (block != '!' || !has(head, at, 2))
            break;
        at += 2;
        while (has(head, at, 1) && head.at(at) != '\0')
            at += 1 + quint8(head.at(at));
        ++at;
    }
    return screen;
}

} // namespace

bool hasReadableHeader(const QByteArray& format)
{
    static const QList<QByteArray> formats = {"bmp", "bw",  "cur",  "dib", "gif", "hdr",
                                              "ico", "pcx", "pdd",  "psb", "psd", "psdt",
                                              "ras", "rgb", "rgba", "sgi", "tga"};
    return formats.contains(format);
}

QSize headerClaimedSize(const QByteArray& format, QIODevice* device, qint64 start)
{
    const bool walks = format == "gif" || format == "hdr";
    const QByteArray head = bytesAt(device, start, 0, walks ? headerWindow : 64);
    if (format == "tga")
        return tgaSize(head);
    if (format == "gif")
        return gifSize(head);
    if (format == "bmp" || format == "dib")
        return bmpSize(head);
    if (format == "ico" || format == "cur")
        return iconSize(device, start, head);
    if (format == "psd" || format == "psb" || format == "pdd" || format == "psdt")
        return psdSize(head);
    if (format == "pcx")
        return pcxSize(head);
    if (format == "ras")
        return sunRasterSize(head);
    if (format == "rgb" || format == "rgba" || format == "bw" || format == "sgi")
        return sgiSize(head);
    if (format == "hdr")
        return radianceSize(head);
    return QSize();
}
