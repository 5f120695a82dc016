#include "app/IQAppSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString openDirKey = QStringLiteral("/app/lastOpenDir");
const QString saveDirKey = QStringLiteral("/app/lastSaveDir");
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

QString IQAppSettings::folder(const QString& key) const
{
    const QString stored = settings->value(key).toString();
    if (!stored.isEmpty() && QDir(stored).exists())
        return stored;
    const QStringList pictures =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::currentPath() : pictures.last();
}
