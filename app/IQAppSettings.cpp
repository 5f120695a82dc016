#include "app/IQAppSettings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString openDirKey = QStringLiteral("/app/lastOpenDir");
const QString saveDirKey = QStringLiteral("/app/lastSaveDir");
const QString slideshowKey = QStringLiteral("/app/slideshowInterval");
constexpr int defaultSlideshowInterval = 3;
} // namespace

IQAppSettings* const gAppSettings = new IQAppSettings;

const QList<int> IQAppSettings::slideshowIntervals{2, 3, 5, 10};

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

int IQAppSettings::slideshowInterval() const
{
    const int stored = settings->value(slideshowKey, defaultSlideshowInterval).toInt();
    return slideshowIntervals.contains(stored) ? stored : defaultSlideshowInterval;
}

void IQAppSettings::setSlideshowInterval(int seconds)
{
    settings->setValue(slideshowKey, seconds);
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
