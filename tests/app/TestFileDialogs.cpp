/*
 * Tests the file-dialog helpers and the settings file. It covers the image name filter built from
 * reader formats, the file name and filter suggested for saving, the remembered folders and
 * auto-lock minutes with their fallbacks, and the one-time move of the settings file into the
 * configuration folder. The last test drives the open, folder and save dialogs through
 * ModalDriver, whose armFor callback receives the dialog, and then searches the home folder for
 * any trace of the folders visited.
 */
#include "support/ModalDriver.h"
#include "support/TestMain.h"

#include "app/IQAppSettings.h"
#include "app/IQFileDialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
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
    void saveDialogSuggestions_data();
    void saveDialogSuggestions();
    void settingsFallBackToPictures();
    void settingsRememberFolders();
    void settingsKeepTheAutoLock_data();
    void settingsKeepTheAutoLock();
    void settingsLiveInConfigFolder();
    void dialogsKeepNoFolderHistory_data();
    void dialogsKeepNoFolderHistory();
};

void TestFileDialogs::imageNameFilter_data()
{
    QTest::addColumn<QList<QByteArray>>("formats");
    QTest::addColumn<QString>("expected");
    // The expected strings set the rules. jpeg adds *.jpg and tiff adds *.tif. The All Images list
    // ends with a space before ")". xbm and xpm are dropped whatever their case, and names are
    // lowered. A format given under both names is listed twice in All Images.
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

void TestFileDialogs::saveDialogSuggestions_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("name");
    const QString png = QStringLiteral("PNG image (*.png)");
    const QString jpeg = QStringLiteral("JPEG Image (*.jpeg *.jpg)");
    const QString bmp = QStringLiteral("Windows BMP image (*.bmp)");
    // The display name keeps its extension when the filter accepts it in any case, and takes the
    // format's extension otherwise. A format not offered, or no format, gives an empty filter and
    // a .png name. An empty display name gives an empty name.
    QTest::newRow("jpeg stays jpeg") << "holiday.jpg"
                                     << "jpeg" << jpeg << "holiday.jpg";
    QTest::newRow("long extension, any case") << "holiday.JPEG"
                                              << "jpeg" << jpeg << "holiday.JPEG";
    QTest::newRow("png") << "scan.png"
                         << "png" << png << "scan.png";
    QTest::newRow("bmp") << "old.bmp"
                         << "bmp" << bmp << "old.bmp";
    QTest::newRow("content decides") << "photo.png"
                                     << "jpeg" << jpeg << "photo.jpg";
    QTest::newRow("no extension") << "IMG_0001"
                                  << "jpeg" << jpeg << "IMG_0001.jpg";
    QTest::newRow("format not offered") << "anim.gif"
                                        << "gif" << QString() << "anim.png";
    QTest::newRow("no format") << "notes.txt" << QString() << QString() << "notes.png";
    QTest::newRow("no name") << QString() << "jpeg" << jpeg << QString();
}

void TestFileDialogs::saveDialogSuggestions()
{
    QFETCH(QString, displayName);
    QFETCH(QString, format);
    QFETCH(QString, filter);
    QFETCH(QString, name);
    QCOMPARE(saveImageFilterFor(format), filter);
    QCOMPARE(saveImageFileName(displayName, filter), name);
}

void TestFileDialogs::settingsFallBackToPictures()
{
    const QStringList pictures =
        QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    // Expected fallback: the last Pictures location, or the working directory when there is none.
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
        // Scoped so that this object is destroyed before a second one reads the same file.
        IQAppSettings settings(QStringLiteral("remember.ini"));
        settings.setLastOpenDir(openFolder.path());
        settings.setLastSaveDir(saveFolder.path());
    }
    IQAppSettings again(QStringLiteral("remember.ini"));
    QCOMPARE(again.lastOpenDir(), openFolder.path());
    QCOMPARE(again.lastSaveDir(), saveFolder.path());

    // Read through a plain QSettings so that the key app/lastOpenDir is pinned as part of the
    // file's format.
    QSettings raw(QStringLiteral("remember.ini"), QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("app/lastOpenDir")).toString(), openFolder.path());
}

void TestFileDialogs::settingsKeepTheAutoLock_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("minutes");
    // An absent value, a number that is not one of the choices, and a non-number all read as five;
    // only stored choices such as 0 are kept.
    QTest::newRow("nothing stored: five") << QVariant() << 5;
    QTest::newRow("off") << QVariant(0) << 0;
    QTest::newRow("one") << QVariant(1) << 1;
    QTest::newRow("thirty") << QVariant(30) << 30;
    // Edited by hand: the default, never "off".
    QTest::newRow("not a choice") << QVariant(7) << 5;
    QTest::newRow("not a number") << QVariant(QStringLiteral("soon")) << 5;
}

void TestFileDialogs::settingsKeepTheAutoLock()
{
    QFETCH(QVariant, stored);
    QFETCH(int, minutes);
    const QString file = QStringLiteral("autolock.ini");
    // Removed first so that a row storing nothing does not read the previous row's file.
    QFile::remove(file);
    if (stored.isValid())
        QSettings(file, QSettings::IniFormat)
            .setValue(QStringLiteral("security/autoLockMinutes"), stored);
    QCOMPARE(IQAppSettings(file).autoLockMinutes(), minutes);

    // A choice is on disk as soon as it is made.
    IQAppSettings settings(file);
    QVERIFY(settings.setAutoLockMinutes(15));
    // Read back through a separate QSettings to show the value reached the file, not just the
    // object.
    QCOMPARE(QSettings(file, QSettings::IniFormat)
                 .value(QStringLiteral("security/autoLockMinutes"))
                 .toInt(),
             15);
    QCOMPARE(IQAppSettings(file).autoLockMinutes(), 15);
}

