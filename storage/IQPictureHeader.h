#pragma once

#include <QByteArray>
#include <QSize>

class QIODevice;

// The size a picture's own header claims for its first image, for the formats whose image
// readers cannot report the size they are about to allocate: the TGA, PCX, Sun raster, SGI and
// Radiance readers report none, the GIF reader reports the first frame but allocates the logical
// screen, the icon reader reports the directory entry but decodes the PNG or bitmap inside at
// whatever size that claims, and the bitmap reader reports a top-down picture's height as a
// negative number.

// True for the formats whose header headerClaimedSize reads (format as QImageReader names it).
bool hasReadableHeader(const QByteArray& format);

// What the header of the picture that starts at start in device claims for its first image,
// read from its first bytes (the walk through a GIF's extensions reads at most a megabyte) without
// moving the device. Invalid when the header is cut short or makes no sense; a side beyond the
// range of int comes out as INT_MAX.
QSize headerClaimedSize(const QByteArray& format, QIODevice* device, qint64 start);
