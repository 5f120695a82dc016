#include "app/IQAppSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString openDirKey = QStringLiteral("/app/lastOpenDir");
const QString saveDirKey = QStringLiteral("/app/lastSaveDir");
const QString sortKey = QStringLiteral("/library/sortKey");
const QString sortDescendingKey = QStringLiteral("/library/sortDescending");
} // namespace

IQAppSettings* const gAppSettings = new IQAppSettings;

IQAppSettings::IQAppSettings(const QString& fileName)
    : settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
    settings->setAtomicSyncRequired(true);
}

IQAppSettings::~IQAppSettings() = default;

QString IQAppSettings::lastOpenDir() const
{
    return folder(openDirKey);
}

QString IQAppSettings::lastSaveDir() const
{
    return folder(saveDirKey);
}

void IQAppSettings::setLastOpenDir(const QString& dir)
{
    settings->setValue(openDirKey, dir);
}

void IQAppSettings::setLastSaveDir(const QString& dir)
{
    settings->setValue(saveDirKey, dir);
}

int IQAppSettings::librarySortKey() const
{
    return settings->value(sortKey, 0).toInt();
}

bool IQAppSettings::librarySortDescending() const
{
    return settings->value(sortDescendingKey, false).toBool();
}

void IQAppSettings::setLibrarySort(int key, bool descending)
{
    settings->setValue(sortKey, key);
    settings->setValue(sortDescendingKey, descending);
}

QString IQAppSettings::folder(const QString& key) const
{
    const QString stored = settings->value(key).toString();
    if (!stored.isEmpty() && QDir(stored).exists())
        return stored;
    const QStringList pictures =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::currentPath() : pictures.last();
}
