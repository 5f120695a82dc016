/*
 * Runs Qt's file dialogs for opening images, folders and other files and for saving images or
 * files, each as a modal QFileDialog on the stack with its start folder, mode and filters. Each
 * function declares a NoDialogHistory guard before its dialog, so the dialog reads and writes Qt's
 * user settings under a path where nothing can be kept. The three save filter strings are compared
 * exactly by filterSuffixes and saveImageFilterFor, which turn them into extensions and format
 * names into them.
 */
#include "app/IQFileDialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSettings>
#include <QStringList>
#include <QTemporaryFile>

namespace {
// The save dialog reports its selected filter as one of these exact strings, and filterSuffixes
// and saveImageFilterFor compare against them verbatim.
const QString pngFilter = QStringLiteral("PNG image (*.png)");
const QString jpegFilter = QStringLiteral("JPEG Image (*.jpeg *.jpg)");
const QString bmpFilter = QStringLiteral("Windows BMP image (*.bmp)");

// The extensions of a save filter, the one added to a typed name first.
QStringList filterSuffixes(const QString& filter)
{
    if (filter == bmpFilter)
        return {QStringLiteral("bmp")};
    if (filter == jpegFilter)
        return {QStringLiteral("jpg"), QStringLiteral("jpeg")};
    // Any other string, including an empty or unknown filter, gets PNG.
    return {QStringLiteral("png")};
}

// Formats named here never enter the filter that buildImageNameFilter builds.
bool isSkippedFormat(const QString& format)
{
    return format == QLatin1String("xpm") || format == QLatin1String("xbm");
}

// The short spelling users also give these formats' files.
QString aliasPattern(const QString& format)
{
    if (format == QLatin1String("tiff"))
        return QStringLiteral("*.tif");
    if (format == QLatin1String("jpeg"))
        return QStringLiteral("*.jpg");
    return QString();
}
// QFileDialog keeps the folders it visited, its history and its layout in the user's shared
// Qt settings (~/.config/QtProject.conf, readable by everyone) when it is destroyed, and reads
// them back when it is made. While one of these dialogs lives, Qt's user settings are looked for
// below a plain file, where no folder can ever be made: the dialog finds nothing to read and
// can write nothing, so no folder photos came from or went to is recorded outside the program.
class NoDialogHistory
{
public:
    NoDialogHistory()
    {
        // Where Qt's user settings lie now, to be put back afterwards.
        userPath = QFileInfo(QSettings(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("QtProject"))
                                 .fileName())
                       .path();
        // The fresh temporary file is the plain file; when it cannot be opened, the program's
        // executable, also a file, is used instead, and only if both names are empty is the path
        // left unchanged.
        QString plainFile = blocker.open() ? blocker.fileName() : QString();
        if (plainFile.isEmpty())
            plainFile = QCoreApplication::applicationFilePath();
        if (!plainFile.isEmpty())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, plainFile);
    }
    ~NoDialogHistory()
    {
        // Puts back the folder found in the constructor; this runs after the dialog's destructor
        // has written its state, since each function declares the guard before its dialog.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userPath);
    }
    NoDialogHistory(const NoDialogHistory&) = delete;
    NoDialogHistory& operator=(const NoDialogHistory&) = delete;

private:
    // Held as a member so the file exists for the guard's whole life; QTemporaryFile removes it on
    // destruction.
    QTemporaryFile blocker;
    QString userPath;
};

} // namespace

QString buildImageNameFilter(const QList<QByteArray>& formats)
{
    // Example: formats {"bmp", "JPEG"} give "All Images (*.bmp *.jpeg *.jpg );;bmp (*.bmp);;jpeg
    // (*.jpeg *.jpg)"; an empty list gives "All Images ()".
    QString all = QStringLiteral("All Images (");
    QString groups;
    for (const QByteArray& raw : formats) {
        const QString format = QString::fromLatin1(raw).toLower();
        if (isSkippedFormat(format))
            continue;
        const QString alias = aliasPattern(format);
        all += QStringLiteral("*.%1 ").arg(format);
        groups += QStringLiteral(";;%1 (*.%1").arg(format);
        if (!alias.isEmpty()) {
            all += alias + QLatin1Char(' ');
            groups += QLatin1Char(' ') + alias;
        }
        groups += QLatin1Char(')');
    }
    return all + QLatin1Char(')') + groups;
}

