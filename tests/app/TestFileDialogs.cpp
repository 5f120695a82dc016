#include "support/TestMain.h"

#include "app/IQAppSettings.h"
#include "app/IQFileDialogs.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void imageNameFilter_data();
    void imageNameFilter();
    void settingsFallBackToPictures();
    void settingsRememberFolders();
};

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
