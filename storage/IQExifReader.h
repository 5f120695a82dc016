#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The EXIF facts of a picture held in memory: when it was taken and with which camera. The one
// place that talks to libexiv2, so no other file includes its headers.
//
// The bytes are untrusted (any file a user imports, or a damaged vault file): whatever they hold,
// reading gives empty fields rather than an exception, a crash or a message on the terminal. The
// reader only looks at the bytes during the call; it keeps no copy and no pointer into them.
// Safe to use on several threads at once.
class IQExifReader
{
public:
    explicit IQExifReader(const QByteArray& picture);

    // DateTimeOriginal, else DateTimeDigitized, as the camera's local time (no zone); invalid
    // when neither is there or makes sense.
    QDateTime dateTaken() const { return taken; }
    // Make and model ("Canon EOS 80D"); empty when neither is known.
    QString camera() const { return cameraText; }

    // Longest camera name kept; longer ones are cut there.
    static constexpr int maxCameraLength = 64;

    // An EXIF date ("2019:07:14 18:30:05"; dashes for colons in the date, a "T" for the space, a
    // fraction or a zone after the seconds are accepted and the latter two ignored), as local
    // time. Invalid when it does not parse, names no real day or time, lies before 1826 (the
    // first photograph) or more than a day after now (a camera clock never set, or garbage).
    static QDateTime parseDate(const QString& text);
    // "Make Model", the make left out when the model already starts with it or with its first
    // word ("NIKON CORPORATION" and "NIKON D750" give "NIKON D750"); blanks and control
    // characters tidied, cut at maxCameraLength.
    static QString cameraName(const QString& make, const QString& model);

private:
    QDateTime taken;
    QString cameraText;
};