int getOpenImageFiles(QWidget* parent, QStringList& files, const QString& startDir,
                      QFileDialog::FileMode mode)
{
    const QString filter = buildImageNameFilter(QImageReader::supportedImageFormats());
    // Declared before the dialog, so it is destroyed after it: the dialog's reading at
    // construction and writing at destruction both happen under the redirected path.
    const NoDialogHistory noHistory;
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(), filter);
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    // Selects the first filter, which buildImageNameFilter always makes the All Images group.
    const QStringList filters = dialog.nameFilters();
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        files = dialog.selectedFiles();
    return result;
}

int getExistingFolder(QWidget* parent, QString& folder, const QString& startDir,
                      const QString& caption)
{
    const NoDialogHistory noHistory;
    QFileDialog dialog(parent, caption, QString(), QString());
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    const int result = dialog.exec();
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        folder = dialog.selectedFiles().first();
    return result;
}

int getSaveImageFile(QWidget* parent, QString& file, const QString& startDir,
                     const QString& selectedFilter, const QString& suggestedName)
{
    const NoDialogHistory noHistory;
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(),
                       QStringList{pngFilter, jpegFilter, bmpFilter}.join(QLatin1String(";;")));
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(selectedFilter.isEmpty() ? pngFilter : selectedFilter);
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    // The suffix follows the chosen filter, also when the user switches filters in the dialog.
    dialog.setDefaultSuffix(filterSuffixes(dialog.selectedNameFilter()).first());
    // Connected with the dialog as context, so the connection ends with the dialog. Example:
    // switching to the JPEG filter makes a typed "beach" become "beach.jpg", since jpg is that
    // filter's first suffix.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         dialog.setDefaultSuffix(filterSuffixes(filter).first());
                     });
    const int result = dialog.exec();
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        file = dialog.selectedFiles().first();
    return result;
}

int getSaveFile(QWidget* parent, QString& file, const QString& title, const QString& startDir,
                const QString& filter, const QString& suggestedName, const QString& defaultSuffix)
{
    const NoDialogHistory noHistory;
    QFileDialog dialog(parent, title, QString(), filter);
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The caller's suffix stays for the dialog's whole life; changing the filter in the dialog
    // does not change it.
    dialog.setDefaultSuffix(defaultSuffix);
    if (!suggestedName.isEmpty())
        dialog.selectFile(suggestedName);
    const int result = dialog.exec();
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        file = dialog.selectedFiles().first();
    return result;
}

int getOpenFile(QWidget* parent, QString& file, const QString& title, const QString& startDir,
                const QString& filter)
{
    const NoDialogHistory noHistory;
    QFileDialog dialog(parent, title, QString(), filter);
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    const int result = dialog.exec();
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        file = dialog.selectedFiles().first();
    return result;
}

QString saveImageFilterFor(const QString& format)
{
    // Case is ignored and both jpeg and jpg map to the JPEG filter: "JPG" gives jpegFilter, "gif"
    // gives an empty string.
    const QString lower = format.toLower();
    if (lower == QLatin1String("jpeg") || lower == QLatin1String("jpg"))
        return jpegFilter;
    if (lower == QLatin1String("png"))
        return pngFilter;
    if (lower == QLatin1String("bmp"))
        return bmpFilter;
    return QString();
}

QString saveImageFileName(const QString& displayName, const QString& filter)
{
    if (displayName.isEmpty())
        return QString();
    // An empty filter is treated as PNG before the suffixes are looked up.
    const QStringList suffixes = filterSuffixes(filter.isEmpty() ? pngFilter : filter);
    const int dot = displayName.lastIndexOf(QLatin1Char('.'));
    // Only a dot after the first character counts, and the extension is compared in lower case:
    // "IMG_1.JPG" with the JPEG filter is kept as it is.
    if (dot > 0 && suffixes.contains(displayName.mid(dot + 1).toLower()))
        return displayName;
    // Otherwise the last extension is replaced or, without one, appended: "photo.heic" with PNG
    // gives "photo.png", "a.b.c" gives "a.b.png", and ".hidden" gives ".hidden.png".
    const QString base = dot > 0 ? displayName.left(dot) : displayName;
    return base + QLatin1Char('.') + suffixes.first();
}
