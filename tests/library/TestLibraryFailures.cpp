#include "support/CatalogueLock.h"
#include "support/TestMain.h"

#include "../storage/VaultFixtures.h"
#include "LibraryFrameKit.h"

#include "library/IQLibraryFrame.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQVaultJournal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <sys/resource.h>

#include <csignal>
#include <memory>

// What the user meets when the catalogue or the disk fails under the library frame: what the
// frame says, what it keeps showing, and what is left on disk and in the catalogue afterwards.

using namespace libraryframe;

namespace {

enum class Change
{
    Import,
    MoveToTrash,
    Restore,
    DeletePermanently,
    EmptyTrash,
    AddToFavorites,
    NewAlbum,
    AddToAlbum,
    DeleteAlbum,
};

// Every file write of this process stops at the given size while this object lives, as on a
// full disk: the write fails (EFBIG) instead of the process being killed by SIGXFSZ. The limit
// holds for every thread, so it is lifted as soon as the failure has been seen.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &previous) != 0)
            return;
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        held = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() { restore(); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    void restore()
    {
        if (held)
            setrlimit(RLIMIT_FSIZE, &previous);
        held = false;
        if (previousHandler != SIG_ERR)
            std::signal(SIGXFSZ, previousHandler);
        previousHandler = SIG_ERR;
    }

    bool held = false;

private:
    rlimit previous{};
    void (*previousHandler)(int) = SIG_ERR;
};

// Everything the catalogue lists, as comparable lines; "unreadable" when a read failed.
QStringList catalogueState()
{
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    QStringList state;
    state << QStringLiteral("photos: ") + names(catalogue->allFiles()).join(QLatin1Char(','));
    state << QStringLiteral("favorites: ") +
                 names(catalogue->favoriteFiles()).join(QLatin1Char(','));
    state << QStringLiteral("trash: ") + names(catalogue->trashedFiles()).join(QLatin1Char(','));
    for (const auto& album : catalogue->albums()) {
        state << QStringLiteral("album %1: %2")
                     .arg(album->albumName, names(catalogue->albumFiles(album->id)).join(','));
    }
    if (catalogue->lastOperationFailed())
        state << QStringLiteral("unreadable");
    return state;
}

QString busyText()
{
    return QCoreApplication::translate("IQDatabaseMgr", "IDS_CATALOGUE_BUSY");
}

QString diskText()
{
    return QCoreApplication::translate("IQDatabaseMgr", "IDS_CATALOGUE_DISK");
}

QString vaultUnwritableText()
{
    return QCoreApplication::translate("IQImportThread", "IDS_IMPORT_VAULT_UNWRITABLE");
}

// A JPEG of noise, which barely compresses: about side * side * 3 bytes on disk.
QString writeNoisePicture(const QString& folder, const QString& name, int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = random.generate() | 0xff000000u;
    }
    const QString path = QDir(folder).filePath(name);
    image.save(path, "JPEG", 100);
    return path;
}

// The colour at the middle of the picture a grid cell shows.
QColor cellColor(IQLibraryFrame& frame, int row)
{
    return list(frame)->item(row)->icon().pixmap(120, 120).toImage().pixelColor(60, 55);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestLibraryFailures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lockedCatalogueChangesNothing_data();
    void lockedCatalogueChangesNothing();
    void failedTrashExpiryToldOnceShown_data();
    void failedTrashExpiryToldOnceShown();
    void unreadableViewKeepsTheViewShown_data();
    void unreadableViewKeepsTheViewShown();
    void unreadableAlbumsGreyTheAlbumMenu();
    void fullDiskLeavesNothingBehind_data();
    void fullDiskLeavesNothingBehind();
    void craftedRowsKeepTheirFiles_data();
    void craftedRowsKeepTheirFiles();

private:
    QTemporaryDir sources;
};

