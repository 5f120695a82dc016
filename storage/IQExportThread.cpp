#include "storage/IQExportThread.h"

#include "platform/Platform.h"
#include "storage/FileNames.h"
#include "storage/IQEncryptedFile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The number of names tried before a photo is given up as unwritable.
constexpr int maxCounter = 100000;
// Hidden names of unfinished files tried; only files left by earlier kills can take them.
constexpr int maxPartCounter = 1000;

bool isUnusableCharacter(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
           c == QChar(QChar::LineSeparator) || c == QChar(QChar::ParagraphSeparator);
}

// Cuts text to at most maxBytes UTF-8 bytes without splitting a character.
QString cutToBytes(QString text, int maxBytes)
{
    while (!text.isEmpty() && text.toUtf8().size() > maxBytes) {
        text.chop(1);
        if (!text.isEmpty() && text.at(text.size() - 1).isHighSurrogate())
            text.chop(1);
    }
    return text;
}

// Exactly the source's bytes (the cipher's zero padding stays behind), on the disk before the
// file gets its name.
bool writeAndClose(QFile& file, const QByteArray& bytes, qint64 size)
{
    const bool written = file.write(bytes.constData(), size) == size && syncToDisk(file);
    file.close();
    return written;
}

} // namespace

IQExportThread::IQExportThread(const QList<std::shared_ptr<IQEncryptedFile>>& files,
                               const QString& directory)
    : files(files), directory(directory)
{
    hashes.reserve(files.size());
    for (const auto& photo : files)
        hashes.append(photo->facts.sha256);
}

IQExportThread::~IQExportThread() = default;

std::function<void(IQExportThread*, int)> IQExportThread::beforeWrite;

void IQExportThread::run()
{
    emit exportBegin(files.size());
    IQEncryptedFileList exported;
    int reported = 0;
    for (; reported < files.size() && !isCancelled(); ++reported) {
        const std::shared_ptr<IQEncryptedFile>& photo = files.at(reported);
        QString target;
        const QString failure = exportPhoto(reported, target);
        if (isCancelled()) {
            // The photo in flight is not exported, so no file of it may stay.
            if (failure.isEmpty())
                QFile::remove(target);
            break;
        }
        if (failure.isEmpty())
            exported.append(photo);
        else
            emit exportFailed(photo->displayName(), failure);
        emit exporting(reported, photo->displayName());
    }
    if (reported < files.size()) {
        emit exportCancelled(files.size() - reported);
    } else {
        // Leaves the progress display a moment on its last value.
        QThread::msleep(200);
    }
    emit exportFinished(exported);
}

