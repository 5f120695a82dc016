#pragma once

#include <QList>
#include <QString>

#include <memory>

class QSettings;

// The plain interface preferences: the folders last used for importing and exporting, the
// slideshow's interval, the library's sort, the auto-lock's idle time, how long the Trash keeps
// photos and whether folder imports make albums, kept in "IQSettings.ini" in the user's
// configuration folder (owner-only). Earlier versions kept that file in the working directory;
// one found there is taken over the first time. QSettings writes each change back by itself
// through the event loop, so nothing needs saving at shut-down.
class IQAppSettings
{
public:
    // Without a file name: the file in the user's configuration folder, opened at first use (the
    // folder's name depends on the application's name, known only once the application exists).
    explicit IQAppSettings(const QString& fileName = QString());
    ~IQAppSettings();
    IQAppSettings(const IQAppSettings&) = delete;
    IQAppSettings& operator=(const IQAppSettings&) = delete;

    QString lastOpenDir() const;
    QString lastSaveDir() const;
    void setLastOpenDir(const QString& dir);
    void setLastSaveDir(const QString& dir);
    // Seconds each photo of a slideshow shows: one of slideshowIntervals, 3 unless chosen.
    int slideshowInterval() const;
    void setSlideshowInterval(int seconds);
    static const QList<int> slideshowIntervals;
    // Minutes without keyboard or mouse input after which the program locks: one of
    // autoLockChoices, 0 for never, 5 unless chosen.
    int autoLockMinutes() const;
    // Written to the file at once; returns whether that succeeded.
    bool setAutoLockMinutes(int minutes);
    static const QList<int> autoLockChoices;

    // Days a photo stays in the Trash before the start after them removes it for good: one of
    // trashRetentionChoices, 0 for never; 30 unless chosen.
    int trashRetentionDays() const;
    // Saves the choice at once; false (and the previous choice kept) when it could not be
    // written.
    bool setTrashRetentionDays(int days);
    static const QList<int> trashRetentionChoices;

    static QString fileBaseName() { return QStringLiteral("IQSettings.ini"); }
    // Where the preferences live: fileBaseName() in the user's configuration folder.
    static QString defaultFilePath();
    // How the library orders its views: a key (0 name, 1 date added, 2 file date, 3 size, 4 date
    // taken) and whether from the largest down.
    int librarySortKey() const;
    bool librarySortDescending() const;
    void setLibrarySort(int key, bool descending);
    // Whether a folder import makes an album of each folder; off unless chosen.
    bool folderAlbums() const;
    void setFolderAlbums(bool on);

private:
    QSettings& store() const;
    QString folder(const QString& key) const;

    QString fileName;
    mutable std::unique_ptr<QSettings> settings;
};

// The single instance, created before main() runs and never destroyed.
extern IQAppSettings* const gAppSettings;