void TestLibraryFailures::initTestCase()
{
    // Views show as soon as read, as a small library's do in use, whatever the machine's load.
    IQLibraryFrame::viewWaitMs = 60000;
    loadTranslation();
    QVERIFY(sources.isValid());
}

void TestLibraryFailures::init()
{
    IQLibraryFrame::viewWaitMs = 60000;
    QVERIFY(emptyCatalogue());
    // What a failed test left behind in the sandbox must not fail the next one as well.
    QVERIFY(QDir(fixtures::dataDirectory() + QStringLiteral("/vault")).removeRecursively());
    QFile::remove(IQVaultJournal::path());
}

void TestLibraryFailures::cleanup()
{
    // Workers of the last frame post their "done" after it is gone; nothing may be left over.
    QTest::qWait(10);
}

void TestLibraryFailures::lockedCatalogueChangesNothing_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<CatalogueLock::Kind>("kind");
    QTest::addColumn<QString>("told");
    const QString writeFailed = IQLibraryFrame::tr("IDS_CATALOGUE_WRITE_FAILED");
    QTest::newRow("import") << Change::Import << CatalogueLock::Exclusive
                            << IQLibraryFrame::tr("IDS_IMPORT_NOT_CATALOGUED").arg(2);
    QTest::newRow("move to the trash")
        << Change::MoveToTrash << CatalogueLock::Exclusive << writeFailed;
    QTest::newRow("restore") << Change::Restore << CatalogueLock::Exclusive << writeFailed;
    QTest::newRow("delete permanently")
        << Change::DeletePermanently << CatalogueLock::Exclusive << writeFailed;
    // Emptying reads the Trash first.
    QTest::newRow("empty trash") << Change::EmptyTrash << CatalogueLock::Exclusive
                                 << IQLibraryFrame::tr("IDS_CATALOGUE_READ_FAILED");
    QTest::newRow("empty trash, reads allowed")
        << Change::EmptyTrash << CatalogueLock::Writing << writeFailed;
    QTest::newRow("add to favorites")
        << Change::AddToFavorites << CatalogueLock::Exclusive << writeFailed;
    // The name check cannot read the albums, so the album is not even tried.
    QTest::newRow("new album") << Change::NewAlbum << CatalogueLock::Exclusive
                               << IQLibraryFrame::tr("IDS_CATALOGUE_READ_FAILED");
    QTest::newRow("new album, reads allowed")
        << Change::NewAlbum << CatalogueLock::Writing << writeFailed;
    QTest::newRow("add to album") << Change::AddToAlbum << CatalogueLock::Exclusive << writeFailed;
    QTest::newRow("add to album, reads allowed")
        << Change::AddToAlbum << CatalogueLock::Writing << writeFailed;
    QTest::newRow("delete album") << Change::DeleteAlbum << CatalogueLock::Exclusive << writeFailed;
}

