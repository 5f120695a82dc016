#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QSize>
#include <QString>

// What the program learned of a photo beyond the catalogue's own columns: the facts its picture
// carries (EXIF date taken and camera, pixel size) and the SHA-256 of the stored source bytes.
// Kept in a table of its own keyed by the photo's row id, so the catalogue's tables stay as they
// are; a photo whose facts were never read has read == false and the other fields empty.
class IQPhotoFacts
{
public:
    // Bumped when a later version reads more facts: rows of older versions are read again.
    static constexpr int currentVersion = 1;

    // Whether the facts were read, even if the picture gave none (a damaged or foreign file).
    bool read = false;
    // Local time as the camera wrote it; invalid when the picture names none.
    QDateTime dateTaken;
    // Make and model, e.g. "Canon EOS 80D"; empty when unknown.
    QString camera;
    // Pixel size of the upright picture; 0 when unknown.
    int width = 0;
    int height = 0;
    // SHA-256 of the source bytes as stored (32 bytes); empty when unknown.
    QByteArray sha256;

    // The facts of a source whose bytes are all in memory: their SHA-256, the date taken and
    // camera its EXIF names (IQExifReader), and uprightSize, which the caller read from the
    // picture's header. read is true whatever the bytes are: a file that is no picture has a
    // hash and nothing else.
    static IQPhotoFacts ofSource(const QByteArray& source, const QSize& uprightSize);
    // The same without the hash, for a picture that is only the start of a larger source.
    static IQPhotoFacts ofPicture(const QByteArray& picture, const QSize& uprightSize);
    // The SHA-256 of bytes (32 bytes).
    static QByteArray sha256Of(const QByteArray& bytes);

    // The date photos are sorted by: the date taken, else the file's own date.
    QDateTime sortDate(const QDateTime& fileDate) const
    {
        return dateTaken.isValid() ? dateTaken : fileDate;
    }
};
