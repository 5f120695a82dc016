#pragma once

// Pictures built byte by byte: headers a few dozen bytes long that claim huge sizes, and small
// legitimate pictures in formats Qt cannot write. Shared by the decoding tests and the benchmark.

#include "VaultFixtures.h"

#include <QByteArray>
#include <QList>
#include <QtEndian>

namespace crafted {

inline QByteArray le16(quint16 value)
{
    return QByteArray(1, char(value & 0xff)) + char(value >> 8);
}

inline QByteArray le32(quint32 value)
{
    return le16(quint16(value & 0xffff)) + le16(quint16(value >> 16));
}

inline QByteArray be16(quint16 value)
{
    return QByteArray(1, char(value >> 8)) + char(value & 0xff);
}

inline QByteArray be32(quint32 value)
{
    return be16(quint16(value >> 16)) + be16(quint16(value & 0xffff));
}

// Truevision TGA: 32-bit true colour, uncompressed (type 2) or run-length (type 10), top-left
// origin. pixels are the bytes after the header, as many as given.
inline QByteArray tga(quint16 width, quint16 height, quint8 type, const QByteArray& pixels)
{
    QByteArray bytes(3, '\0');
    bytes[2] = char(type);
    bytes += QByteArray(9, '\0'); // colour map and origin
    bytes += le16(width) + le16(height);
    bytes += char(32);
    bytes += char(0x28);
    return bytes + pixels;
}

// A legitimate uncompressed TGA, red above and blue below.
inline QByteArray twoToneTga(quint16 width, quint16 height)
{
    QByteArray pixels;
    for (int row = 0; row < height; ++row) {
        const QByteArray bgra =
            row < height / 2 ? QByteArray("\0\0\xff\xff", 4) : QByteArray("\xff\0\0\xff", 4);
        pixels += bgra.repeated(width);
    }
    return tga(width, height, 2, pixels);
}

// GIF colour indexes packed as LZW codes of minimum size 2 (four colours). A clear code after
// every two pixels keeps the codes 3 bits wide, so no table logic is needed.
inline QByteArray gifLzw(const QList<int>& indexes)
{
    QList<int> codes{4};
    for (int i = 0; i < indexes.size(); ++i) {
        if (i > 0 && i % 2 == 0)
            codes << 4;
        codes << indexes.at(i);
    }
    codes << 5;
    QByteArray packed;
    quint32 buffer = 0;
    int bits = 0;
    for (int code : codes) {
        buffer |= quint32(code) << bits;
        bits += 3;
        while (bits >= 8) {
            packed += char(buffer & 0xff);
            buffer >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        packed += char(buffer & 0xff);
    QByteArray blocks(1, char(2));
    for (int at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        blocks += char(block.size());
        blocks += block;
    }
    return blocks + char(0);
}

struct GifFrame
{
    quint16 width;
    quint16 height;
    QList<int> indexes; // may be fewer than width x height
};

// A GIF89a with a four-colour global table (black, red, blue, white), a logical screen of
// screenWidth x screenHeight and the given frames at the origin.
inline QByteArray gif(quint16 screenWidth, quint16 screenHeight, const QList<GifFrame>& frames)
{
    QByteArray bytes("GIF89a");
    bytes += le16(screenWidth) + le16(screenHeight);
    bytes += char(0x81); // global table of 4 colours
    bytes += QByteArray(2, '\0');
    bytes += QByteArray("\0\0\0\xff\0\0\0\0\xff\xff\xff\xff", 12);
    for (const GifFrame& frame : frames) {
        bytes += ',';
        bytes += le32(0) + le16(frame.width) + le16(frame.height);
        bytes += char(0);
        bytes += gifLzw(frame.indexes);
    }
    return bytes + ';';
}

inline QList<int> twoToneIndexes(int width, int height)
{
    QList<int> indexes;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column)
            indexes << (row < height / 2 ? 1 : 2);
    }
    return indexes;
}

// A PNG whose header claims width x height, followed by a few bytes of image data.
inline QByteArray pngHeader(quint32 width, quint32 height)
{
    QByteArray header = be32(width) + be32(height);
    header += QByteArray("\x08\x06\0\0\0", 5); // 8-bit RGBA
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + fixtures::pngChunk("IHDR", header) +
           fixtures::pngChunk("IDAT", qCompress(QByteArray(64, '\0')).mid(4)) +
           fixtures::pngChunk("IEND", QByteArray());
}

// Photoshop, version 1 (PSD) or 2 (PSB), 8-bit RGB, raw planar channels.
inline QByteArray psd(quint16 version, quint32 width, quint32 height, const QByteArray& channels)
{
    QByteArray bytes("8BPS");
    bytes += be16(version) + QByteArray(6, '\0');
    bytes += be16(3) + be32(height) + be32(width) + be16(8) + be16(3);
    bytes += be32(0) + be32(0);                          // colour mode data, resources
    bytes += version == 1 ? be32(0) : be32(0) + be32(0); // layers and masks
    bytes += be16(0);                                    // raw
    return bytes + channels;
}

inline QByteArray twoTonePsd(quint16 width, quint16 height)
{
    QByteArray red;
    QByteArray blue;
    for (int row = 0; row < height; ++row) {
        red += QByteArray(width, row < height / 2 ? '\xff' : '\0');
        blue += QByteArray(width, row < height / 2 ? '\0' : '\xff');
    }
    return psd(1, width, height, red + QByteArray(width * height, '\0') + blue);
}

// An SVG with the given size attributes that draws 64 x 32 units, red in the top half and blue
// below.
inline QByteArray svg(const QByteArray& attributes)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes +
           "><rect width=\"64\" height=\"16\" fill=\"red\"/>"
           "<rect y=\"16\" width=\"64\" height=\"16\" fill=\"blue\"/></svg>\n";
}

