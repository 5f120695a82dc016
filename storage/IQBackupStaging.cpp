/*
 * Keeps the working folder under the app data folder. directory creates it owner-only when asked,
 * newPath hands out uniquely named paths inside it, and clear empties it of plain files.
 */
#include "storage/IQBackupStaging.h"

#include "platform/Platform.h"
#include "security/IQSecureRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

QString IQBackupStaging::directory()
{
    const QString data = appDataDirectory();
    if (data.isEmpty())
        return QString();
    const QString path = data + QStringLiteral("/staging");
    // An empty result means there is no usable folder, and newPath passes that on as its own empty
    // result.
    return makeOwnerOnlyDirectory(path) ? path : QString();
}

QString IQBackupStaging::newPath(const QString& prefix)
{
    const QString folder = directory();
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + prefix + QLatin1Char('-') +
           QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool IQBackupStaging::clear()
{
    const QString data = appDataDirectory();
    const QString folder = data + QStringLiteral("/staging");
    // No data folder, no staging folder, or a link in its place leaves nothing to clear and counts
    // as success, so a linked folder is never walked.
    if (data.isEmpty() || !QFileInfo(folder).isDir() || QFileInfo(folder).isSymLink())
        return true;
    bool cleared = true;
    const QDir dir(folder);
    // Plain files only: a link is removed as a link, nothing it points at is touched.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!QFile::remove(dir.filePath(name)))
            cleared = false;
    }
    return cleared;
}