// Another program holds the catalogue: the change is refused, the user is told why, and neither
// the catalogue, the vault nor the frame shows any trace of it.
void TestLibraryFailures::lockedCatalogueChangesNothing()
{
    QFETCH(Change, change);
    QFETCH(CatalogueLock::Kind, kind);
    QFETCH(QString, told);

    const auto a = addPhoto(sources.path(), QStringLiteral("a.jpg"), Qt::red);
    const auto b = addPhoto(sources.path(), QStringLiteral("b.jpg"), Qt::green);
    addAlbum(QStringLiteral("Trips"), {a});
    const QStringList fresh{writePicture(sources.path(), QStringLiteral("new1.jpg"), Qt::blue),
                            writePicture(sources.path(), QStringLiteral("new2.jpg"), Qt::yellow)};
    const bool inTrash = change == Change::Restore || change == Change::DeletePermanently ||
                         change == Change::EmptyTrash;
    if (inTrash)
        QVERIFY(trashPhotos({a, b}));

    IQLibraryFrame frame;
    show(frame);
    QTreeWidgetItem* view = change == Change::DeleteAlbum ? tree(frame)->topLevelItem(2)
                            : inTrash                     ? trashEntry(frame)
                                                          : tree(frame)->topLevelItem(0);
    tree(frame)->setCurrentItem(view);
    const QString trashCountBefore = countOf(frame, trashEntry(frame));
    const QStringList catalogueBefore = catalogueState();
    const QStringList vaultBefore = fixtures::vaultFiles();
    const QStringList journalBefore = IQVaultJournal::names();
    const QStringList gridBefore = listedNames(frame);
    const QString countBefore = info(frame);
    QCOMPARE(gridBefore.size(), change == Change::DeleteAlbum ? 1 : 2);

    std::unique_ptr<CatalogueLock> lock;
    auto takeLock = [&] {
        lock = std::make_unique<CatalogueLock>(kind);
        return lock->held;
    };
    ModalScript script;
    switch (change) {
    case Change::Import:
        QVERIFY(takeLock());
        script.run({script.messageBox()});
        frame.importFiles(fresh);
        break;
    case Change::MoveToTrash:
    case Change::Restore:
        select(frame, {0, 1});
        QVERIFY(takeLock());
        script.run({script.messageBox()});
        button(frame, change == Change::Restore ? "restoreButn" : "removeButn")->click();
        break;
    case Change::DeletePermanently:
    case Change::DeleteAlbum:
        select(frame, change == Change::DeleteAlbum ? QList<int>{0} : QList<int>{0, 1});
        QVERIFY(takeLock());
        script.run({script.messageBox(QMessageBox::Yes), script.messageBox()});
        button(frame, "removeButn")->click();
        break;
    case Change::EmptyTrash:
        QVERIFY(takeLock());
        if (kind == CatalogueLock::Exclusive)
            script.run({script.messageBox()});
        else
            script.run({script.messageBox(QMessageBox::Yes), script.messageBox()});
        button(frame, "emptyTrashButn")->click();
        break;
    case Change::AddToFavorites:
        select(frame, {0, 1});
        QVERIFY(takeLock());
        script.run({script.messageBox()});
        button(frame, "favButn")->click();
        break;
    case Change::NewAlbum:
        QVERIFY(takeLock());
        script.run({ModalScript::inputDialog(QStringLiteral("Beach")), script.messageBox()});
        button(frame, "_album_Button")->click();
        break;
    case Change::AddToAlbum: {
        // The menu is built from a readable catalogue; the lock comes before the choice.
        select(frame, {1});
        bool chosen = false;
        script.run({script.messageBox()});
        const QPoint onCell = cellCentre(frame, 1);
        menuEntries(
            [&] {
                QMetaObject::invokeMethod(&frame, "on_listWidget_customContextMenuRequested",
                                          Q_ARG(QPoint, onCell));
            },
            [&](QMenu* menu) {
                QAction* trips = findAction(menu, QStringLiteral("Trips"));
                if (trips && takeLock()) {
                    chosen = true;
                    trips->trigger();
                }
            });
        QVERIFY(chosen);
        break;
    }
    }
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    const QString message = script.texts.value(script.texts.size() - 1);
    QVERIFY2(message.startsWith(told) && message.endsWith(busyText()), qPrintable(message));
    if (change == Change::Import)
        QCOMPARE(script.progressMaximum, 2); // the worker stored both; only their rows failed

    // While the catalogue stays locked the frame shows what it showed.
    QCOMPARE(tree(frame)->currentItem(), view);
    QCOMPARE(listedNames(frame), gridBefore);
    QCOMPARE(info(frame), countBefore);
    QCOMPARE(tree(frame)->topLevelItem(2)->childCount(), 1);
    QCOMPARE(countOf(frame, trashEntry(frame)), trashCountBefore);

    lock.reset();
    QCOMPARE(catalogueState(), catalogueBefore);
    QCOMPARE(fixtures::vaultFiles(), vaultBefore);
    QCOMPARE(IQVaultJournal::names(), journalBefore);
    // Read again from the catalogue, the view is still the same.
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(1));
    tree(frame)->setCurrentItem(view);
    QCOMPARE(listedNames(frame), gridBefore);
    QCOMPARE(info(frame), countBefore);
}

