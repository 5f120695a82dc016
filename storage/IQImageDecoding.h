#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <atomic>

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

// The picture in device for showing on screen, upright, decoded as cheaply as the screen allows.
// A JPEG is decoded straight through libjpeg: with a valid box, at the smallest eighth of its
// size (libjpeg's scaled decoding) that still covers the picture fitted into box, so it comes out
// up to one eighth step larger than that fit and the caller scales it for the screen; without a
// box, whole. Its header alone decides the size check, and a set stop flag ends the decode
// between two rows (a null image). Any other picture, and a JPEG libjpeg cannot give as RGB
// (CMYK), is read as readUprightImage reads it. uprightSize as there.
QImage readViewImage(QIODevice* device, const QByteArray& format, const QSize& box,
                     QSize* uprightSize, const std::atomic_bool* stop = nullptr);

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
