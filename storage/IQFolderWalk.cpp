#include "storage/IQFolderWalk.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

IQFolderWalk::IQFolderWalk(const QString& folder)
{
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    const QString path = QDir::cleanPath(info.absoluteFilePath());
    if (!canonical.isEmpty())
        rootPrefix =
            canonical.endsWith(QLatin1Char('/')) ? canonical : canonical + QLatin1Char('/');
    FileIdentity identity;
    if (!canonical.isEmpty() && QFileInfo(canonical).isDir() && fileIdentity(path, identity))
        folders.insert(identity);
    // A root that is missing or not a folder is reported as unreadable by the first next().
    pending.append({path, folderName(path)});
}

IQFolderWalk::~IQFolderWalk() = default;

QString IQFolderWalk::folderName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QDir::toNativeSeparators(path) : name;
}

bool IQFolderWalk::isInside(const QString& canonical) const
{
    return !rootPrefix.isEmpty() &&
           (canonical.startsWith(rootPrefix) || canonical + QLatin1Char('/') == rootPrefix);
}

void IQFolderWalk::enter(const QString& path)
{
    FileIdentity identity;
    // A folder met again (through a link, or a link back up the tree) is not walked twice.
    if (!fileIdentity(path, identity) || folders.contains(identity))
        return;
    folders.insert(identity);
    pending.append({path, folderName(path)});
}

bool IQFolderWalk::isNewFile(const QString& path)
{
    FileIdentity identity;
    // One that cannot be looked at is still given: reading it will say what is wrong.
    if (!fileIdentity(path, identity))
        return true;
    if (files.contains(identity))
        return false;
    files.insert(identity);
    return true;
}

bool IQFolderWalk::next(Entry& entry)
{
    for (;;) {
        if (!reading) {
            if (pending.isEmpty())
                return false;
            const Folder folder = pending.takeLast();
            const QFileInfo info(folder.path);
            if (rootPrefix.isEmpty() || !info.isDir() || !info.isReadable() ||
                !info.isExecutable()) {
                entry = {Entry::UnreadableFolder, folder.path, folder.name};
                return true;
            }
            // The directory entries bring their types along, so plain files and folders cost
            // no look at the disk here.
            reading = std::make_unique<QDirIterator>(
                folder.path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            readingName = folder.name;
        }
        if (!reading->hasNext()) {
            reading.reset();
            continue;
        }
        const QString path = reading->next();
        if (reading->fileName().startsWith(QLatin1Char('.')))
            continue;
        QFileInfo info = reading->fileInfo();
        if (info.isSymLink()) {
            const QString target = info.canonicalFilePath();
            if (target.isEmpty() || !isInside(target))
                continue;
            info = QFileInfo(target);
        }
        if (info.isDir()) {
            enter(path);
        } else if (info.isFile() && isNewFile(path)) {
            entry = {Entry::File, path, readingName};
            return true;
        }
    }
}