void TestLibraryFailures::failedTrashExpiryToldOnceShown_data()
{
    QTest::addColumn<CatalogueLock::Kind>("kind");
    QTest::newRow("trash unreadable") << CatalogueLock::Exclusive;
    QTest::newRow("deletion refused") << CatalogueLock::Writing;
}

// The removal of old photos from the Trash at start fails: nothing is removed, and the user is
// told why as soon as the library is on screen (the start runs it before that).
void TestLibraryFailures::failedTrashExpiryToldOnceShown()
{
    QFETCH(CatalogueLock::Kind, kind);
    const auto old = addPhoto(sources.path(), QStringLiteral("old.jpg"), Qt::red);
    const QDateTime now = QDateTime::currentDateTime();
    QVERIFY(trashPhotos({old}, now.addDays(-31)));
    const QStringList catalogueBefore = catalogueState();
    const QStringList vaultBefore = fixtures::vaultFiles();

    IQLibraryFrame frame;
    ModalScript script;
    script.run({script.messageBox()});
    {
        CatalogueLock lock(kind);
        QVERIFY(lock.held);
        frame.removeExpiredTrash(now);
    }
    QTest::qWait(100);
    QVERIFY(!script.finished());
    show(frame);
    QTRY_VERIFY(script.finished());
    const QString message = script.texts.value(0);
    QVERIFY2(message.startsWith(IQLibraryFrame::tr("IDS_TRASH_EXPIRY_FAILED")) &&
                 message.endsWith(busyText()),
             qPrintable(message));
    QCOMPARE(catalogueState(), catalogueBefore);
    QCOMPARE(fixtures::vaultFiles(), vaultBefore);
    QCOMPARE(countOf(frame, trashEntry(frame)), QStringLiteral("1"));
}

void TestLibraryFailures::unreadableViewKeepsTheViewShown_data()
{
    QTest::addColumn<int>("from"); // top-level entry, or 3 for the album
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("clicked");
    QTest::addColumn<QStringList>("shownAfterwards");
    // Read later: a view of a large library, shown when its read comes (which here fails).
    QTest::addColumn<bool>("readLater");
    QTest::newRow("photos to favorites") << 0 << 1 << false << QStringList{"a.jpg"} << false;
    QTest::newRow("photos to favorites, clicked")
        << 0 << 1 << true << QStringList{"a.jpg"} << false;
    QTest::newRow("album to albums, clicked") << 3 << 2 << true << QStringList{"Trips"} << false;
    QTest::newRow("photos to favorites, read later")
        << 0 << 1 << false << QStringList{"a.jpg"} << true;
    QTest::newRow("photos to trash, read later") << 0 << 3 << true << QStringList{} << true;
    QTest::newRow("album to photos, read later")
        << 3 << 0 << true << QStringList{"a.jpg", "b.jpg"} << true;
}