void TestFileDialogs::settingsLiveInConfigFolder()
{
    // The test expects no settings file at the new path yet, so it needs a configuration folder
    // with no settings file in it.
    const QString path = IQAppSettings::defaultFilePath();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY(path.startsWith(config + QLatin1Char('/')));
    QVERIFY(!QFile::exists(path));

    // A file an earlier version left in the working directory is taken over once.
    QTemporaryDir openFolder, saveFolder, laterFolder, otherFolder;
    const QString oldPath = QDir::current().filePath(IQAppSettings::fileBaseName());
    // Guards against the working directory being the configuration folder, where the old and new
    // files would be one file.
    QVERIFY(QFileInfo(oldPath).absoluteFilePath() != QFileInfo(path).absoluteFilePath());
    {
        QSettings old(oldPath, QSettings::IniFormat);
        old.setValue(QStringLiteral("app/lastOpenDir"), openFolder.path());
        old.setValue(QStringLiteral("app/lastSaveDir"), saveFolder.path());
    }
    {
        IQAppSettings settings;
        QCOMPARE(settings.lastOpenDir(), openFolder.path());
        QCOMPARE(settings.lastSaveDir(), saveFolder.path());
        QVERIFY(QFile::exists(path));
        settings.setLastSaveDir(laterFolder.path());
    }
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Every group and other permission bit on the settings folder must be clear, leaving it
    // owner-only.
    QCOMPARE(QFile::permissions(QFileInfo(path).path()) & others, QFileDevice::Permissions());

    // Changes go to the new place only, and the old file is not read again.
    {
        // After the move, a write to the old file must not change what IQAppSettings reads:
        // lastOpenDir stays openFolder, not otherFolder.
        QSettings old(oldPath, QSettings::IniFormat);
        QCOMPARE(old.value(QStringLiteral("app/lastSaveDir")).toString(), saveFolder.path());
        old.setValue(QStringLiteral("app/lastOpenDir"), otherFolder.path());
    }
    IQAppSettings again;
    QCOMPARE(again.lastOpenDir(), openFolder.path());
    QCOMPARE(again.lastSaveDir(), laterFolder.path());
    QSettings raw(path, QSettings::IniFormat);
    QCOMPARE(raw.value(QStringLiteral("app/lastSaveDir")).toString(), laterFolder.path());

    QFile::remove(oldPath);
    QFile::remove(path);
}

void TestFileDialogs::dialogsKeepNoFolderHistory_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("accept");
    for (const char* kind : {"open", "folder", "save"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, accepted").arg(QLatin1String(kind))))
            << QString::fromLatin1(kind) << true;
        QTest::newRow(qPrintable(QStringLiteral("%1, cancelled").arg(QLatin1String(kind))))
            << QString::fromLatin1(kind) << false;
    }
}

void TestFileDialogs::dialogsKeepNoFolderHistory()
{
    QFETCH(QString, kind);
    QFETCH(bool, accept);
    // A folder name that can be looked for in every file afterwards.
    const QString folder = QDir::homePath() + QStringLiteral("/private-photos-7f3a9c");
    const QString visited = folder + QStringLiteral("/trip-2024-b81e");
    QVERIFY(QDir().mkpath(visited));
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(visited + QStringLiteral("/beach.png")));

    ModalDriver driver;
    driver.armFor<QFileDialog>([&](QWidget* modal) {
        auto* dialog = static_cast<QFileDialog*>(modal);
        // Moving into the subfolder gives the dialog a history to keep.
        dialog->setDirectory(visited);
        // Open and save type a file name into the dialog's name field; the folder dialog is
        // answered with its current directory.
        if (kind != QLatin1String("folder"))
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(kind == QLatin1String("open") ? QStringLiteral("beach.png")
                                                        : QStringLiteral("copy.png"));
        if (accept)
            static_cast<QDialog*>(dialog)->accept();
        else
            dialog->reject();
    });
    int result = QDialog::Rejected;
    QStringList files;
    QString path;
    if (kind == QLatin1String("open"))
        result = getOpenImageFiles(nullptr, files, folder, QFileDialog::ExistingFiles);
    else if (kind == QLatin1String("folder"))
        result = getExistingFolder(nullptr, path, folder);
    else
        result = getSaveImageFile(nullptr, path, folder, QString());
    QVERIFY(driver.answered());
    QCOMPARE(result, accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // An accepted dialog gives exactly one result: one file from open, or a path from folder or
    // save. A cancelled one gives nothing.
    QCOMPARE(files.size() + int(!path.isEmpty()), accept ? 1 : 0);

    // Qt's own record of the dialog is nowhere, and no file names either folder.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // QtProject.conf is where Qt's file dialog keeps its state, including the recent folders, by
    // default.
    QVERIFY(!QFileInfo::exists(config + QStringLiteral("/QtProject.conf")));
    // Other settings of the user's are where they were.
    QCOMPARE(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject"))
                 .fileName(),
             config + QStringLiteral("/QtProject.conf"));
    // Every file under home, hidden and system files included, is read and searched for either
    // folder name. Only the test folder itself, which holds the picture, is skipped.
    QDirIterator it(QDir::homePath(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (file.startsWith(folder + QLatin1Char('/')))
            continue;
        QFile opened(file);
        // A file that cannot be opened fails the test instead of being passed over unchecked.
        QVERIFY(opened.open(QIODevice::ReadOnly));
        const QByteArray content = opened.readAll();
        QVERIFY2(!content.contains("private-photos-7f3a9c") && !content.contains("trip-2024-b81e"),
                 qPrintable(file));
    }
}

LUMENCACHE_TEST_MAIN(TestFileDialogs)
#include "TestFileDialogs.moc"
