#include "app/IQFileDialogs.h"

#include <QImageReader>

namespace {
const QString pngFilter = QStringLiteral("PNG image (*.png)");
const QString jpegFilter = QStringLiteral("JPEG Image (*.jpeg *.jpg)");
const QString bmpFilter = QStringLiteral("Windows BMP image (*.bmp)");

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
} // namespace

QString buildImageNameFilter(const QList<QByteArray>& formats)
{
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
    QFileDialog dialog(parent, QObject::tr("Open File"), QString(), filter);
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mode);
    const QStringList filters = dialog.nameFilters();
    if (!filters.isEmpty())
        dialog.selectNameFilter(filters.first());
    const int result = dialog.exec();
    if (result == QDialog::Accepted)
        files = dialog.selectedFiles();
    return result;
}

int getExistingFolder(QWidget* parent, QString& folder, const QString& startDir)
{
    QFileDialog dialog(parent, QString(), QString(), QString());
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
                     const QString& selectedFilter)
{
    QFileDialog dialog(parent, QObject::tr("Save File"), QString(),
                       QStringList{pngFilter, jpegFilter, bmpFilter}.join(QLatin1String(";;")));
    if (!startDir.isEmpty())
        dialog.setDirectory(startDir);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectNameFilter(selectedFilter.isEmpty() ? pngFilter : selectedFilter);
    // The suffix follows the chosen filter, also when the user switches filters in the dialog.
    auto suffixFor = [](const QString& filter) {
        if (filter == bmpFilter)
            return QStringLiteral("bmp");
        if (filter == jpegFilter)
            return QStringLiteral("jpg");
        return QStringLiteral("png");
    };
    dialog.setDefaultSuffix(suffixFor(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixFor](const QString& filter) {
                         dialog.setDefaultSuffix(suffixFor(filter));
                     });
    const int result = dialog.exec();
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        file = dialog.selectedFiles().first();
    return result;
}