// A view that cannot be read is not an empty one: the frame says so and stays on the view it
// shows, rather than an empty grid and "0" under the new heading.
void TestLibraryFailures::unreadableViewKeepsTheViewShown()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, clicked);
    QFETCH(QStringList, shownAfterwards);
    QFETCH(bool, readLater);

    const auto a = addPhoto(sources.path(), QStringLiteral("a.jpg"), Qt::red, 1);
    const auto b = addPhoto(sources.path(), QStringLiteral("b.jpg"), Qt::green);
    addAlbum(QStringLiteral("Trips"), {a, b});
    IQLibraryFrame frame;
    show(frame);
    QTreeWidgetItem* albumEntry = tree(frame)->topLevelItem(2)->child(0);
    QTreeWidgetItem* shown = from == 3 ? albumEntry : tree(frame)->topLevelItem(from);
    QTreeWidgetItem* wanted = tree(frame)->topLevelItem(to);
    tree(frame)->setCurrentItem(shown);
    const QStringList gridBefore = listedNames(frame);
    const QString countBefore = info(frame);
    QCOMPARE(gridBefore, (QStringList{"a.jpg", "b.jpg"}));
    IQLibraryFrame::viewWaitMs = readLater ? -1 : 60000;

    {
        CatalogueLock lock(CatalogueLock::Exclusive);
        QVERIFY(lock.held);
        ModalScript script;
        script.run({script.messageBox()});
        if (clicked) {
            QTest::mouseClick(tree(frame)->viewport(), Qt::LeftButton, {},
                              tree(frame)->visualItemRect(wanted).center());
        } else {
            tree(frame)->setCurrentItem(wanted);
        }
        QTRY_VERIFY(script.finished());
        const QString message = script.texts.value(0);
        QVERIFY2(message.startsWith(IQLibraryFrame::tr("IDS_CATALOGUE_READ_FAILED")) &&
                     message.endsWith(busyText()),
                 qPrintable(message));
        QTRY_COMPARE(tree(frame)->currentItem(), shown);
        QCOMPARE(tree(frame)->selectedItems(), QList<QTreeWidgetItem*>{shown});
        QCOMPARE(listedNames(frame), gridBefore);
        QCOMPARE(info(frame), countBefore);
        QCOMPARE(button(frame, "Trips")->isVisible(), shown == albumEntry);
        QCOMPARE(button(frame, "favButn")->isVisible(), true);
    }

    // Readable again, the same choice shows the view.
    tree(frame)->setCurrentItem(wanted);
    QTRY_COMPARE(listedNames(frame), shownAfterwards);
    QVERIFY(!button(frame, "Trips")->isVisible());
}

// Without the album list the "add to album" submenu can do nothing (a new album's name cannot
// be checked either): it is greyed, not shown as if there were no albums.
void TestLibraryFailures::unreadableAlbumsGreyTheAlbumMenu()
{
    addPhoto(sources.path(), QStringLiteral("a.jpg"), Qt::red);
    addAlbum(QStringLiteral("Trips"));
    IQLibraryFrame frame;
    show(frame);
    select(frame, {0});
    const QPoint onCell = cellCentre(frame, 0);
    auto albumMenuState = [&] {
        QString state = QStringLiteral("(no submenu)");
        menuEntries(
            [&] {
                QMetaObject::invokeMethod(&frame, "on_listWidget_customContextMenuRequested",
                                          Q_ARG(QPoint, onCell));
            },
            [&](QMenu* menu) {
                for (QAction* action : menu->actions()) {
                    if (action->menu() && action->text() == IQLibraryFrame::tr("IDS_ADD_TO_ALBUM"))
                        state = action->isEnabled() ? QStringLiteral("enabled")
                                                    : QStringLiteral("greyed");
                }
            });
        return state;
    };
    {
        CatalogueLock lock(CatalogueLock::Exclusive);
        QVERIFY(lock.held);
        QCOMPARE(albumMenuState(), QStringLiteral("greyed"));
    }
    QCOMPARE(albumMenuState(), QStringLiteral("enabled"));
}

void TestLibraryFailures::fullDiskLeavesNothingBehind_data()
{
    QTest::addColumn<bool>("atVault");
    QTest::addColumn<int>("limit");
    // The noise picture is about 300 KB; the small ones and their thumbnails stay under 2 KB,
    // while SQLite's first write to its rollback journal (a header and one 4 KB page) does not
    // fit in 4 KB.
    QTest::newRow("vault write") << true << 64 * 1024;
    QTest::newRow("catalogue write") << false << 4 * 1024;
}

