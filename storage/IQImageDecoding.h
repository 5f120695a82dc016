#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

// Image decoding shared by the vault and plain image files. Every decode applies the EXIF
// orientation, so photos come out upright, and decodes only the first image of an animation or
// a multi-page file. Before anything is decoded, the size the picture claims is read: as its
// reader reports it or, for the formats whose readers cannot tell the size they will allocate,
// from the picture's own header (see IQPictureHeader.h). A picture that claims more pixels than
// maxDecodablePixels, or whose size cannot be known beforehand, is refused: a file of a few
// dozen bytes could otherwise make the decoder allocate gigabytes. Decodes above
// IQDecodeGate::bigPixels run one at a time in the whole process. Failures give a null image;
// nothing here throws or reports.

// About 200 megapixels, far above any camera, far below what would exhaust memory.
constexpr qint64 maxDecodablePixels = 200LL * 1000 * 1000;

// True when size is known, not empty and small enough to decode.
bool isDecodableSize(const QSize& size);

// The picture in device, upright. format may be empty (detected from the content). With a valid
// box, a picture larger than box is decoded fitted into it (aspect kept; JPEG decodes at the
// reduced size directly) and uprightSize, when given, receives the whole picture's upright size;
// without one the whole picture is decoded. uprightSize is invalid when nothing was decoded.
QImage readUprightImage(QIODevice* device, const QByteArray& format, const QSize& box = QSize(),
                        QSize* uprightSize = nullptr);

// The picture in device scaled to fit box (aspect kept, smooth, small pictures scaled up),
// upright. Formats that can decode at a reduced size (JPEG) do so, so a 12 MP photo never exists
// in memory at full size. detectedFormat, when given, receives the format the content has (empty
// when no reader recognises it), also when the picture is refused for its size; uprightSize the
// whole picture's upright size as its header claims it (invalid unless it may be decoded).
QImage readThumbnailImage(QIODevice* device, const QSize& box, QByteArray* detectedFormat = nullptr,
                          QSize* uprightSize = nullptr);

// The upright size the picture in device claims, from its header alone (nothing is decoded):
// the size readUprightImage would give. Invalid when it is no picture or one that would not be
// decoded.
QSize uprightPictureSize(QIODevice* device);

// The picture format of a file that begins with head (its first few kilobytes), by content
// alone, never by name: the format an image reader recognises in head, lower case; empty when
// none does. A reader that a byte or two convinces (PCX, PPM, Windows bitmaps) must also find a
// size in the header, or many a text file would count as a picture; formats with a longer
// signature count by it, since their size may lie beyond head (behind a JPEG's EXIF data).
QByteArray pictureFormatOf(const QByteArray& head);

// A whole JPEG in memory decoded straight through libjpeg into Format_RGB32, without the image
// plugins' lookup and pixel conversion: the fast path for the program's own thumbnails, which
// carry no orientation. Null for anything but a complete, clean JPEG (a warning such as a
// premature end counts as damage) and above maxDecodablePixels.
QImage readJpegImage(const QByteArray& bytes);