// Windows bitmap: a BITMAPINFOHEADER of width x height at 24 bits, then pixels as given.
inline QByteArray bmpInfoHeader(qint32 width, qint32 height, quint16 bits)
{
    return le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(bits) +
           le32(0) + le32(0) + le32(2835) + le32(2835) + le32(0) + le32(0);
}

inline QByteArray bmp(qint32 width, qint32 height, const QByteArray& pixels)
{
    return "BM" + le32(quint32(54 + pixels.size())) + le32(0) + le32(54) +
           bmpInfoHeader(width, height, 24) + pixels;
}

// A legitimate 24-bit bitmap, red above and blue below, stored bottom-up or top-down.
inline QByteArray twoToneBmp(qint32 width, qint32 height, bool topDown)
{
    const int stride = (width * 3 + 3) / 4 * 4;
    QByteArray pixels;
    for (int stored = 0; stored < height; ++stored) {
        const int row = topDown ? stored : height - 1 - stored;
        QByteArray line = QByteArray(row < height / 2 ? "\0\0\xff" : "\xff\0\0", 3).repeated(width);
        line += QByteArray(stride - line.size(), '\0');
        pixels += line;
    }
    return bmp(width, topDown ? -height : height, pixels);
}

// A complete, valid greyscale baseline JPEG of width x height, all black: every 8 x 8 block is
// two bits (a DC difference of 0 and an end of block, each a one-bit Huffman code), so a
// 240-megapixel picture takes under a megabyte and really decodes.
inline QByteArray blackJpeg(quint16 width, quint16 height)
{
    QByteArray bytes("\xff\xd8", 2);
    bytes += QByteArray("\xff\xdb\x00\x43\x00", 5) + QByteArray(64, '\x01');
    bytes += QByteArray("\xff\xc0\x00\x0b\x08", 5) + be16(height) + be16(width);
    bytes += QByteArray("\x01\x01\x11\x00", 4);
    const QByteArray oneCode = QByteArray(1, '\x01') + QByteArray(15, '\0') + QByteArray(1, '\0');
    bytes += QByteArray("\xff\xc4\x00\x14\x00", 5) + oneCode; // DC table 0
    bytes += QByteArray("\xff\xc4\x00\x14\x10", 5) + oneCode; // AC table 0
    bytes += QByteArray("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
    const qint64 bits = 2LL * ((width + 7) / 8) * ((height + 7) / 8);
    bytes += QByteArray(int(bits / 8), '\0');
    if (bits % 8)
        bytes += char(0xff >> (bits % 8)); // padded with one bits
    return bytes + QByteArray("\xff\xd9", 2);
}

struct IconEntry
{
    quint8 width; // 0 means 256
    quint8 height;
    QByteArray payload; // a PNG, or a BITMAPINFOHEADER and its pixels
};

// An icon file with the given directory entries, their payloads one after the other.
inline QByteArray ico(const QList<IconEntry>& entries)
{
    QByteArray directory = le16(0) + le16(1) + le16(quint16(entries.size()));
    QByteArray payloads;
    quint32 offset = quint32(6 + 16 * entries.size());
    for (const IconEntry& entry : entries) {
        directory += char(entry.width);
        directory += char(entry.height);
        directory += QByteArray(2, '\0');
        directory += le16(1) + le16(32) + le32(quint32(entry.payload.size())) + le32(offset);
        offset += quint32(entry.payload.size());
        payloads += entry.payload;
    }
    return directory + payloads;
}

// Apple icon: one element of type (such as ic10, 1024 x 1024) holding payload.
inline QByteArray icns(const char* type, const QByteArray& payload)
{
    const QByteArray element = QByteArray(type, 4) + be32(quint32(8 + payload.size())) + payload;
    return "icns" + be32(quint32(8 + element.size())) + element;
}

// Headers of other formats that claim width x height, with a few bytes after them.
inline QByteArray gimpXcf(quint32 width, quint32 height)
{
    return QByteArray("gimp xcf file\0", 14) + be32(width) + be32(height) + be32(0) +
           QByteArray(16, '\0');
}

inline QByteArray pcx(quint16 width, quint16 height)
{
    QByteArray bytes("\x0a\x05\x01\x08", 4);
    bytes += le16(0) + le16(0) + le16(quint16(width - 1)) + le16(quint16(height - 1));
    bytes += le16(72) + le16(72) + QByteArray(48, '\0');
    bytes += char(0);
    bytes += char(3);
    bytes += le16(width) + le16(1);
    bytes += QByteArray(128 - bytes.size(), '\0');
    return bytes + QByteArray(32, '\0');
}

// Sun raster, 24-bit, standard type: rows of blue, green, red, padded to 16 bits.
inline QByteArray sunRaster(quint32 width, quint32 height, const QByteArray& pixels)
{
    return be32(0x59a66a95) + be32(width) + be32(height) + be32(24) + be32(width * 3 * height) +
           be32(1) + be32(0) + be32(0) + pixels;
}

inline QByteArray twoToneSunRaster(quint16 width, quint16 height)
{
    QByteArray pixels;
    for (int row = 0; row < height; ++row) {
        pixels += QByteArray(row < height / 2 ? "\0\0\xff" : "\xff\0\0", 3).repeated(width);
        if (width % 2)
            pixels += '\0';
    }
    return sunRaster(width, height, pixels);
}

// SGI image, verbatim, three channels.
inline QByteArray sgi(quint16 width, quint16 height)
{
    QByteArray bytes = be16(474);
    bytes += char(0); // verbatim
    bytes += char(1);
    bytes += be16(3) + be16(width) + be16(height) + be16(3) + be32(0) + be32(255);
    bytes += QByteArray(512 - bytes.size(), '\0');
    return bytes + QByteArray(32, '\0');
}

inline QByteArray radianceHdr(quint32 width, quint32 height)
{
    return "#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y " + QByteArray::number(height) + " +X " +
           QByteArray::number(width) + '\n' + QByteArray(32, '\0');
}

inline QByteArray portablePixmap(quint32 width, quint32 height)
{
    return "P6\n" + QByteArray::number(width) + ' ' + QByteArray::number(height) + "\n255\n" +
           QByteArray(32, '\0');
}

// A multiple-image network graphic whose header claims width x height, then its end.
inline QByteArray mng(quint32 width, quint32 height)
{
    QByteArray header =
        be32(width) + be32(height) + be32(1) + be32(0) + be32(1) + be32(0) + be32(0x41);
    return QByteArray("\x8aMNG\r\n\x1a\n", 8) + fixtures::pngChunk("MHDR", header) +
           fixtures::pngChunk("MEND", QByteArray());
}

} // namespace crafted