// A full disk, at the vault write or at the catalogue write: the import is reported with its
// reason and leaves no vault file, no journal entry and no row.
void TestLibraryFailures::fullDiskLeavesNothingBehind()
{
    QFETCH(bool, atVault);
    QFETCH(int, limit);

    addPhoto(sources.path(), QStringLiteral("old.jpg"), Qt::gray);
    QStringList paths;
    if (atVault) {
        paths << writeNoisePicture(sources.path(), QStringLiteral("large.jpg"), 320);
        QVERIFY(QFileInfo(paths.first()).size() > 2 * limit);
    } else {
        paths << writePicture(sources.path(), QStringLiteral("small1.jpg"), Qt::red)
              << writePicture(sources.path(), QStringLiteral("small2.jpg"), Qt::blue);
        for (const QString& path : qAsConst(paths))
            QVERIFY(QFileInfo(path).size() < limit / 2);
    }
    IQLibraryFrame frame;
    show(frame);
    const QStringList catalogueBefore = catalogueState();
    const QStringList vaultBefore = fixtures::vaultFiles();
    const QStringList journalBefore = IQVaultJournal::names();

    FileSizeLimit full{rlim_t(limit)};
    QVERIFY(full.held);
    ModalScript script;
    const ModalScript::Step answer = script.messageBox();
    script.run({[&](QWidget* modal) {
        if (!qobject_cast<QMessageBox*>(modal))
            return false;
        full.restore();
        return answer(modal);
    }});
    frame.importFiles(paths);
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    full.restore();

    const QString message = script.texts.value(0);
    if (atVault) {
        QCOMPARE(message, IQLibraryFrame::failureReport(
                              IQLibraryFrame::tr("IDS_IMPORT_FAILED_MESSAGE").arg(1),
                              {{QDir::toNativeSeparators(paths.first()), vaultUnwritableText()}}));
    } else {
        // The stores fitted; only the rows did not.
        QCOMPARE(message, IQLibraryFrame::tr("IDS_IMPORT_NOT_CATALOGUED").arg(2) +
                              QStringLiteral("\n\n") + diskText());
    }
    QCOMPARE(listedNames(frame), QStringList{"old.jpg"});
    QCOMPARE(catalogueState(), catalogueBefore);
    QCOMPARE(fixtures::vaultFiles(), vaultBefore);
    QCOMPARE(IQVaultJournal::names(), journalBefore);

    // The catalogue took no harm: the same import now goes through.
    script.run({script.messageBox()});
    frame.importFiles(paths);
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QCOMPARE(listedNames(frame).size(), 1 + paths.size());
}

void TestLibraryFailures::craftedRowsKeepTheirFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("absolute, outside the vault") << QStringLiteral("absolute");
    QTest::newRow("through ..") << QStringLiteral("dotdot");
    QTest::newRow("relative") << QStringLiteral("relative");
    QTest::newRow("link in the vault") << QStringLiteral("link");
}

