#include "storage/IQExifReader.h"

#include <QDate>
#include <QMutex>
#include <QTime>

#include <exiv2/bmffimage.hpp>
#include <exiv2/error.hpp>
#include <exiv2/exif.hpp>
#include <exiv2/image.hpp>
#include <exiv2/xmp_exiv2.hpp>

#include <exception>
#include <mutex>

namespace {

// Longer than any real date or camera name: a longer value is not one.
constexpr long maxTextBytes = 256;

QMutex xmpMutex;

void lockXmp(void* mutex, bool lock)
{
    if (lock)
        static_cast<QMutex*>(mutex)->lock();
    else
        static_cast<QMutex*>(mutex)->unlock();
}

// Once per process, before the first picture: the library would otherwise print a line on the
// terminal for every odd file, and its XMP toolkit must be set up before two threads use it.
void prepareLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize(lockXmp, &xmpMutex);
        // HEIF and AVIF, what phones take today, keep their EXIF in ISO media boxes.
        Exiv2::enableBMFF(true);
    });
}

// The text of an ASCII tag; empty when it is missing or of another type or length.
QString asciiValue(const Exiv2::ExifData& exif, const char* key)
{
    const auto found = exif.findKey(Exiv2::ExifKey(key));
    if (found == exif.end() || found->typeId() != Exiv2::asciiString || found->size() <= 0 ||
        found->size() > maxTextBytes)
        return QString();
    return QString::fromStdString(found->toString());
}

int digits(const QString& text, int from, int count)
{
    int value = 0;
    for (int i = from; i < from + count; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

bool startsWithWord(const QString& text, const QString& word)
{
    return !word.isEmpty() && text.startsWith(word, Qt::CaseInsensitive) &&
           (text.size() == word.size() || !text.at(word.size()).isLetterOrNumber());
}

QString tidied(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        if (!c.isPrint() || c == QChar::ReplacementCharacter)
            c = QLatin1Char(' ');
    }
    return result.simplified();
}

} // namespace

IQExifReader::IQExifReader(const QByteArray& picture)
{
    if (picture.isEmpty())
        return;
    prepareLibrary();
    try {
        // Reads the caller's bytes in place; nothing is copied.
        auto image = Exiv2::ImageFactory::open(
            reinterpret_cast<const Exiv2::byte*>(picture.constData()), long(picture.size()));
        if (!image.get())
            return;
        image->readMetadata();
        const Exiv2::ExifData& exif = image->exifData();
        if (exif.empty())
            return;
        for (const char* key : {"Exif.Photo.DateTimeOriginal", "Exif.Photo.DateTimeDigitized"}) {
            taken = parseDate(asciiValue(exif, key));
            if (taken.isValid())
                break;
        }
        cameraText =
            cameraName(asciiValue(exif, "Exif.Image.Make"), asciiValue(exif, "Exif.Image.Model"));
    } catch (const std::exception&) {
        // Not a picture the library knows, or a damaged one: nothing of it is believed.
        taken = QDateTime();
        cameraText.clear();
    } catch (...) {
        taken = QDateTime();
        cameraText.clear();
    }
}

QDateTime IQExifReader::parseDate(const QString& text)
{
    // "YYYY:MM:DD HH:MM:SS", the seconds optional.
    const QString date = text.trimmed();
    if (date.size() < 16)
        return QDateTime();
    const QChar separator = date.at(4);
    if ((separator != QLatin1Char(':') && separator != QLatin1Char('-') &&
         separator != QLatin1Char('/')) ||
        date.at(7) != separator ||
        (date.at(10) != QLatin1Char(' ') && date.at(10) != QLatin1Char('T')) ||
        date.at(13) != QLatin1Char(':'))
        return QDateTime();
    int second = 0;
    int end = 16;
    if (date.size() >= 19 && date.at(16) == QLatin1Char(':')) {
        second = digits(date, 17, 2);
        end = 19;
    }
    // Only a fraction of a second or a zone may follow; both are left out.
    if (end < date.size() && !QStringLiteral(".,+-Z").contains(date.at(end)))
        return QDateTime();
    const QDate day(digits(date, 0, 4), digits(date, 5, 2), digits(date, 8, 2));
    const QTime time(digits(date, 11, 2), digits(date, 14, 2), second);
    if (!day.isValid() || !time.isValid() || day.year() < 1826)
        return QDateTime();
    const QDateTime taken(day, time);
    if (!taken.isValid() || taken > QDateTime::currentDateTime().addDays(1))
        return QDateTime();
    return taken;
}

QString IQExifReader::cameraName(const QString& make, const QString& model)
{
    const QString maker = tidied(make);
    const QString type = tidied(model);
    QString name;
    if (maker.isEmpty() || startsWithWord(type, maker) ||
        startsWithWord(type, maker.section(QLatin1Char(' '), 0, 0)))
        name = type;
    else if (type.isEmpty())
        name = maker;
    else
        name = maker + QLatin1Char(' ') + type;
    if (name.size() > maxCameraLength) {
        name.truncate(maxCameraLength);
        // Never half a character.
        if (name.at(name.size() - 1).isHighSurrogate())
            name.chop(1);
        name = name.trimmed();
    }
    return name;
}
