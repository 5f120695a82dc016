#pragma once

// Fixtures the storage tests make for themselves: pictures drawn in memory, JPEGs with an EXIF
// orientation inserted by hand or tags written by exiftool, PNG headers that claim huge sizes,
// and an independent decryption of vault files straight through libcrypto.

#include <openssl/evp.h>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <cstdlib>

namespace fixtures {

inline QByteArray encode(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

// A picture of size whose top half is red and bottom half blue.
inline QImage twoToneImage(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(0, 0, size.width(), size.height() / 2, Qt::red);
    painter.fillRect(0, size.height() / 2, size.width(), size.height() - size.height() / 2,
                     Qt::blue);
    return image;
}

// jpeg with an APP1 Exif segment holding only Orientation, inserted right after SOI.
inline QByteArray withExifOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0\x2a\0\0\0\x08", 8);       // big-endian TIFF header, IFD at 8
    exif += QByteArray("\0\x01", 2);                   // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // Orientation, SHORT, count 1
    exif += char(orientation >> 8);
    exif += char(orientation & 0xff);
    exif += QByteArray("\0\0", 2);     // value padding
    exif += QByteArray("\0\0\0\0", 4); // no next IFD
    QByteArray segment("\xff\xe1", 2);
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xff);
    segment += exif;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// Whether exiftool, which writes the tags of the EXIF fixtures, is installed.
inline bool hasExiftool()
{
    return !QStandardPaths::findExecutable(QStringLiteral("exiftool")).isEmpty();
}

// Writes tags ("-Make=Canon", "-n" and so on) into the picture at path, a copy the test made.
inline bool writeTags(const QString& path, const QStringList& tags)
{
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"),
                   QStringList{QStringLiteral("-q"), QStringLiteral("-overwrite_original")} + tags +
                       QStringList{path});
    return exiftool.waitForFinished(60000) && exiftool.exitStatus() == QProcess::NormalExit &&
           exiftool.exitCode() == 0;
}

// A JPEG APP1 segment carrying exif (from its TIFF header on), inserted right after SOI.
inline QByteArray withExifBlock(const QByteArray& jpeg, const QByteArray& tiff)
{
    const QByteArray exif = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xff);
    return jpeg.left(2) + segment + exif + jpeg.mid(2);
}

inline quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (unsigned char byte : data) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray length(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), length.data());
    const QByteArray body = QByteArray(type, 4) + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(crc32(body), crc.data());
    return length + body + crc;
}

// A valid 1-bit greyscale PNG of width x height, all black: tiny on disk, and really decodable,
// so only a size limit keeps a reader from decoding it.
inline QByteArray blackPng(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(width, header.data());
    qToBigEndian<quint32>(height, header.data() + 4);
    header[8] = 1; // bit depth; colour type 0 (grey), no interlace
    const int rowBytes = 1 + int((width + 7) / 8);
    const QByteArray raw(rowBytes * int(height), '\0');
    // qCompress puts a 4-byte length before the zlib stream that PNG wants.
    const QByteArray zlib = qCompress(raw, 9).mid(4);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", zlib) +
           pngChunk("IEND", QByteArray());
}

// The start of a baseline JPEG whose frame header claims width x height.
inline QByteArray jpegHeaderClaiming(quint16 width, quint16 height)
{
    QByteArray bytes("\xff\xd8", 2);
    QByteArray quant("\xff\xdb\x00\x43\x00", 5);
    quant += QByteArray(64, '\x01');
    bytes += quant;
    QByteArray frame("\xff\xc0\x00\x0b\x08", 5);
    frame += char(height >> 8);
    frame += char(height & 0xff);
    frame += char(width >> 8);
    frame += char(width & 0xff);
    frame += QByteArray("\x01\x01\x11\x00", 4);
    bytes += frame;
    // A Huffman table, a scan header and a few bytes of scan data, then nothing.
    QByteArray huffman("\xff\xc4\x00\x14\x00", 5);
    huffman += QByteArray("\x01", 1) + QByteArray(15, '\0') + QByteArray("\x00", 1);
    bytes += huffman;
    bytes += QByteArray("\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00", 10);
    bytes += QByteArray(64, '\0');
    return bytes;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What `openssl enc -d -aes-128-cbc -nopad` with the vault key as key and IV gives.
inline QByteArray opensslDecrypt(const QByteArray& cipher)
{
    static const unsigned char key[] = "5D0E7A31C94BF268";
    QByteArray plain(cipher.size() + 16, '\0');
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    int written = 0;
    int final = 0;
    EVP_DecryptInit_ex(context, EVP_aes_128_cbc(), nullptr, key, key);
    EVP_CIPHER_CTX_set_padding(context, 0);
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    EVP_DecryptUpdate(context, out, &written,
                      reinterpret_cast<const unsigned char*>(cipher.constData()), cipher.size());
    EVP_DecryptFinal_ex(context, out + written, &final);
    EVP_CIPHER_CTX_free(context);
    plain.resize(written + final);
    return plain;
}

inline QString dataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Every file under the vault, relative to it.
inline QStringList vaultFiles()
{
    QStringList found;
    const QDir vault(dataDirectory() + QStringLiteral("/vault"));
    for (const QString& sub : vault.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString& name : QDir(vault.filePath(sub)).entryList(QDir::Files | QDir::Hidden))
            found << sub + QLatin1Char('/') + name;
    }
    return found;
}

// Mean absolute difference per channel, 0..255.
inline double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            const QRgb p = x.pixel(column, row);
            const QRgb q = y.pixel(column, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q));
        }
    }
    return sum / (3.0 * x.width() * x.height());
}

// Bytes 0..n-1 with a pattern that never repeats within a block, so a shifted or cut copy shows.
inline QByteArray patternBytes(int n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i)
        bytes[i] = char((i * 131 + 7) & 0xff);
    return bytes;
}

} // namespace fixtures