// A row naming files outside the vault: it shows without a thumbnail, and deleting it from the
// Trash removes the row, leaves the named files as they were and tells the user so.
void TestLibraryFailures::craftedRowsKeepTheirFiles()
{
    QFETCH(QString, kind);

    // Real vault files of a blue picture, copied out of the vault: were they read, the cell
    // would show blue; were they removed, the copies would be gone.
    QTemporaryDir outside(QDir::currentPath() + QStringLiteral("/outside-XXXXXX"));
    QVERIFY(outside.isValid());
    const auto model = IQEncryptedFile::create(
        writePicture(sources.path(), QStringLiteral("crafted.jpg"), Qt::blue));
    QVERIFY(model);
    const QString photoCopy = outside.filePath(QFileInfo(model->filePath).fileName());
    const QString thumbnailCopy = outside.filePath(QFileInfo(model->fileThumbnail).fileName());
    QVERIFY(QFile::copy(model->filePath, photoCopy));
    QVERIFY(QFile::copy(model->fileThumbnail, thumbnailCopy));
    QVERIFY(IQEncryptedFile::removeVaultFiles(*model));
    const QByteArray photoBytes = fixtures::readFile(photoCopy);
    const QByteArray thumbnailBytes = fixtures::readFile(thumbnailCopy);

    auto crafted = std::make_shared<IQEncryptedFile>();
    crafted->fileDisplayName = model->fileDisplayName;
    crafted->fileModificationDate = model->fileModificationDate;
    crafted->fileSize = model->fileSize;
    crafted->fileUTI = model->fileUTI;
    QStringList links;
    const auto removeLinks = qScopeGuard([&] {
        for (const QString& link : qAsConst(links))
            QFile::remove(link);
    });
    const QString vault = IQEncryptedFile::vaultPath();
    auto named = [&](const QString& copy, const QString& subdirectory) {
        const QString fileName = QFileInfo(copy).fileName();
        if (kind == QLatin1String("absolute"))
            return copy;
        if (kind == QLatin1String("relative"))
            return QDir::current().relativeFilePath(copy);
        const QString inVault = vault + QLatin1Char('/') + subdirectory;
        if (kind == QLatin1String("dotdot")) {
            const int depth = inVault.split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
            return inVault + QStringLiteral("/..").repeated(depth) + copy;
        }
        const QString link = inVault + QLatin1Char('/') + fileName;
        if (QFile::link(copy, link))
            links << link;
        return link;
    };
    crafted->filePath = named(photoCopy, QStringLiteral("TFO"));
    crafted->fileThumbnail = named(thumbnailCopy, QStringLiteral("TFT"));
    // Each path really leads to the copy, and only the vault's rules keep it from being used.
    QCOMPARE(QFileInfo(crafted->filePath).canonicalFilePath(),
             QFileInfo(photoCopy).canonicalFilePath());
    QCOMPARE(QFileInfo(crafted->fileThumbnail).canonicalFilePath(),
             QFileInfo(thumbnailCopy).canonicalFilePath());
    if (kind == QLatin1String("relative"))
        QVERIFY(QDir::isRelativePath(crafted->filePath) && !crafted->filePath.contains(".."));
    QVERIFY(IQDatabaseMgr::instance()->insertFiles({crafted}));
    const auto real = addPhoto(sources.path(), QStringLiteral("real.jpg"), Qt::red);
    QVERIFY(trashPhotos({crafted, real}));

    IQLibraryFrame frame;
    show(frame);
    tree(frame)->setCurrentItem(trashEntry(frame));
    QCOMPARE(listedNames(frame), (QStringList{"crafted.jpg", "real.jpg"}));
    QTRY_VERIFY_WITH_TIMEOUT(thumbnailsSettled(frame), slow);
    QCOMPARE(cellColor(frame, 0).alpha(), 0);
    QVERIFY2(cellColor(frame, 1).red() > 200, qPrintable(cellColor(frame, 1).name()));

    select(frame, {0, 1});
    ModalScript script;
    script.run({script.messageBox(QMessageBox::Yes), script.messageBox()});
    button(frame, "removeButn")->click();
    QTRY_VERIFY(script.finished());
    QCOMPARE(script.texts.size(), 2);
    QCOMPARE(script.texts.last(),
             IQLibraryFrame::failureReport(
                 IQLibraryFrame::tr("IDS_DELETE_FILES_LEFT_MESSAGE").arg(1),
                 {{QStringLiteral("crafted.jpg"), IQLibraryFrame::tr("IDS_VAULT_FILES_LEFT")}}));

    QCOMPARE(listedNames(frame), QStringList());
    QCOMPARE(catalogueState(), (QStringList{"photos: ", "favorites: ", "trash: "}));
    QCOMPARE(fixtures::readFile(photoCopy), photoBytes);
    QCOMPARE(fixtures::readFile(thumbnailCopy), thumbnailBytes);
    QVERIFY(!QFile::exists(real->filePath) && !QFile::exists(real->fileThumbnail));
}

LUMENCACHE_TEST_MAIN(TestLibraryFailures)
#include "TestLibraryFailures.moc"
