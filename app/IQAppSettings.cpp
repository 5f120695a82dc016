#include "app/IQAppSettings.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {
const QString openDirKey = QStringLiteral("/app/lastOpenDir");
const QString saveDirKey = QStringLiteral("/app/lastSaveDir");
const QString slideshowKey = QStringLiteral("/app/slideshowInterval");
constexpr int defaultSlideshowInterval = 3;
const QString autoLockKey = QStringLiteral("/security/autoLockMinutes");
constexpr int defaultAutoLockMinutes = 5;
const QString sortKey = QStringLiteral("/library/sortKey");
const QString sortDescendingKey = QStringLiteral("/library/sortDescending");
const QString folderAlbumsKey = QStringLiteral("/library/folderAlbums");
const QString trashDaysKey = QStringLiteral("/library/trashRetentionDays");
constexpr int defaultTrashDays = 30;

// Copies the folders from a preferences file an earlier version left in the working directory.
// The old file stays where it is: it lies in a folder this program does not own, and an older
// version started from there still reads it; the new file's existence keeps this to one time.
void takeOverOldFile(QSettings& settings)
{
    const QFileInfo old(QDir::current().filePath(IQAppSettings::fileBaseName()));
    if (!old.isFile() ||
        old.absoluteFilePath() == QFileInfo(settings.fileName()).absoluteFilePath())
        return;
    const QSettings previous(old.absoluteFilePath(), QSettings::IniFormat);
    for (const QString& key : {openDirKey, saveDirKey}) {
        const QString value = previous.value(key).toString();
        if (!value.isEmpty())
            settings.setValue(key, value);
    }
    settings.sync();
}
} // namespace

const QList<int> IQAppSettings::slideshowIntervals{2, 3, 5, 10};
const QList<int> IQAppSettings::autoLockChoices{0, 1, 5, 15, 30};
const QList<int> IQAppSettings::trashRetentionChoices{7, 30, 90, 0};

IQAppSettings* const gAppSettings = new IQAppSettings;

IQAppSettings::IQAppSettings(const QString& fileName) : fileName(fileName) {}

IQAppSettings::~IQAppSettings() = default;

QString IQAppSettings::defaultFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return folder + QLatin1Char('/') + fileBaseName();
}

QSettings& IQAppSettings::store() const
{
    if (settings)
        return *settings;
    if (!fileName.isEmpty()) {
        settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    } else {
        const QString path = defaultFilePath();
        makeOwnerOnlyDirectory(QFileInfo(path).path());
        const bool existed = QFileInfo::exists(path);
        settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        if (!existed)
            takeOverOldFile(*settings);
    }
    settings->setAtomicSyncRequired(true);
    return *settings;
}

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
    store().setValue(openDirKey, dir);
}

void IQAppSettings::setLastSaveDir(const QString& dir)
{
    store().setValue(saveDirKey, dir);
}

int IQAppSettings::slideshowInterval() const
{
    const int stored = store().value(slideshowKey, defaultSlideshowInterval).toInt();
    return slideshowIntervals.contains(stored) ? stored : defaultSlideshowInterval;
}

void IQAppSettings::setSlideshowInterval(int seconds)
{
    store().setValue(slideshowKey, seconds);
}

int IQAppSettings::autoLockMinutes() const
{
    // A value that is not one of the choices (edited by hand) means the default, never "off".
    bool ok = false;
    const int stored = store().value(autoLockKey, defaultAutoLockMinutes).toInt(&ok);
    return ok && autoLockChoices.contains(stored) ? stored : defaultAutoLockMinutes;
}

bool IQAppSettings::setAutoLockMinutes(int minutes)
{
    // A security choice: the dialog says so when it could not be kept.
    store().setValue(autoLockKey, minutes);
    store().sync();
    return store().status() == QSettings::NoError;
}

int IQAppSettings::librarySortKey() const
{
    return store().value(sortKey, 0).toInt();
}

bool IQAppSettings::librarySortDescending() const
{
    return store().value(sortDescendingKey, false).toBool();
}

void IQAppSettings::setLibrarySort(int key, bool descending)
{
    store().setValue(sortKey, key);
    store().setValue(sortDescendingKey, descending);
}

bool IQAppSettings::folderAlbums() const
{
    return store().value(folderAlbumsKey, false).toBool();
}

void IQAppSettings::setFolderAlbums(bool on)
{
    store().setValue(folderAlbumsKey, on);
}

int IQAppSettings::trashRetentionDays() const
{
    const int stored = store().value(trashDaysKey, defaultTrashDays).toInt();
    return trashRetentionChoices.contains(stored) ? stored : defaultTrashDays;
}

bool IQAppSettings::setTrashRetentionDays(int days)
{
    // A choice that decides when photos are removed for good must really be on disk. QSettings
    // keeps its first error for the object's lifetime, so the write goes through an object of
    // its own (sharing the same file and cache), whose status is this write's alone.
    const int previous = trashRetentionDays();
    QSettings writer(store().fileName(), QSettings::IniFormat);
    writer.setAtomicSyncRequired(true);
    writer.setValue(trashDaysKey, days);
    writer.sync();
    if (writer.status() == QSettings::NoError)
        return true;
    // The file keeps the previous choice; so must what the program goes by.
    writer.setValue(trashDaysKey, previous);
    return false;
}

QString IQAppSettings::folder(const QString& key) const
{
    const QString stored = store().value(key).toString();
    if (!stored.isEmpty() && QDir(stored).exists())
        return stored;
    const QStringList pictures =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    return pictures.isEmpty() ? QDir::currentPath() : pictures.last();
}
