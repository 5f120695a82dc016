#pragma once

#include <QString>

#include <memory>

class QSettings;

// The plain interface preferences: the folders last used for importing and exporting, kept in
// "IQSettings.ini" in the working directory. QSettings writes each change back by itself through
// the event loop, so nothing needs saving at shut-down.
class IQAppSettings
{
public:
    explicit IQAppSettings(const QString& fileName = QStringLiteral("IQSettings.ini"));
    ~IQAppSettings();
    IQAppSettings(const IQAppSettings&) = delete;
    IQAppSettings& operator=(const IQAppSettings&) = delete;

    QString lastOpenDir() const;
    QString lastSaveDir() const;
    void setLastOpenDir(const QString& dir);
    void setLastSaveDir(const QString& dir);
    // How the library orders its views: a key (0 name, 1 date added, 2 file date, 3 size) and
    // whether from the largest down.
    int librarySortKey() const;
    bool librarySortDescending() const;
    void setLibrarySort(int key, bool descending);

private:
    QString folder(const QString& key) const;

    std::unique_ptr<QSettings> settings;
};

// The single instance, created before main() runs and never destroyed.
extern IQAppSettings* const gAppSettings;