QString IQExportThread::exportPhoto(int index, QString& target)
{
    const IQEncryptedFile& photo = *files.at(index);
    // A catalogue row that names anything outside the vault is damage, never followed.
    if (!IQEncryptedFile::isVaultFile(photo.filePath, QStringLiteral("TFO")))
        return tr("IDS_EXPORT_DAMAGED");
    bool readable = false;
    const QByteArray bytes = IQEncryptedFile::decryptFile(photo.filePath, &readable);
    if (!readable && !QFileInfo::exists(photo.filePath))
        return tr("IDS_EXPORT_MISSING");
    // Cut, or longer than one block of padding explains: not the file that was imported.
    if (!readable || !IQEncryptedFile::matchesSourceSize(bytes.size(), photo.fileSize))
        return tr("IDS_EXPORT_DAMAGED");
    // The right length is not yet the right content: a changed byte decrypts to other bytes
    // without a word, which only the hash taken at import tells.
    const QByteArray& expected = hashes.at(index);
    if (!expected.isEmpty() && IQPhotoFacts::sha256Of(QByteArray::fromRawData(
                                   bytes.constData(), int(photo.fileSize))) != expected)
        return tr("IDS_EXPORT_HASH_MISMATCH");

    const QString name = safeFileName(photo.fileDisplayName, photo.fileUTI);
    // Written whole under a hidden name first and only then given its own: an export cut short
    // (killed, crashed, out of space) never leaves a partial photo that looks like the real one.
    QFile part;
    const QString partPath = createPartFile(name, part);
    if (partPath.isEmpty())
        return tr("IDS_EXPORT_UNWRITABLE");
    if (beforeWrite)
        beforeWrite(this, index);
    if (!writeAndClose(part, bytes, photo.fileSize)) {
        QFile::remove(partPath);
        return tr("IDS_EXPORT_UNWRITABLE");
    }
    for (int counter = 0; counter < maxCounter; ++counter) {
        target = directory + QLatin1Char('/') + numberedFileName(name, counter);
        const MoveResult moved = moveToNewName(partPath, target);
        if (moved == MoveResult::Taken)
            continue;
        if (moved == MoveResult::Moved)
            return QString();
        QFile::remove(partPath);
        // A file system that cannot name a file without risking to replace another one gets
        // the file written in place, as it never replaces anything either.
        if (moved == MoveResult::Unsupported &&
            writeInPlace(name, counter, bytes, photo.fileSize, target))
            return QString();
        return tr("IDS_EXPORT_UNWRITABLE");
    }
    QFile::remove(partPath);
    return tr("IDS_EXPORT_UNWRITABLE");
}

QString IQExportThread::createPartFile(const QString& name, QFile& file) const
{
    // Hidden, and with an ending no viewer takes for a picture; short enough for any counter.
    const QString partName = QLatin1Char('.') + cutToBytes(name, maxFileNameBytes - 32) +
                             QStringLiteral(".lumencache-part");
    for (int counter = 0; counter < maxPartCounter; ++counter) {
        const QString path = directory + QLatin1Char('/') + numberedFileName(partName, counter);
        const NewFileResult created = createNewFile(path, file);
        if (created == NewFileResult::Created)
            return path;
        if (created == NewFileResult::Failed)
            break;
    }
    return QString();
}

bool IQExportThread::writeInPlace(const QString& name, int firstCounter, const QByteArray& bytes,
                                  qint64 size, QString& target) const
{
    for (int counter = firstCounter; counter < maxCounter; ++counter) {
        target = directory + QLatin1Char('/') + numberedFileName(name, counter);
        QFile file;
        const NewFileResult created = createNewFile(target, file);
        if (created == NewFileResult::Taken)
            continue;
        if (created == NewFileResult::Failed)
            return false;
        if (writeAndClose(file, bytes, size))
            return true;
        QFile::remove(target);
        return false;
    }
    return false;
}

QString IQExportThread::safeFileName(const QString& displayName, const QString& fallbackSuffix)
{
    const int separator = std::max(displayName.lastIndexOf(QLatin1Char('/')),
                                   displayName.lastIndexOf(QLatin1Char('\\')));
    QString name = displayName.mid(separator + 1);
    for (QChar& c : name) {
        if (isUnusableCharacter(c))
            c = QLatin1Char('_');
    }
    name = name.trimmed();

    // Names of dots only are the directory itself or its parent (or look like them).
    bool onlyDots = true;
    for (QChar c : name)
        onlyDots = onlyDots && c == QLatin1Char('.');
    if (onlyDots) {
        name = QStringLiteral("photo");
        if (!fallbackSuffix.isEmpty())
            name += QLatin1Char('.') + safeFileName(fallbackSuffix, QString());
    }

    if (name.toUtf8().size() <= maxFileNameBytes)
        return name;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot > 0 ? name.mid(dot) : QString();
    // A short extension is kept whole; the base gives way.
    if (!extension.isEmpty() && extension.toUtf8().size() <= 32)
        return cutToBytes(name.left(dot), maxFileNameBytes - extension.toUtf8().size()) + extension;
    return cutToBytes(name, maxFileNameBytes);
}
