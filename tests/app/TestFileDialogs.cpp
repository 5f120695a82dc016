#include "support/TestMain.h"

#include "app/IQAppSettings.h"
#include "app/IQFileDialogs.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void uniqueFilePath_data();
    void uniqueFilePath();
    void imageNameFilter_data();
    void imageNameFilter();
    void settingsFallBackToPictures();
    void settingsRememberFolders();
};

void TestFileDialogs::uniqueFilePath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("free") << QStringList() << "photo.jpg"
                          << "photo.jpg";
    QTest::newRow("two taken") << QStringList{"photo.jpg", "photo_1.jpg"} << "photo.jpg"
                               << "photo_2.jpg";
    QTest::newRow("gap is not reused") << QStringList{"photo.jpg", "photo_2.jpg"} << "photo.jpg"
                                       << "photo_1.jpg";
    QTest::newRow("last dot splits") << QStringList{"archive.tar.gz"} << "archive.tar.gz"
                                     << "archive.tar_1.gz";
    QTest::newRow("no dot keeps no extension") << QStringList{"README", "README_1"} << "README"
                                               << "README_2";
    QTest::newRow("no dot, free") << QStringList() << "README"
                                  << "README";
    QTest::newRow("case matters") << QStringList{"Photo.JPG"} << "photo.jpg"
                                  << "photo.jpg";
}

void TestFileDialogs::uniqueFilePath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    for (const QString& file : existing) {
        QFile f(folder.filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    QCOMPARE(::uniqueFilePath(name, folder.path()), folder.path() + QLatin1Char('/') + expected);
}

void TestFileDialogs::imageNameFilter_data()
{
    QTest::addColumn<QList<QByteArray>>("formats");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typical") << QList<QByteArray>{"bmp", "jpeg", "png", "tiff", "xpm"}
                             << "All Images (*.bmp *.jpeg *.jpg *.png *.tiff *.tif );;bmp "
                                "(*.bmp);;jpeg (*.jpeg *.jpg);;png (*.png);;tiff (*.tiff *.tif)";
    QTest::newRow("xbm and xpm only") << QList<QByteArray>{"xbm", "XPM"} << "All Images ()";
    QTest::newRow("upper case is lowered")
        << QList<QByteArray>{"PNG"} << "All Images (*.png );;png (*.png)";
    QTest::newRow("short names too")
        << QList<QByteArray>{"jpeg", "jpg"}
        << "All Images (*.jpeg *.jpg *.jpg );;jpeg (*.jpeg *.jpg);;jpg (*.jpg)";
}

void TestFileDialogs::imageNameFilter()
{
    QFETCH(QList<QByteArray>, formats);
    QFETCH(QString, expected);
    QCOMPARE(buildImageNameFilter(formats), expected);
}

void TestFileDialogs::settingsFallBackToPictures()
{
    const QStringList pictures =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    const QString fallback = pictures.isEmpty() ? QDir::currentPath() : pictures.last();
    IQAppSettings settings(QStringLiteral("fallback.ini"));
    QCOMPARE(settings.lastOpenDir(), fallback);
    QCOMPARE(settings.lastSaveDir(), fallback);

    // A folder that has gone away falls back too.
    settings.setLastOpenDir(QDir::currentPath() + QStringLiteral("/gone"));
    QCOMPARE(settings.lastOpenDir(), fallback);
}

void TestFileDialogs::settingsRememberFolders()
{
    QTemporaryDir openFolder;
    QTemporaryDir saveFolder;
    {
        IQAppSettings settings(QStringLiteral("remember.ini"));
        settings.setLastOpenDir(openFolder.path());
        settings.setLastSaveDir(saveFolder.path());
    }
    IQAppSettings again(QStringLiteral("remember.ini"));
    QCOMPARE(again.lastOpenDir(), openFolder.path());
    QCOMPARE(again.lastSaveDir(), saveFolder.path());

    QSettings raw(QStringLiteral("remember.ini"), QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("app/lastOpenDir")).toString(), openFolder.path());
}

LUMENCACHE_TEST_MAIN(TestFileDialogs)
#include "TestFileDialogs.moc"
