#include "storage/IQImageDecoding.h"

#include "storage/IQDecodeGate.h"
#include "storage/IQPictureHeader.h"

#include <QBuffer>
#include <QImageReader>

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE

#include <jpeglib.h>

namespace {

// libjpeg reports errors by calling error_exit, which must not return; it jumps back into the
// function that started the step. No C++ object lives in the frames it jumps over.
struct JpegErrors
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    int warnings;
};

void jpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}

void jpegMessage(j_common_ptr info, int level)
{
    if (level < 0)
        ++reinterpret_cast<JpegErrors*>(info->err)->warnings;
}

bool readJpegHeader(jpeg_decompress_struct* info, JpegErrors* errors, const QByteArray& bytes)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK)
        return false;
    // Grey and YCbCr pictures come out as the byte order of Format_RGB32 directly.
    if (info->jpeg_color_space != JCS_GRAYSCALE && info->jpeg_color_space != JCS_YCbCr &&
        info->jpeg_color_space != JCS_RGB)
        return false;
    info->out_color_space = JCS_EXT_BGRX;
    return true;
}

bool readJpegRows(jpeg_decompress_struct* info, JpegErrors* errors, uchar* bits, qsizetype stride)
{
    if (setjmp(errors->jump))
        return false;
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = bits + qsizetype(info->output_scanline) * stride;
        if (jpeg_read_scanlines(info, &row, 1) != 1)
            return false;
    }
    jpeg_finish_decompress(info);
    return errors->warnings == 0;
}

bool startJpegDecompress(jpeg_decompress_struct* info, JpegErrors* errors)
{
    if (setjmp(errors->jump))
        return false;
    return jpeg_start_decompress(info) && info->output_components == 4;
}

// Formats whose reader reports a size other than the one it decodes at, and whose header cannot
// be read cheaply instead: an animated cursor reports its own header but decodes the icon file
// inside, and GIMP documents are made of layers, each with a size and offset of its own that the
// canvas size the reader reports does not bound.
bool isNeverDecoded(const QByteArray& format)
{
    return format == "ani" || format == "xcf";
}

// The size the reader is about to decode the first image at, or an invalid size when that cannot
// be known before decoding: from the picture's own header where the reader cannot be trusted to
// tell, otherwise as the reader reports it.
QSize claimedSize(QImageReader& reader, const QByteArray& format, qint64 start)
{
    if (isNeverDecoded(format))
        return QSize();
    const QSize reported = reader.size();
    if (!hasReadableHeader(format))
        return reported;
    const QSize header = headerClaimedSize(format, reader.device(), start);
    if (!header.isValid())
        return QSize();
    return reported.isValid() ? header.expandedTo(reported) : header;
}

// Prepares reader and tells whether the picture may be decoded at all. format receives the
// format the reader recognised (empty when none did), claimed the size the picture claims.
// start is where the picture begins in the reader's device. Some readers cannot answer
// canRead() again once they have reported a size, so it is asked first, and once.
bool prepare(QImageReader& reader, qint64 start, QByteArray* format, QSize* claimed)
{
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return false;
    *format = reader.format();
    *claimed = claimedSize(reader, format->toLower(), start);
    return isDecodableSize(*claimed);
}

// Decodes only the reader's first image: animations and multi-page files are never stepped
// through. pixels is how many the decoder holds at once, for the gate on big decodes.
QImage readFirstImage(QImageReader& reader, qint64 pixels)
{
    const IQDecodeGate gate(pixels);
    return reader.read();
}

// Formats told by a signature of several bytes, whatever follows it.
bool hasLongSignature(const QByteArray& format)
{
    static const QList<QByteArray> formats = {"ani",  "avif", "gif",  "heic", "heif", "jp2",
                                              "jpeg", "jpg",  "jxl",  "mng",  "png",  "svgz",
                                              "tif",  "tiff", "webp", "xcf"};
    return formats.contains(format);
}

// stored as the picture shows: a quarter turn (EXIF orientations 5 to 8) swaps its sides.
QSize uprightOf(QImageReader& reader, const QSize& stored)
{
    return (reader.transformation() & QImageIOHandler::TransformationRotate90) ? stored.transposed()
                                                                               : stored;
}

qint64 pixelCount(const QSize& size)
{
    return qint64(size.width()) * qint64(size.height());
}

// How many pixels a reader holds while decoding stored at scaled: the JPEG reader decodes at a
// half, a quarter or an eighth of each side (the smallest that still covers scaled), the SVG
// reader renders straight at scaled, the others decode the whole picture and then scale it.
qint64 scaledDecodePixels(const QByteArray& format, const QSize& stored, const QSize& scaled)
{
    if (format == "svg" || format == "svgz")
        return pixelCount(scaled);
    if (format != "jpeg" && format != "jpg")
        return pixelCount(stored);
    int denominator = 1;
    while (denominator < 8 && stored.width() / (2 * denominator) >= scaled.width() &&
           stored.height() / (2 * denominator) >= scaled.height())
        denominator *= 2;
    return pixelCount(stored) / (qint64(denominator) * denominator);
}

