#pragma once

#include <QList>
#include <QString>

#include <memory>

class QSettings;

// The plain interface preferences: the folders last used for importing and exporting and the
// slideshow's interval, kept in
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
    // Seconds each photo of a slideshow shows: one of slideshowIntervals, 3 unless chosen.
    int slideshowInterval() const;
    void setSlideshowInterval(int seconds);
    static const QList<int> slideshowIntervals;

private:
    QString folder(const QString& key) const;

    std::unique_ptr<QSettings> settings;
};

// The single instance, created before main() runs and never destroyed.
extern IQAppSettings* const gAppSettings;
