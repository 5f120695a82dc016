#include "storage/IQImageDecoding.h"

#include "storage/IQDecodeGate.h"
#include "storage/IQPictureHeader.h"

#include <QBuffer>
#include <QImageReader>
#include <QTransform>
#include <QtEndian>

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <cstring>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace {

qint64 pixelCount(const QSize& size)
{
    return qint64(size.width()) * qint64(size.height());
}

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

// Decodes every row into bits and reads to the end of the picture; false on an error, or once
// stop is set (checked between rows, so a decode nobody wants any more ends within a row).
bool readJpegRows(jpeg_decompress_struct* info, JpegErrors* errors, uchar* bits, qsizetype stride,
                  const std::atomic_bool* stop = nullptr)
{
    if (setjmp(errors->jump))
        return false;
    constexpr JDIMENSION batch = 4;
    JSAMPROW rows[batch];
    while (info->output_scanline < info->output_height) {
        if (stop && stop->load(std::memory_order_relaxed))
            return false;
        const JDIMENSION count = std::min(batch, info->output_height - info->output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = bits + qsizetype(info->output_scanline + i) * stride;
        if (jpeg_read_scanlines(info, rows, count) == 0)
            return false;
    }
    jpeg_finish_decompress(info);
    return true;
}

bool startJpegDecompress(jpeg_decompress_struct* info, JpegErrors* errors)
{
    if (setjmp(errors->jump))
        return false;
    return jpeg_start_decompress(info) && info->output_components == 4;
}

// libjpeg reading a QIODevice a piece at a time. manager stays the first member: libjpeg hands
// back a pointer to it.
struct DeviceSource
{
    jpeg_source_mgr manager;
    QIODevice* device;
    JOCTET* buffer;
    qint64 capacity;
};

void initDeviceSource(j_decompress_ptr) {}

void termDeviceSource(j_decompress_ptr) {}

boolean fillDeviceSource(j_decompress_ptr info)
{
    auto* source = reinterpret_cast<DeviceSource*>(info->src);
    qint64 count = source->device->read(reinterpret_cast<char*>(source->buffer), source->capacity);
    if (count <= 0) {
        // An early end: a warning and an end marker, as libjpeg's own sources give, so the rows
        // decoded so far stay and the rest comes out grey.
        WARNMS(info, JWRN_JPEG_EOF);
        source->buffer[0] = 0xff;
        source->buffer[1] = JPEG_EOI;
        count = 2;
    }
    source->manager.next_input_byte = source->buffer;
    source->manager.bytes_in_buffer = size_t(count);
    return TRUE;
}

void skipDeviceSource(j_decompress_ptr info, long count)
{
    auto* source = reinterpret_cast<DeviceSource*>(info->src);
    if (count <= 0)
        return;
    if (size_t(count) <= source->manager.bytes_in_buffer) {
        source->manager.next_input_byte += count;
        source->manager.bytes_in_buffer -= size_t(count);
        return;
    }
    // Past the buffer the device skips (seeks) the rest; cut short, the next fill tells the end.
    const qint64 beyond = qint64(count) - qint64(source->manager.bytes_in_buffer);
    source->manager.bytes_in_buffer = 0;
    source->device->skip(beyond);
}

// Reads the header of the JPEG source serves, keeping the Exif segments. handled tells whether
// libjpeg can give the picture as the bytes of Format_RGB32 (grey, YCbCr or RGB; not CMYK).
bool readDeviceHeader(jpeg_decompress_struct* info, JpegErrors* errors, DeviceSource* source,
                      bool* handled)
{
    if (setjmp(errors->jump))
        return false;
    source->manager.init_source = initDeviceSource;
    source->manager.fill_input_buffer = fillDeviceSource;
    source->manager.skip_input_data = skipDeviceSource;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
    source->manager.term_source = termDeviceSource;
    source->manager.next_input_byte = nullptr;
    source->manager.bytes_in_buffer = 0;
    info->src = &source->manager;
    jpeg_save_markers(info, JPEG_APP0 + 1, 0xffff);
    if (jpeg_read_header(info, TRUE) != JPEG_HEADER_OK)
        return false;
    *handled = info->jpeg_color_space == JCS_GRAYSCALE || info->jpeg_color_space == JCS_YCbCr ||
               info->jpeg_color_space == JCS_RGB;
    info->out_color_space = JCS_EXT_BGRX;
    return true;
}

// Works out the output size for the scale set in info, and whether libjpeg keeps the whole
// picture's coefficients while decoding (progressive and other multi-scan files).
bool computeJpegOutput(jpeg_decompress_struct* info, JpegErrors* errors, bool* multiScan)
{
    if (setjmp(errors->jump))
        return false;
    jpeg_calc_output_dimensions(info);
    *multiScan = jpeg_has_multiple_scans(info);
    return true;
}

// The EXIF orientation (1 to 8) in the first Exif segment of markers; 1 when there is none.
int exifOrientation(jpeg_saved_marker_ptr markers)
{
    for (jpeg_saved_marker_ptr marker = markers; marker; marker = marker->next) {
        if (marker->marker != JPEG_APP0 + 1 || marker->data_length < 6 ||
            std::memcmp(marker->data, "Exif\0\0", 6) != 0)
            continue;
        const uchar* tiff = marker->data + 6;
        const qint64 length = qint64(marker->data_length) - 6;
        if (length < 8 || (std::memcmp(tiff, "II", 2) != 0 && std::memcmp(tiff, "MM", 2) != 0))
            return 1;
        const bool little = tiff[0] == 'I';
        const auto read16 = [&](qint64 at) {
            return little ? qFromLittleEndian<quint16>(tiff + at)
                          : qFromBigEndian<quint16>(tiff + at);
        };
        const auto read32 = [&](qint64 at) {
            return little ? qFromLittleEndian<quint32>(tiff + at)
                          : qFromBigEndian<quint32>(tiff + at);
        };
        const qint64 directory = read32(4);
        if (read16(2) != 42 || directory < 8 || directory + 2 > length)
            return 1;
        const int entries = read16(directory);
        for (int i = 0; i < entries; ++i) {
            const qint64 entry = directory + 2 + 12 * qint64(i);
            if (entry + 12 > length)
                return 1;
            if (read16(entry) != 0x0112)
                continue;
            // A SHORT, stored in the first two bytes of the value field.
            const int value = read16(entry + 8);
            return read16(entry + 2) == 3 && value >= 1 && value <= 8 ? value : 1;
        }
        return 1;
    }
    return 1;
}

// picture, stored with EXIF orientation, turned upright as Qt's readers turn it.
QImage turnedUpright(QImage picture, int orientation)
{
    switch (orientation) {
    case 2:
        return std::move(picture).mirrored(true, false);
    case 3:
        return std::move(picture).mirrored(true, true);
    case 4:
        return std::move(picture).mirrored(false, true);
    case 5:
        return std::move(picture).mirrored(false, true).transformed(QTransform().rotate(90));
    case 6:
        return picture.transformed(QTransform().rotate(90));
    case 7:
        return std::move(picture).mirrored(true, false).transformed(QTransform().rotate(90));
    case 8:
        return picture.transformed(QTransform().rotate(270));
    default:
        return picture;
    }
}

// The fewest eighths of stored that libjpeg decodes at and that still cover fitted; libjpeg
// rounds each scaled side up.
unsigned int coveringEighths(const QSize& stored, const QSize& fitted)
{
    for (unsigned int eighths = 1; eighths < 8; ++eighths) {
        if ((qint64(stored.width()) * eighths + 7) / 8 >= fitted.width() &&
            (qint64(stored.height()) * eighths + 7) / 8 >= fitted.height())
            return eighths;
    }
    return 8;
}

enum class JpegViewResult
{
    Decoded,
    Failed,
    NotHandled, // a JPEG that libjpeg cannot give as RGB: the image plugin reads it
};

// The JPEG in device for the screen (see readViewImage), into picture.
JpegViewResult readJpegView(QIODevice* device, const QSize& box, const std::atomic_bool* stop,
                            QImage* picture, QSize* uprightSize)
{
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegErrorExit;
    errors.manager.emit_message = jpegMessage;
    errors.warnings = 0;
    jpeg_create_decompress(&info);
    std::vector<JOCTET> buffer(64 * 1024);
    DeviceSource source{};
    source.device = device;
    source.buffer = buffer.data();
    source.capacity = qint64(buffer.size());

    JpegViewResult result = JpegViewResult::Failed;
    bool handled = false;
    bool multiScan = false;
    const bool header = readDeviceHeader(&info, &errors, &source, &handled);
    const QSize stored(int(info.image_width), int(info.image_height));
    if (header && !handled) {
        result = JpegViewResult::NotHandled;
    } else if (header && isDecodableSize(stored)) {
        const int orientation = exifOrientation(info.marker_list);
        // Orientations 5 to 8 turn the picture a quarter: the box's sides swap against it.
        const bool quarter = orientation >= 5;
        const QSize storedBox = quarter ? box.transposed() : box;
        info.scale_num = 8;
        info.scale_denom = 8;
        if (box.isValid() &&
            (stored.width() > storedBox.width() || stored.height() > storedBox.height()))
            info.scale_num = coveringEighths(
                stored, stored.scaled(storedBox, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        if (computeJpegOutput(&info, &errors, &multiScan)) {
            const qint64 held =
                multiScan ? pixelCount(stored) : qint64(info.output_width) * info.output_height;
            const IQDecodeGate gate(held);
            if (startJpegDecompress(&info, &errors)) {
                QImage image(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
                // Damaged data past the header only warns: a photo with a few bad bytes still
                // shows, as it does through the image plugin.
                if (!image.isNull() &&
                    readJpegRows(&info, &errors, image.bits(), image.bytesPerLine(), stop)) {
                    *picture = turnedUpright(std::move(image), orientation);
                    if (uprightSize)
                        *uprightSize = quarter ? stored.transposed() : stored;
                    result = JpegViewResult::Decoded;
                }
            }
        }
    }
    jpeg_destroy_decompress(&info);
    return result;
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

// The size of a picture stored at stored as the picture shows: a quarter turn (EXIF orientations
// 5 to 8) swaps its sides.
QSize uprightOf(QImageReader& reader, const QSize& stored)
{
    return (reader.transformation() & QImageIOHandler::TransformationRotate90) ? stored.transposed()
                                                                               : stored;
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

QImage readViewImage(QIODevice* device, const QByteArray& format, const QSize& box,
                     QSize* uprightSize, const std::atomic_bool* stop)
{
    if (uprightSize)
        *uprightSize = QSize();
    if (stop && stop->load())
        return QImage();
    const QByteArray name = format.toLower();
    const qint64 start = device->pos();
    if ((name.isEmpty() || name == "jpeg" || name == "jpg") &&
        device->peek(3) == QByteArray("\xff\xd8\xff", 3)) {
        QImage picture;
        if (readJpegView(device, box, stop, &picture, uprightSize) != JpegViewResult::NotHandled)
            return picture;
        if (!device->seek(start))
            return QImage();
    }
    return readUprightImage(device, format, box, uprightSize);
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
            // Strict: a warning (a premature end, bad data) makes a thumbnail count as damaged.
            if (image.isNull() ||
                !readJpegRows(&info, &errors, image.bits(), image.bytesPerLine()) ||
                errors.warnings != 0)
                image = QImage();
        }
    }
    jpeg_destroy_decompress(&info);
    return image;
}