// Decodes the reader's first image, upright, fitted into box when it is larger (or always, with
// enlarge). stored is the size of the stored pixels, before the orientation is applied. Formats
// that can decode at a reduced size (JPEG) do so, so the whole picture never exists in memory.
QImage readFittedImage(QImageReader& reader, const QByteArray& format, const QSize& stored,
                       const QSize& box, bool enlarge)
{
    // A quarter turn swaps the box's sides against the stored pixels.
    const QSize storedBox = (reader.transformation() & QImageIOHandler::TransformationRotate90)
                                ? box.transposed()
                                : box;
    qint64 decodedPixels = pixelCount(stored);
    if ((stored.width() > storedBox.width() || stored.height() > storedBox.height()) &&
        reader.supportsOption(QImageIOHandler::ScaledSize)) {
        // A quality hint of 50 or more makes the JPEG reader smooth its last scaling step.
        reader.setQuality(90);
        const QSize scaled = stored.scaled(storedBox, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        reader.setScaledSize(scaled);
        decodedPixels = scaledDecodePixels(format.toLower(), stored, scaled);
    }
    const QImage picture = readFirstImage(reader, decodedPixels);
    if (picture.isNull())
        return picture;
    if (!enlarge && picture.width() <= box.width() && picture.height() <= box.height())
        return picture;
    const QSize fitted = picture.size().scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    if (picture.size() == fitted)
        return picture;
    return picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

bool isDecodableSize(const QSize& size)
{
    return !size.isEmpty() && pixelCount(size) <= maxDecodablePixels;
}

QImage readUprightImage(QIODevice* device, const QByteArray& format, const QSize& box,
                        QSize* uprightSize)
{
    if (uprightSize)
        *uprightSize = QSize();
    // A name no reader knows would make the reader detect the format from the content while
    // still answering with that name, and the size check would go by the wrong format.
    const bool known =
        format.isEmpty() || QImageReader::supportedImageFormats().contains(format.toLower());
    const qint64 start = device->pos();
    QImageReader reader(device, known ? format : QByteArray());
    QByteArray recognised;
    QSize claimed;
    if (!prepare(reader, start, &recognised, &claimed))
        return QImage();
    if (!box.isValid()) {
        const QImage picture = readFirstImage(reader, pixelCount(claimed));
        if (uprightSize)
            *uprightSize = picture.size();
        return picture;
    }
    const QImage picture = readFittedImage(reader, recognised, claimed, box, false);
    if (uprightSize && !picture.isNull())
        *uprightSize = uprightOf(reader, claimed);
    return picture;
}

QImage readThumbnailImage(QIODevice* device, const QSize& box, QByteArray* detectedFormat,
                          QSize* uprightSize)
{
    const qint64 start = device->pos();
    QImageReader reader(device);
    QByteArray format;
    QSize stored;
    const bool decodable = prepare(reader, start, &format, &stored);
    if (detectedFormat)
        *detectedFormat = format;
    if (uprightSize)
        *uprightSize = decodable ? uprightOf(reader, stored) : QSize();
    if (!decodable)
        return QImage();
    return readFittedImage(reader, format, stored, box, true);
}

QByteArray pictureFormatOf(const QByteArray& head)
{
    if (head.isEmpty())
        return QByteArray();
    QByteArray bytes = head;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The formats photos come in are asked first, each by its own signature: asking every
    // reader costs more, and the camera-raw reader seeks through any JPEG's segments, past the
    // end of a head.
    static const QList<QByteArray> photoFormats = [] {
        QList<QByteArray> formats;
        const QList<QByteArray> supported = QImageReader::supportedImageFormats();
        for (const char* format : {"jpeg", "png", "heic", "webp", "tiff", "gif", "avif"}) {
            if (supported.contains(format))
                formats << format;
        }
        return formats;
    }();
    for (const QByteArray& format : photoFormats) {
        QImageReader reader(&buffer, format);
        reader.setAutoDetectImageFormat(false);
        if (reader.canRead())
            return format;
        buffer.seek(0);
    }
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return QByteArray();
    const QByteArray format = reader.format().toLower();
    if (hasLongSignature(format))
        return format;
    // The SVG reader takes any XML or HTML for a drawing; a drawing names its root element early.
    if (format == "svg")
        return head.contains("<svg") ? format : QByteArray();
    return claimedSize(reader, format, 0).isEmpty() ? QByteArray() : format;
}

QSize uprightPictureSize(QIODevice* device)
{
    const qint64 start = device->pos();
    QImageReader reader(device);
    QByteArray format;
    QSize stored;
    return prepare(reader, start, &format, &stored) ? uprightOf(reader, stored) : QSize();
}

QImage readJpegImage(const QByteArray& bytes)
{
    if (!bytes.startsWith("\xff\xd8"))
        return QImage();
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegErrorExit;
    errors.manager.emit_message = jpegMessage;
    errors.warnings = 0;
    jpeg_create_decompress(&info);

    QImage image;
    if (readJpegHeader(&info, &errors, bytes) &&
        isDecodableSize(QSize(int(info.image_width), int(info.image_height)))) {
        const IQDecodeGate gate(qint64(info.image_width) * info.image_height);
        if (startJpegDecompress(&info, &errors)) {
            image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
            if (image.isNull() || !readJpegRows(&info, &errors, image.bits(), image.bytesPerLine()))
                image = QImage();
        }
    }
    jpeg_destroy_decompress(&info);
    return image;
}
