#include "storage/IQImageExportThread.h"

#include "storage/IQBaseImageItem.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

IQImageExportThread::IQImageExportThread(const QImage& image, const QString& path)
    : image(image), path(path)
{
}

IQImageExportThread::IQImageExportThread(std::shared_ptr<IQBaseImageItem> item, const QString& path)
    : item(std::move(item)), path(path)
{
}

IQImageExportThread::~IQImageExportThread() = default;

void IQImageExportThread::run()
{
    if (item)
        image = item->image();
    emit exportFinished(path, writeImageFile(image, path));
}

QString IQImageExportThread::writeImageFile(const QImage& image, const QString& path)
{
    // A writer given the file name would choose the format from its suffix, but it also empties
    // an existing file before it even knows whether it can write that format.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    // Refused before any file is touched: an empty picture, a format nobody writes.
    QBuffer probe;
    QImageWriter check(&probe, format);
    if (image.isNull() || !check.canWrite()) {
        check.write(image);
        return check.errorString();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    QImageWriter writer(&file, format);
    // Flushed before the commit, which does not notice when its own last flush fails: a full
    // disk would otherwise leave a cut picture under the chosen name, reported as saved.
    if (!writer.write(image) || !file.flush()) {
        // A failed write of the file is the better reason ("No space left on device").
        const QString reason =
            file.error() != QFileDevice::NoError ? file.errorString() : writer.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
