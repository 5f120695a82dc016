/*
 * Drives the library frame end to end against the catalogue and the vault. Each test slot fills
 * the catalogue through the kit's addPhoto and addAlbum, builds an IQLibraryFrame, and then works
 * its tree entries, buttons, context menus and keys, while a ModalScript answers each modal dialog
 * in the order it appears. Before every slot, init empties the catalogue, sorts by name ascending
 * and sets the security level to 0, so expected name orders and prompts start from the same state.
 * Background jobs (import, export, backup, restore) are paused with JobHold after a chosen number
 * of files, so the progress dialog, cancelling and partial results can be checked. Results are
 * read from the frame's widgets, from IQDatabaseMgr and from the vault's files.
 */
#include "support/JobHold.h"
#include "support/TestMain.h"
#include "support/VaultContents.h"

#include "LibraryFrameKit.h"

#include "app/IQAppSettings.h"
#include "library/IQBackupPasswordDialog.h"
#include "library/IQFileListWidget.h"
#include "library/IQFolderImportDialog.h"
#include "library/IQJobProgressDialog.h"
#include "library/IQLibraryFrame.h"
#include "library/IQListWidgetItem.h"
#include "platform/Platform.h"
#include "security/IQPasswordManager.h"
#include "security/IQSecurityManager.h"
#include "security/IQVaultKey.h"
#include "storage/IQBackupThread.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQExportThread.h"
#include "storage/IQImportThread.h"
#include "storage/IQRestoreThread.h"
#include "storage/IQVaultJournal.h"
#include "storage/IQVaultSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace {

// Returns the file's whole contents, or an empty array when it cannot be opened, so a file that
// was never written compares as empty instead of stopping the test.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks a key up in the IQLibraryFrame context of the installed translators, so expected texts
// follow whatever catalogue or NewKeys supplies; an untranslated key comes back as the key itself,
// as QCoreApplication::translate does.
QString frameText(const char* key)
{
    return QCoreApplication::translate("IQLibraryFrame", key);
}

// The finish notification with its count filled in: importedText(5) puts 5 into the %1 of
// IDS_FINISH_NOTIFICATION. Import checks compare message boxes against it rather than against
// fixed English.
QString importedText(int count)
{
    return frameText("IDS_FINISH_NOTIFICATION").arg(count);
}

// Finds a child of the progress dialog by object name; the result is null when no child has that
// name, so callers depend on the dialog keeping names such as nameLabel, countLabel and
// cancelButn.
template <typename T>
T* dialogChild(IQJobProgressDialog* dialog, const char* name)
{
    return dialog->findChild<T*>(QLatin1String(name));
}

// English texts of keys the shipped catalogues do not have yet, so that the tests see their
// numbers filled in.
class NewKeys : public QTranslator
{
public:
    // A QTranslator with no file loaded reports itself empty; overriding isEmpty makes this one
    // count as holding translations although its texts live in code.
    bool isEmpty() const override { return false; }
    // Answers only the pairs in its table, ignoring disambiguation and plural count; for any other
    // pair it returns a null QString, which the application takes as no answer and passes on to
    // the next translator or to the key itself.
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override
    {
        // A function-local static, built once on the first call; keys take the "context/source"
        // form that the lookup below builds.
        static const QHash<QByteArray, QString> texts{
            {"IQImportThread/IDS_IMPORT_DUPLICATE_IN_LIBRARY",
             QStringLiteral("already in the library")},
            {"IQImportThread/IDS_IMPORT_DUPLICATE_IN_TRASH",
             QStringLiteral("already in the library (in the Trash; restore it from there)")},
            {"IQImportThread/IDS_IMPORT_DUPLICATE_IN_IMPORT",
             QStringLiteral("the same as an earlier file of this import")},
            {"IQLibraryFrame/IDS_IMPORT_DUPLICATES_MESSAGE",
             QStringLiteral("%1 already in the library:")},
            {"IQLibraryFrame/IDS_IMPORT_NOTHING_NEW",
             QStringLiteral("Nothing new to import: all %1 file(s) are already in the library:")},
            {"IQLibraryFrame/IDS_PHOTO_NUM_FILTERED", QStringLiteral("%1 of %2 photos")},
            {"IQLibraryFrame/IDS_ALBUM_NUM_FILTERED", QStringLiteral("%1 of %2 albums")},
            {"IQLibraryFrame/IDS_EXPORT_DONE", QStringLiteral("Exported %1 photos to %2")},
            {"IQLibraryFrame/IDS_BACKUP_DONE", QStringLiteral("%1 photos were backed up to %2.")},
            {"IQLibraryFrame/IDS_RESTORE_DONE",
             QStringLiteral("%1 photos restored, %2 already in the library.")},
            {"IQBackupPasswordDialog/IDS_BACKUP_PASSWORD_SHORT",
             QStringLiteral("The backup's password must have at least %1 characters.")},
            {"IQLibraryFrame/IDS_EMPTY_TRASH_MESSAGE",
             QStringLiteral("Are you sure you want to permanently delete all %1 photo(s) in the "
                            "Trash?")},
            {"IQLibraryFrame/IDS_EMPTY_TRASH_HINT",
             QStringLiteral(
                 "The Trash is empty.\nDeleted photos wait here for %1 days, then they are "
                 "removed for good.")},
        };
        // Joins context and key with '/' to match the table, e.g. context IQLibraryFrame and key
        // IDS_EXPORT_DONE give "IQLibraryFrame/IDS_EXPORT_DONE".
        return texts.value(QByteArray(context) + '/' + source);
    }
};

// Takes the place of the desktop for opening folders.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL handed over, in arrival order; the export test expects exactly one, the target
    // folder.
    QList<QUrl> urls;
public slots:
    // Its name matches the slot name given to QDesktopServices::setUrlHandler, which invokes it by
    // that name for each file URL opened while the handler is set.
    void open(const QUrl& url) { urls << url; }
};

} // namespace

using namespace libraryframe;

// Qt Test runs each private slot as a test function; a slot named X_data supplies the rows of X,
// and init and cleanup run around every test function.
class TestLibraryFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyCatalogueShowsNothingToActOn();
    void buttonsAndCountLinePerView_data();
    void buttonsAndCountLinePerView();
    void selectionEnablesButtonsAndCountStaysTotal();
    void contextMenuPerView_data();
    void contextMenuPerView();
    void rightClickSelection();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void favoritesRoundTrip();
    void trashLife_data();
    void trashLife();
    void oldTrashRemovedAtStart_data();
    void oldTrashRemovedAtStart();
    void newAlbumNames_data();
    void newAlbumNames();
    void newAlbumInAlbumsViewIsListed();
    void renameTwiceThenRemoveByButton();
    void deleteAlbumsFromAlbumsView();
    void addToAlbumWithoutDuplicates();
    void removeFromAlbumAndOpenAlbum();
    void importEndsInGridWithNotification();
    void importReportsFailedSourcesOnce();
    void importWhileAlbumShownLeavesItAlone();
    void folderImportAsksThenBringsTheTreeIn_data();
    void folderImportAsksThenBringsTheTreeIn();
    void folderQuestionFitsItsText_data();
    void folderQuestionFitsItsText();
    void importReportsDuplicates_data();
    void importReportsDuplicates();
    void exportWritesTheOriginalsAndSaysWhere();
    void exportNamesPhotosItCouldNotWrite();
    void exportAsksPasswordAtHighLevel();
    void progressDialogGoesOnlyWithItsJob();
    void cancelledImportKeepsWhatItReported();
    void cancelledExportKeepsFinishedFiles();
    void failureReportListsTenThenCounts();
    void openingPhotosAndLocking();
    void viewSwitchWhileLoadingShowsOnlyNewThumbnails();
    void viewsReadLaterShowOnlyTheNewest();
    void favoriteStarAndShortenedNames();
    void emptyLibraryShowsHowToImport();
    void gridKeys();
    void filterAsYouType();
    void sortOrders_data();
    void sortOrders();
    void sortOrdersInAProtectedVault_data();
    void sortOrdersInAProtectedVault();
    void sortMenuAndDatesReadLater();
    void layoutFollowsTheLanguage_data();
    void layoutFollowsTheLanguage();
    void albumRenameFromMenuAndCounts();
    void backupAndRestoreThroughTheFrame();
    void backupPasswordRules_data();
    void backupPasswordRules();

private:
    // A photo of colour in the vault and the catalogue; favorite when rating is 1.
    std::shared_ptr<IQEncryptedFile> addPhoto(const QString& name, const QColor& color,
                                              int rating = 0);
    // Returns the path of a picture of the given colour written under sources; the tests use these
    // paths as import sources or as export originals.
    QString writePicture(const QString& name, const QColor& color);

    // One folder shared by every slot of the run, so a name written twice in different slots
    // refers to the same path.
    QTemporaryDir sources;
    // Kept alive for the whole run, as the application holds only a pointer to an installed
    // translator.
    NewKeys newKeys;
    // Installed after newKeys, and the application asks the most recently installed translator
    // first, so this one answers any key that both of them hold.
    NewKeyTexts newKeyTexts;
};

// Runs once before the first slot: sets the view wait, loads the program's translation and
// installs the two translators of new keys.
void TestLibraryFrame::initTestCase()
{
    // Views show as soon as read, as a small library's do in use, whatever the machine's load.
    IQLibraryFrame::viewWaitMs = 60000;
    loadTranslation();
    // Installed after loadTranslation, so these texts are consulted ahead of the shipped catalogue
    // for keys that it lacks.
    QCoreApplication::installTranslator(&newKeys);
    QCoreApplication::installTranslator(&newKeyTexts);
    // Every picture-writing helper depends on this folder; a failure in initTestCase stops the
    // whole run here rather than failing each slot separately.
    QVERIFY(sources.isValid());
}

// Runs before every slot and puts back shared state that slots change: the view wait, the
// catalogue, the remembered sort order and the security level.
void TestLibraryFrame::init()
{
    // viewsReadLaterShowOnlyTheNewest sets the wait to -1 and restores it only at its end, so a
    // failed comparison there would otherwise leave later slots with late views.
    IQLibraryFrame::viewWaitMs = 60000;
    // emptyCatalogue returns whether the catalogue was cleared; every count and list a slot
    // expects starts from nothing.
    QVERIFY(emptyCatalogue());
    // The sort choice is remembered across frames (sortOrders checks this), so a previous slot's
    // order must not leak into the name orders that later slots expect.
    gAppSettings->setLibrarySort(IQLibraryFrame::SortByName, false);
    // exportAsksPasswordAtHighLevel raises the level to 1; left there, every later export would
    // begin with a password prompt.
    gSecurityManager->securityLevel = 0;
}

void TestLibraryFrame::cleanup()
{
    // Workers of the last frame post their "done" after it is gone; nothing may be left over.
    QTest::qWait(10);
}

// Forwards to the kit's writePicture with this test's sources folder filled in.
QString TestLibraryFrame::writePicture(const QString& name, const QColor& color)
{
    return libraryframe::writePicture(sources.path(), name, color);
}

// Forwards to the kit's addPhoto with the sources folder; the returned file gives tests its
// filePath and fileThumbnail to check in the vault.
std::shared_ptr<IQEncryptedFile> TestLibraryFrame::addPhoto(const QString& name,
                                                            const QColor& color, int rating)
{
    return libraryframe::addPhoto(sources.path(), name, color, rating);
}

// A frame over an empty catalogue starts in the Photos view with its selection buttons disabled,
// and its tree holds the fixed entries with a zero Trash count.
void TestLibraryFrame::emptyCatalogueShowsNothingToActOn()
{
    // The frame is never shown here: the current entry, texts and style sheets are all set during
    // construction.
    IQLibraryFrame frame;
    // Photos is current without any setCurrentItem call.
    QCOMPARE(tree(frame)->currentItem()->type(), int(IQLibraryFrame::PhotosEntry));
    QCOMPARE(info(frame), QStringLiteral("0 Photo(s)"));
    // Nothing is listed and nothing selected, so each per-selection button starts disabled.
    for (const char* name : {"favButn", "removeButn", "exportButn"})
        QVERIFY(!button(frame, name)->isEnabled());
    QCOMPARE(button(frame, "lockButn")->text(), QStringLiteral("Lock"));
    QCOMPARE(button(frame, "removeButn")->toolTip(), QStringLiteral("Delete"));
    // Only the end of the remove button's style sheet is checked; the favorites button's sheet is
    // compared whole, its pressed and disabled states using the same image.
    QVERIFY(button(frame, "removeButn")
                ->styleSheet()
                .endsWith(QLatin1String("background: transparent;}")));
    QCOMPARE(button(frame, "favButn")->styleSheet(),
             QStringLiteral("QPushButton{padding:0px;border:1px transparent;image: "
                            "url(:/qlc/icon/icon_add_favorites_normal.png);background: "
                            "transparent;}QPushButton:pressed{padding:0px;border:1px "
                            "transparent;image: url(:/qlc/icon/icon_add_favorites_pressed.png);"
                            "background: transparent;}QPushButton:!enabled{padding:0px;border:"
                            "1px transparent;image: url(:/qlc/icon/icon_add_favorites_pressed.png)"
                            ";background: transparent}"));

    // Photos, Favorites, Albums, Trash; no album yet, so Albums stays collapsed and childless.
    QTreeWidget* entries = tree(frame);
    QCOMPARE(entries->topLevelItemCount(), 4);
    QCOMPARE(entries->topLevelItem(1)->type(), int(IQLibraryFrame::FavoritesEntry));
    QCOMPARE(entries->topLevelItem(2)->type(), int(IQLibraryFrame::AlbumsEntry));
    QCOMPARE(entries->topLevelItem(2)->childCount(), 0);
    // Each tree entry shows an item widget whose text sits in a QLabel named textLabel; every
    // check of an entry's text relies on that object name.
    auto* albumsLabel =
        entries->itemWidget(entries->topLevelItem(2), 0)->findChild<QLabel*>("textLabel");
    QCOMPARE(albumsLabel->text(), QStringLiteral("Albums"));
    QCOMPARE(entries->topLevelItem(3)->type(), int(IQLibraryFrame::TrashEntry));
    QCOMPARE(
        entries->itemWidget(entries->topLevelItem(3), 0)->findChild<QLabel*>("textLabel")->text(),
        frameText("IDS_TRASH"));
    // The Trash entry carries a count label even when it is empty.
    QCOMPARE(countOf(frame, entries->topLevelItem(3)), QStringLiteral("0"));
}

// Rows pick a view by index: 0 to 2 are the first three top-level entries, 3 the first album under
// Albums and 4 the Trash; each row gives which buttons should show and the count line.
void TestLibraryFrame::buttonsAndCountLinePerView_data()
{
    QTest::addColumn<int>("view"); // top-level entry; 3 for the first album, 4 for the Trash
    QTest::addColumn<bool>("favorite");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<bool>("trash");
    QTest::addColumn<QString>("count");
    // Photos counts a, b and c: d sits in the Trash, so 3 and not 4.
    QTest::newRow("photos") << 0 << true << true << false << QStringLiteral("3 Photo(s)");
    // Favorites counts only a; d is a favorite too but trashed.
    QTest::newRow("favorites") << 1 << false << true << false << QStringLiteral("1 Photo(s)");
    // The Albums view counts albums, First and Second, and offers neither favorites nor export.
    QTest::newRow("albums") << 2 << false << false << false << QStringLiteral("2 Album(s)");
    // First links a, b and d; the trashed d drops out, leaving 2.
    QTest::newRow("album") << 3 << true << true << false << QStringLiteral("2 Photo(s)");
    // Only the Trash shows restore and empty-trash buttons, and there the remove button deletes
    // for good.
    QTest::newRow("trash") << 4 << false << false << true << QStringLiteral("1 Photo(s)");
}

void TestLibraryFrame::buttonsAndCountLinePerView()
{
    QFETCH(int, view);
    QFETCH(bool, favorite);
    QFETCH(bool, exporting);
    QFETCH(bool, trash);
    QFETCH(QString, count);
    // a and d are favorites (rating 1); b and c are not.
    const auto a = addPhoto(QStringLiteral("a.jpg"), Qt::red, 1);
    const auto b = addPhoto(QStringLiteral("b.jpg"), Qt::green);
    addPhoto(QStringLiteral("c.jpg"), Qt::blue);
    // A favorite in the first album, but in the Trash: counted there only.
    const auto d = addPhoto(QStringLiteral("d.jpg"), Qt::blue, 1);
    addAlbum(QStringLiteral("First"), {a, b, d});
    addAlbum(QStringLiteral("Second"));
    // trashPhotos returns whether the move succeeded.
    QVERIFY(trashPhotos({d}));

    IQLibraryFrame frame;
    show(frame);
    QTreeWidgetItem* albums = tree(frame)->topLevelItem(2);
    // Albums comes up expanded here, since two albums exist.
    QVERIFY(albums->isExpanded());
    // Indices 3 and 4 are not top-level positions: 3 maps to the first album and 4 to trashEntry,
    // although the Trash itself is top-level item 3.
    QTreeWidgetItem* entry = view < 3 ? tree(frame)->topLevelItem(view)
                                      : (view == 3 ? albums->child(0) : trashEntry(frame));
    tree(frame)->setCurrentItem(entry);

    // Visibility, not enabled state, is compared: nothing is selected in any row.
    QCOMPARE(button(frame, "favButn")->isVisible(), favorite);
    QCOMPARE(button(frame, "exportButn")->isVisible(), exporting);
    QVERIFY(button(frame, "removeButn")->isVisible());
    QCOMPARE(button(frame, "removeButn")->toolTip(),
             trash ? frameText("IDS_DELETE_PERMANENTLY") : QStringLiteral("Delete"));
    QCOMPARE(button(frame, "restoreButn")->isVisible(), trash);
    QCOMPARE(button(frame, "emptyTrashButn")->isVisible(), trash);
    QCOMPARE(info(frame), count);
    // Side counts don't depend on the view: First shows 2 in every row because its trashed d is
    // not counted, and the Trash shows 1.
    QCOMPARE(countOf(frame, albums->child(0)), QStringLiteral("2"));
    QCOMPARE(countOf(frame, trashEntry(frame)), QStringLiteral("1"));
    // Only the album being shown offers its remove button.
    QCOMPARE(button(frame, "First")->isVisible(), view == 3);
    QVERIFY(!button(frame, "Second")->isVisible());
    // The new-album button shows in every view.
    QVERIFY(button(frame, "_album_Button")->isVisible());
}

// Selection enables the three action buttons, but the count line keeps the total of the view.
void TestLibraryFrame::selectionEnablesButtonsAndCountStaysTotal()
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        addPhoto(QLatin1String(name), Qt::gray);
    IQLibraryFrame frame;
    show(frame);
    // Listed by name, following the ascending name sort set in init.
    QCOMPARE(listedNames(frame), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    auto enabled = [&] {
        return QList<bool>{button(frame, "favButn")->isEnabled(),
                           button(frame, "removeButn")->isEnabled(),
                           button(frame, "exportButn")->isEnabled()};
    };
    QCOMPARE(enabled(), (QList<bool>{false, false, false}));
    // select takes grid rows, here a.jpg and b.jpg.
    select(frame, {0, 1});
    QCOMPARE(enabled(), (QList<bool>{true, true, true}));
    // Still 3, the view's total, not the 2 selected.
    QCOMPARE(info(frame), QStringLiteral("3 Photo(s)"));
    list(frame)->clearSelection();
    QCOMPARE(enabled(), (QList<bool>{false, false, false}));
}

// In these lists "|" stands for a separator, and an entry ending in ">" opens a submenu whose
// entries sit between "[" and "]".
void TestLibraryFrame::contextMenuPerView_data()
{
    QTest::addColumn<int>("view");
    QTest::addColumn<QStringList>("entries");
    const QStringList allAlbums{"New Album", "|", "First", "Second"};
    // Used in the album view: the album being shown, First, is left out of its own submenu.
    const QStringList otherAlbums{"New Album", "|", "Second"};
    QTest::newRow("photos") << 0
                            << (QStringList{"Open", "|", "Add To Album>", "["} + allAlbums +
                                QStringList{"]", "Add To Favorites", "|", "Delete"});
    // Favorites replaces Add To Favorites and Delete with Remove From Favorites.
    QTest::newRow("favorites") << 1
                               << (QStringList{"Open", "|", "Add To Album>", "["} + allAlbums +
                                   QStringList{"]", "|", "Remove From Favorites"});
    // The Albums grid lists albums, not photos, so the only entry deletes them.
    QTest::newRow("albums") << 2 << QStringList{"Delete"};
    QTest::newRow("album") << 3
                           << (QStringList{"Open", "|", "Add To Album>", "["} + otherAlbums +
                               QStringList{"]", "Remove From Album", "|", "Add To Favorites"});
    // The Trash offers no album or favorite entries, only opening, restoring and deleting for
    // good.
    QTest::newRow("trash") << 4
                           << QStringList{"Open", "|", frameText("IDS_RESTORE"), "|",
                                          frameText("IDS_DELETE_PERMANENTLY")};
}

void TestLibraryFrame::contextMenuPerView()
{
    QFETCH(int, view);
    QFETCH(QStringList, entries);
    const auto a = addPhoto(QStringLiteral("a.jpg"), Qt::red, 1);
    // b is a favorite but trashed at once, so the Trash view has a cell to click while Favorites
    // still shows only a.
    QVERIFY(trashPhotos({addPhoto(QStringLiteral("b.jpg"), Qt::red, 1)}));
    addAlbum(QStringLiteral("First"), {a});
    addAlbum(QStringLiteral("Second"));
    IQLibraryFrame frame;
    show(frame);
    QTreeWidgetItem* albums = tree(frame)->topLevelItem(2);
    tree(frame)->setCurrentItem(view < 3 ? tree(frame)->topLevelItem(view)
                                         : (view == 3 ? albums->child(0) : trashEntry(frame)));
    // Every view has at least one cell: a in Photos, Favorites and First, both albums in Albums, b
    // in the Trash.
    QVERIFY(list(frame)->count() >= 1);

    const QPoint onCell = cellCentre(frame, 0);
    QCOMPARE(menuEntries([&] { frame.on_listWidget_customContextMenuRequested(onCell); }), entries);
    // Empty space offers no menu.
    const QPoint empty(list(frame)->viewport()->width() - 5, list(frame)->viewport()->height() - 5);
    QVERIFY(!list(frame)->itemAt(empty));
    QCOMPARE(menuEntries([&] { frame.on_listWidget_customContextMenuRequested(empty); }),
             QStringList());
}

void TestLibraryFrame::rightClickSelection()
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        addPhoto(QLatin1String(name), Qt::gray);
    IQLibraryFrame frame;
    show(frame);
    // Reads the selection from each item in row order, so the list comes back ascending.
    auto selectedRows = [&] {
        QList<int> rows;
        for (int row = 0; row < list(frame)->count(); ++row) {
            if (list(frame)->item(row)->isSelected())
                rows << row;
        }
        return rows;
    };
    select(frame, {0, 1, 2});
    // On a selected cell the whole selection stays; on another cell it alone is selected.
    menuEntries([&] { frame.on_listWidget_customContextMenuRequested(cellCentre(frame, 1)); });
    QCOMPARE(selectedRows(), (QList<int>{0, 1, 2}));
    menuEntries([&] { frame.on_listWidget_customContextMenuRequested(cellCentre(frame, 3)); });
    QCOMPARE(selectedRows(), (QList<int>{3}));
}

// view is a top-level index here, so 1 is Favorites and 3 is the Trash itself, unlike the album
// index 3 elsewhere.
void TestLibraryFrame::deleteAsksFirst_data()
{
    QTest::addColumn<int>("view"); // top-level entry
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("listedAfter");
    QTest::addColumn<QStringList>("photosAfter"); // catalogue rows, in the Trash or not
    QTest::addColumn<QStringList>("favoritesAfter");
    const QStringList all{"a.jpg", "b.jpg", "c.jpg"};
    const QString deleteText = QStringLiteral(
        "Are you sure you want to permanently delete the selected photo(s) in the library?");
    const QString unfavorText =
        QStringLiteral("Are you sure you want to remove the selected photo(s) from the favorites?");
    // Answering No leaves every list as it was.
    QTest::newRow("favorites, no") << 1 << int(QMessageBox::No) << unfavorText << all << all << all;
    // Yes unflags a and b in Favorites only; the catalogue still holds all three.
    QTest::newRow("favorites, yes") << 1 << int(QMessageBox::Yes) << unfavorText
                                    << QStringList{"c.jpg"} << all << QStringList{"c.jpg"};
    // Only the Trash deletes for good.
    QTest::newRow("trash, no") << 3 << int(QMessageBox::No) << deleteText << all << all << all;
    // Yes removes a and b for good: the Trash lists c, and c is the only row left in the catalogue
    // and among favorites.
    QTest::newRow("trash, yes") << 3 << int(QMessageBox::Yes) << deleteText << QStringList{"c.jpg"}
                                << QStringList{"c.jpg"} << QStringList{"c.jpg"};
}

void TestLibraryFrame::deleteAsksFirst()
{
    QFETCH(int, view);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, listedAfter);
    QFETCH(QStringList, photosAfter);
    QFETCH(QStringList, favoritesAfter);
    const auto a = addPhoto(QStringLiteral("a.jpg"), Qt::red, 1);
    const auto b = addPhoto(QStringLiteral("b.jpg"), Qt::red, 1);
    const auto c = addPhoto(QStringLiteral("c.jpg"), Qt::red, 1);
    // Only the Trash rows trash the photos first; the Favorites rows rely on every photo being
    // added as a favorite.
    if (view == 3)
        QVERIFY(trashPhotos({a, b, c}));
    IQLibraryFrame frame;
    show(frame);
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(view));
    // Rows 0 and 1 are a and b in name order.
    select(frame, {0, 1});

    // answerRemove triggers the remove action, answers the question box with the given button and
    // returns the question's text, compared here.
    QCOMPARE(answerRemove(frame, QMessageBox::StandardButton(answer)), question);
    QCOMPARE(listedNames(frame), listedAfter);
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()), photosAfter);
    QCOMPARE(names(IQDatabaseMgr::instance()->favoriteFiles()), favoritesAfter);
    // The count line follows listedAfter, e.g. "1 Photo(s)" once a and b are gone.
    QCOMPARE(info(frame), QStringLiteral("%1 Photo(s)").arg(listedAfter.size()));
    // A deleted photo takes its vault files with it.
    QCOMPARE(QFile::exists(a->filePath), photosAfter.contains("a.jpg"));
    QCOMPARE(QFile::exists(a->fileThumbnail), photosAfter.contains("a.jpg"));
}

// Favorites are flagged from Photos, then unflagged from Favorites, without any photo leaving the
// library.
void TestLibraryFrame::favoritesRoundTrip()
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        addPhoto(QLatin1String(name), Qt::gray);
    IQLibraryFrame frame;
    show(frame);
    select(frame, {1, 2});
    button(frame, "favButn")->click();
    // Read back from the catalogue, in name order: rows 1 and 2 are b and c.
    QCOMPARE(names(IQDatabaseMgr::instance()->favoriteFiles()), (QStringList{"b.jpg", "c.jpg"}));
    // Flagging keeps every cell in Photos.
    QCOMPARE(list(frame)->count(), 3);

    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(1));
    QCOMPARE(listedNames(frame), (QStringList{"b.jpg", "c.jpg"}));
    select(frame, {0});
    // Removal from Favorites asks first; Yes only unflags b.
    answerRemove(frame, QMessageBox::Yes);
    QCOMPARE(listedNames(frame), QStringList{"c.jpg"});
    // The catalogue still holds all three photos.
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()),
             (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
}

void TestLibraryFrame::trashLife_data()
{
    // Two photos go to the Trash: a (a favorite) and b, both in the album Trips; c stays.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QString>("question"); // empty: none is asked
    QTest::addColumn<QStringList>("photosAfter");
    QTest::addColumn<QStringList>("favoritesAfter");
    QTest::addColumn<QStringList>("tripsAfter");
    QTest::addColumn<QStringList>("trashAfter");
    QTest::addColumn<QStringList>("rowsAfter");  // the catalogue's, in the Trash or not
    QTest::addColumn<QStringList>("linksAfter"); // Trips's, in the Trash or not
    const QStringList none;
    const QStringList all{"a.jpg", "b.jpg", "c.jpg"};
    // Restore gives both back unchanged: a still a favorite, both still in Trips, and no question
    // is asked.
    QTest::newRow("restore") << "restore" << QString() << all << QStringList{"a.jpg"}
                             << QStringList{"a.jpg", "b.jpg"} << none << all
                             << QStringList{"a.jpg", "b.jpg"};
    // Delete removes row 0 of the Trash, a, for good with its favorite flag and its Trips link; b
    // stays trashed and keeps its link.
    QTest::newRow("delete permanently")
        << "delete" << frameText("IDS_DELETE_PHOTOS_MESSAGE") << QStringList{"c.jpg"} << none
        << none << QStringList{"b.jpg"} << QStringList{"b.jpg", "c.jpg"} << QStringList{"b.jpg"};
    // Emptying asks with the count 2 filled in and removes a and b, their rows and their links; c
    // alone remains.
    QTest::newRow("empty trash") << "empty" << frameText("IDS_EMPTY_TRASH_MESSAGE").arg(2)
                                 << QStringList{"c.jpg"} << none << none << none
                                 << QStringList{"c.jpg"} << none;
}

// Delete moves photos to the Trash, out of every other view and count; from there they come
// back unchanged or go for good, with their rows, album links and vault files.
void TestLibraryFrame::trashLife()
{
    QFETCH(QString, ending);
    QFETCH(QString, question);
    QFETCH(QStringList, photosAfter);
    QFETCH(QStringList, favoritesAfter);
    QFETCH(QStringList, tripsAfter);
    QFETCH(QStringList, trashAfter);
    QFETCH(QStringList, rowsAfter);
    QFETCH(QStringList, linksAfter);
    const auto a = addPhoto(QStringLiteral("a.jpg"), Qt::red, 1);
    const auto b = addPhoto(QStringLiteral("b.jpg"), Qt::green);
    addPhoto(QStringLiteral("c.jpg"), Qt::blue);
    // addAlbum returns the album id used below to read Trips's links.
    const int trips = addAlbum(QStringLiteral("Trips"), {a, b});
    IQLibraryFrame frame;
    show(frame);
    QTreeWidgetItem* photos = tree(frame)->topLevelItem(0);
    QTreeWidgetItem* favorites = tree(frame)->topLevelItem(1);
    QTreeWidgetItem* album = tree(frame)->topLevelItem(2)->child(0);
    QTreeWidgetItem* trash = trashEntry(frame);
    // Setting the current entry is what makes the grid show that view; the lambda leaves the frame
    // on that entry.
    auto shown = [&](QTreeWidgetItem* entry) {
        tree(frame)->setCurrentItem(entry);
        return listedNames(frame);
    };

    // Delete asks nothing: the Trash gives the photos back.
    select(frame, {0, 1});
    // modalsDuring reports the modal windows shown during the call; an empty list means the click
    // asked nothing.
    QCOMPARE(modalsDuring([&] { button(frame, "removeButn")->click(); }), QStringList());
    QCOMPARE(listedNames(frame), QStringList{"c.jpg"});
    QCOMPARE(info(frame), QStringLiteral("1 Photo(s)"));
    // Trips shows 0 although its links remain: trashed photos are not counted.
    QCOMPARE(countOf(frame, album), QStringLiteral("0"));
    QCOMPARE(countOf(frame, trash), QStringLiteral("2"));
    QCOMPARE(shown(favorites), QStringList());
    QCOMPARE(shown(album), QStringList());
    QCOMPARE(shown(trash), (QStringList{"a.jpg", "b.jpg"}));
    QCOMPARE(info(frame), QStringLiteral("2 Photo(s)"));
    // The vault files stay while photos wait in the Trash.
    QVERIFY(QFile::exists(a->filePath) && QFile::exists(b->fileThumbnail));
    // The viewer pages through the Trash's photos.
    QSignalSpy opened(&frame, &IQLibraryFrame::browserItems);
    frame.on_listWidget_itemDoubleClicked(list(frame)->item(1));
    QCOMPARE(opened.size(), 1);
    // The second argument is every photo of the current view and the third the clicked row, so the
    // viewer starts at b within the Trash.
    QCOMPARE(opened.last().at(1).value<QList<std::shared_ptr<IQBaseImageItem>>>(),
             list(frame)->objects);
    QCOMPARE(opened.last().at(2).toInt(), 1);

    // The Trash's own way out.
    QString asked;
    // Records whether No is the default button, so that Enter would keep the photos; expected only
    // when a question is asked.
    bool noByDefault = false;
    ModalScript script;
    // A single step: the first message box is answered Yes and its text kept. Restore shows no
    // box, so the step never runs in that row.
    script.run({[&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box)
            return false;
        asked = box->text();
        noByDefault = box->defaultButton() == box->button(QMessageBox::No);
        box->button(QMessageBox::Yes)->click();
        return true;
    }});
    if (ending == QLatin1String("restore")) {
        select(frame, {0, 1});
        button(frame, "restoreButn")->click();
    } else if (ending == QLatin1String("delete")) {
        select(frame, {0});
        button(frame, "removeButn")->click();
    } else {
        QVERIFY(button(frame, "emptyTrashButn")->isEnabled());
        button(frame, "emptyTrashButn")->click();
    }
    // With an empty question (restore) the step never runs, so waiting for it is skipped.
    QTRY_VERIFY(question.isEmpty() || script.finished());
    QCOMPARE(asked, question);
    // noByDefault stays false when no box was shown, matching the empty question of restore.
    QCOMPARE(noByDefault, !question.isEmpty());
    QCOMPARE(listedNames(frame), trashAfter);
    QCOMPARE(countOf(frame, trash), QString::number(trashAfter.size()));
    // The empty-trash button is enabled only while the Trash holds something.
    QCOMPARE(button(frame, "emptyTrashButn")->isEnabled(), !trashAfter.isEmpty());
    QCOMPARE(countOf(frame, album), QString::number(tripsAfter.size()));
    QCOMPARE(shown(photos), photosAfter);
    QCOMPARE(shown(favorites), favoritesAfter);
    QCOMPARE(shown(album), tripsAfter);
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()), rowsAfter);
    QCOMPARE(names(IQDatabaseMgr::instance()->albumFiles(trips)), linksAfter);
    // Each photo keeps its vault file and thumbnail exactly while its catalogue row exists.
    for (const auto& photo : {a, b}) {
        const bool kept = rowsAfter.contains(photo->fileDisplayName);
        QCOMPARE(QFile::exists(photo->filePath), kept);
        QCOMPARE(QFile::exists(photo->fileThumbnail), kept);
    }
}

void TestLibraryFrame::oldTrashRemovedAtStart_data()
{
    // Photos trashed 31 and 29 days ago, and one trashed a minute ago.
    QTest::addColumn<int>("days");
    QTest::addColumn<QStringList>("kept"); // most recently trashed first
    // At 30 days, the photo trashed 31 days ago goes and the one trashed 29 days ago stays.
    QTest::newRow("30 days") << 30 << QStringList{"minute.jpg", "29.jpg"};
    // At 7 days both old photos go; only the one trashed a minute ago stays.
    QTest::newRow("7 days") << 7 << QStringList{"minute.jpg"};
    QTest::newRow("90 days") << 90 << QStringList{"minute.jpg", "29.jpg", "31.jpg"};
    // 0 removes nothing, whatever the age.
    QTest::newRow("never") << 0 << QStringList{"minute.jpg", "29.jpg", "31.jpg"};
}

void TestLibraryFrame::oldTrashRemovedAtStart()
{
    QFETCH(int, days);
    QFETCH(QStringList, kept);
    // The retention is a saved setting; it is set back to 30 at the end of the slot.
    QVERIFY(gAppSettings->setTrashRetentionDays(days));
    // One now serves both for the trashing dates and for the removal, so each age is exact: 31, 29
    // days and 60 seconds.
    const QDateTime now = QDateTime::currentDateTime();
    const auto old = addPhoto(QStringLiteral("31.jpg"), Qt::gray);
    const auto recent = addPhoto(QStringLiteral("29.jpg"), Qt::gray);
    const auto minute = addPhoto(QStringLiteral("minute.jpg"), Qt::gray);
    // outside is never trashed and must survive every row.
    const auto outside = addPhoto(QStringLiteral("outside.jpg"), Qt::gray);
    QVERIFY(trashPhotos({old}, now.addDays(-31)));
    QVERIFY(trashPhotos({recent}, now.addDays(-29)));
    QVERIFY(trashPhotos({minute}, now.addSecs(-60)));
    IQLibraryFrame frame;
    show(frame);
    tree(frame)->setCurrentItem(trashEntry(frame));
    QCOMPARE(countOf(frame, trashEntry(frame)), QStringLiteral("3"));

    // Quietly, when nothing fails.
    QCOMPARE(modalsDuring([&] { frame.removeExpiredTrash(now); }), QStringList());
    // The grid sorts by name, while trashedFiles returns the most recently trashed first, hence
    // the two orders.
    QStringList byName = kept;
    byName.sort();
    QCOMPARE(listedNames(frame), byName);
    QCOMPARE(countOf(frame, trashEntry(frame)), QString::number(kept.size()));
    QCOMPARE(names(IQDatabaseMgr::instance()->trashedFiles()), kept);
    // One more than kept: outside is catalogued but not trashed.
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()).size(), kept.size() + 1);
    for (const auto& photo : {old, recent, minute, outside}) {
        const bool stays = photo == outside || kept.contains(photo->fileDisplayName);
        QCOMPARE(QFile::exists(photo->filePath), stays);
        QCOMPARE(QFile::exists(photo->fileThumbnail), stays);
    }
    // init does not reset the retention, so it is put back here for later slots.
    QVERIFY(gAppSettings->setTrashRetentionDays(30));
}

void TestLibraryFrame::newAlbumNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("albumsAfter");
    const QString noName = QStringLiteral("Please input album name.");
    const QString taken = QStringLiteral("An album with this name already exists in the library.");
    // Spaces at both ends are trimmed before the name is stored.
    QTest::newRow("trimmed") << "  Beach  " << true << QString() << QStringList{"Trips", "Beach"};
    // Only spaces trim to nothing and warn; the dialog itself is still accepted.
    QTest::newRow("only spaces") << "   " << true << noName << QStringList{"Trips"};
    QTest::newRow("exact duplicate") << "Trips" << true << taken << QStringList{"Trips"};
    // Duplicates are found after trimming.
    QTest::newRow("duplicate after trimming") << " Trips " << true << taken << QStringList{"Trips"};
    // Names are compared case-sensitively: trips is a new album beside Trips.
    QTest::newRow("other case") << "trips" << true << QString() << QStringList{"Trips", "trips"};
    // A cancelled dialog warns of nothing and adds nothing.
    QTest::newRow("cancelled") << "Beach" << false << QString() << QStringList{"Trips"};
}

void TestLibraryFrame::newAlbumNames()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, warning);
    QFETCH(QStringList, albumsAfter);
    addAlbum(QStringLiteral("Trips"));
    IQLibraryFrame frame;
    show(frame);

    ModalScript script;
    // A warning box is scripted only when one is expected.
    QList<ModalScript::Step> steps{ModalScript::inputDialog(typed, accepted)};
    if (!warning.isEmpty())
        steps << script.messageBox();
    script.run(steps);
    button(frame, "_album_Button")->click();
    QTRY_VERIFY(script.finished());
    // script.texts collects the text of each message box it answers.
    QCOMPARE(script.texts, warning.isEmpty() ? QStringList() : QStringList{warning});
    QCOMPARE(albumNames(), albumsAfter);

    // One entry per album, in catalogue order, each with its name three times over and its id.
    QTreeWidgetItem* albums = tree(frame)->topLevelItem(2);
    QCOMPARE(albums->childCount(), albumsAfter.size());
    QVERIFY(albums->isExpanded());
    for (int i = 0; i < albums->childCount(); ++i) {
        QTreeWidgetItem* entry = albums->child(i);
        const QString name = albumsAfter.at(i);
        QCOMPARE(entry->type(), int(IQLibraryFrame::AlbumEntry));
        QCOMPARE(entry->data(0, IQLibraryFrame::albumNameRole).toString(), name);
        // The stored id must be the catalogue's own id for that name.
        QCOMPARE(entry->data(0, IQLibraryFrame::albumIdRole).toInt(),
                 IQDatabaseMgr::instance()->albumByName(name)->id);
        QWidget* row = tree(frame)->itemWidget(entry, 0);
        QCOMPARE(row->findChild<QLabel*>("textLabel")->text(), name);
        // The row's button is named after its album; it is the remove button used in
        // renameTwiceThenRemoveByButton.
        QVERIFY(row->findChild<QPushButton*>(name));
    }
    // Created from the Photos view, the album only adds its tree entry.
    QCOMPARE(info(frame), QStringLiteral("0 Photo(s)"));
}

// A new album created while the Albums view is shown also appears in the grid, after the existing
// ones.
void TestLibraryFrame::newAlbumInAlbumsViewIsListed()
{
    addAlbum(QStringLiteral("Trips"));
    IQLibraryFrame frame;
    show(frame);
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(2));
    ModalScript script;
    script.run({ModalScript::inputDialog(QStringLiteral("Beach"))});
    button(frame, "_album_Button")->click();
    QTRY_VERIFY(script.finished());
    QCOMPARE(listedNames(frame), (QStringList{"Trips", "Beach"}));
    QCOMPARE(info(frame), QStringLiteral("2 Album(s)"));
}

void TestLibraryFrame::renameTwiceThenRemoveByButton()
{
    const auto a = addPhoto(QStringLiteral("a.jpg"), Qt::gray);
    addAlbum(QStringLiteral("Trips"), {a});
    addAlbum(QStringLiteral("Other"));
    IQLibraryFrame frame;
    show(frame);
    QTreeWidgetItem* entry = tree(frame)->topLevelItem(2)->child(0);
    tree(frame)->setCurrentItem(entry);

    // Set by the dialog step to the text it opened with, so each rename shows the name current at
    // that moment.
    QString shownInitially;
    auto rename = [&](const QString& name) {
        ModalScript script;
        script.run({[&, name](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            if (!dialog)
                return false;
            shownInitially = dialog->textValue();
            dialog->setTextValue(name);
            dialog->accept();
            return true;
        }});
        // A double click on the album's tree entry opens the rename dialog.
        frame.on_libraryTreeWidget_itemDoubleClicked(entry, 0);
        QTRY_VERIFY(script.finished());
    };
    rename(QStringLiteral("Travel"));
    QCOMPARE(shownInitially, QStringLiteral("Trips"));
    rename(QStringLiteral("Journeys"));
    // The second dialog opens with the first rename's result, so the entry's stored name was
    // updated.
    QCOMPARE(shownInitially, QStringLiteral("Travel"));
    QCOMPARE(albumNames(), (QStringList{"Journeys", "Other"}));
    QCOMPARE(entry->data(0, IQLibraryFrame::albumNameRole).toString(), QStringLiteral("Journeys"));
    QWidget* row = tree(frame)->itemWidget(entry, 0);
    // The row's label follows the rename as well as the data role.
    QCOMPARE(row->findChild<QLabel*>("textLabel")->text(), QStringLiteral("Journeys"));

    // The renamed album is left out of its own submenu.
    select(frame, {0});
    const QStringList entries =
        menuEntries([&] { frame.on_listWidget_customContextMenuRequested(cellCentre(frame, 0)); });
    QVERIFY(entries.contains("Other"));
    QVERIFY(!entries.contains("Journeys"));

    // Its remove button still removes it; the Albums view then lists the rest.
    QPushButton* remove = row->findChild<QPushButton*>(QStringLiteral("Journeys"));
    QVERIFY(remove && remove->isVisible());
    // The album's remove button asks about albums, not photos, and Yes removes it.
    QCOMPARE(answerRemove(frame, QMessageBox::Yes, remove),
             QStringLiteral("Are you sure you want to remove the selected album(s) from the "
                            "library?"));
    // With the shown album gone, the frame moves to the Albums view.
    QCOMPARE(tree(frame)->currentItem()->type(), int(IQLibraryFrame::AlbumsEntry));
    QCOMPARE(tree(frame)->topLevelItem(2)->childCount(), 1);
    QCOMPARE(listedNames(frame), QStringList{"Other"});
    QCOMPARE(albumNames(), QStringList{"Other"});
    // Removing an album leaves its photo a in the library.
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()), QStringList{"a.jpg"});
}

void TestLibraryFrame::deleteAlbumsFromAlbumsView()
{
    addAlbum(QStringLiteral("One"));
    addAlbum(QStringLiteral("Two"));
    addAlbum(QStringLiteral("Three"));
    IQLibraryFrame frame;
    show(frame);
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(2));
    // Rows 0 and 1 are One and Two, listed in catalogue order.
    select(frame, {0, 1});
    answerRemove(frame, QMessageBox::Yes);
    QCOMPARE(listedNames(frame), QStringList{"Three"});
    QCOMPARE(albumNames(), QStringList{"Three"});
    QTreeWidgetItem* albums = tree(frame)->topLevelItem(2);
    QCOMPARE(albums->childCount(), 1);
    QCOMPARE(albums->child(0)->data(0, IQLibraryFrame::albumNameRole).toString(),
             QStringLiteral("Three"));
    // The count line counts albums in this view.
    QCOMPARE(info(frame), QStringLiteral("1 Album(s)"));
}

void TestLibraryFrame::addToAlbumWithoutDuplicates()
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        addPhoto(QLatin1String(name), Qt::gray);
    // The & checks menu escaping: QAction text treats a single & as a mnemonic marker, so the
    // entry must read "Trips && Tours" for the & to show.
    const int id = addAlbum(QStringLiteral("Trips & Tours"));
    IQLibraryFrame frame;
    show(frame);
    select(frame, {0, 1});

    // Twice through the submenu entry of the album (its "&" shown as such).
    for (int round = 0; round < 2; ++round) {
        // The second function runs on the menu while it is shown, triggering the album's entry.
        menuEntries([&] { frame.on_listWidget_customContextMenuRequested(cellCentre(frame, 0)); },
                    [](QMenu* menu) {
                        QAction* action = findAction(menu, QStringLiteral("Trips && Tours"));
                        QVERIFY(action);
                        action->trigger();
                    });
    }
    // Two rounds add a and b once each: a photo already in the album is not linked again.
    QCOMPARE(names(IQDatabaseMgr::instance()->albumFiles(id)), (QStringList{"a.jpg", "b.jpg"}));

    // "New Album" from the submenu, cancelled, adds nothing; accepted, fills the new album.
    for (bool accept : {false, true}) {
        ModalScript script;
        script.run({ModalScript::inputDialog(QStringLiteral("Fresh"), accept)});
        menuEntries([&] { frame.on_listWidget_customContextMenuRequested(cellCentre(frame, 0)); },
                    [](QMenu* menu) { findAction(menu, QStringLiteral("New Album"))->trigger(); });
        QTRY_VERIFY(script.finished());
    }
    // Only the accepted round created Fresh.
    QCOMPARE(albumNames(), (QStringList{"Trips & Tours", "Fresh"}));
    const int fresh = IQDatabaseMgr::instance()->albumByName(QStringLiteral("Fresh"))->id;
    // The accepted new album receives the selected photos straight away.
    QCOMPARE(names(IQDatabaseMgr::instance()->albumFiles(fresh)), (QStringList{"a.jpg", "b.jpg"}));
}

void TestLibraryFrame::removeFromAlbumAndOpenAlbum()
{
    const auto a = addPhoto(QStringLiteral("a.jpg"), Qt::gray);
    const auto b = addPhoto(QStringLiteral("b.jpg"), Qt::gray);
    addAlbum(QStringLiteral("Short"));
    // 80 letters, too long to fit a grid cell.
    const QString longName(80, QLatin1Char('L'));
    const int id = addAlbum(longName, {a, b});
    IQLibraryFrame frame;
    show(frame);

    // A double click on an album whose name does not fit its cell still opens that album.
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(2));
    // Row 1 is the long album: Short comes first in catalogue order.
    frame.on_listWidget_itemDoubleClicked(list(frame)->item(1));
    QCOMPARE(tree(frame)->currentItem()->data(0, IQLibraryFrame::albumIdRole).toInt(), id);
    QCOMPARE(listedNames(frame), (QStringList{"a.jpg", "b.jpg"}));

    select(frame, {0});
    QCOMPARE(
        answerRemove(frame, QMessageBox::Yes),
        QStringLiteral("Are you sure you want to remove the selected photo(s) from the album?"));
    QCOMPARE(listedNames(frame), QStringList{"b.jpg"});
    QCOMPARE(names(IQDatabaseMgr::instance()->albumFiles(id)), QStringList{"b.jpg"});
    // Removing from an album keeps the photo in the library.
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()), (QStringList{"a.jpg", "b.jpg"}));
}

void TestLibraryFrame::importEndsInGridWithNotification()
{
    addPhoto(QStringLiteral("old.jpg"), Qt::gray);
    const QStringList paths{writePicture(QStringLiteral("new1.jpg"), Qt::red),
                            writePicture(QStringLiteral("new2.png"), Qt::green),
                            writePicture(QStringLiteral("new3.jpg"), Qt::blue)};
    IQLibraryFrame frame;
    show(frame);
    ModalScript script;
    // The one scripted step answers the finish message box.
    script.run({script.messageBox()});
    frame.importFiles(paths);
    // slow is the longer timeout used for background work.
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    // The progress maximum is the number of sources, 3.
    QCOMPARE(script.progressMaximum, 3);
    QCOMPARE(script.texts,
             QStringList{"3 photo(s) have been encrypted and imported into the library."});
    // The new photos follow old.jpg in name order.
    QCOMPARE(listedNames(frame), (QStringList{"old.jpg", "new1.jpg", "new2.png", "new3.jpg"}));
    QCOMPARE(info(frame), QStringLiteral("4 Photo(s)"));
    // Waits for thumbnails to settle before the selection and button clicks that follow.
    QTRY_VERIFY(thumbnailsSettled(frame));

    // The new photos carry their catalogue ids: they can be used at once.
    select(frame, {1, 2});
    button(frame, "favButn")->click();
    QCOMPARE(names(IQDatabaseMgr::instance()->favoriteFiles()),
             (QStringList{"new1.jpg", "new2.png"}));
    const int id = addAlbum(QStringLiteral("Fresh"));
    // insertSelectedItemsToAlbum returns whether the links were made.
    QVERIFY(frame.insertSelectedItemsToAlbum(IQDatabaseMgr::instance()->albumByName("Fresh")));
    QCOMPARE(names(IQDatabaseMgr::instance()->albumFiles(id)),
             (QStringList{"new1.jpg", "new2.png"}));
    // In Photos the remove button moves the selection to the Trash with no question.
    button(frame, "removeButn")->click();
    QCOMPARE(names(IQDatabaseMgr::instance()->trashedFiles()).size(), 2);
    QCOMPARE(listedNames(frame), (QStringList{"old.jpg", "new3.jpg"}));
}

void TestLibraryFrame::importReportsFailedSourcesOnce()
{
    // Never written, so it cannot be read.
    const QString missing = sources.filePath(QStringLiteral("gone.jpg"));
    // A folder among the files cannot be read as a picture either.
    const QString folder = sources.filePath(QStringLiteral("a folder"));
    QVERIFY(QDir().mkpath(folder));
    const QStringList paths{writePicture(QStringLiteral("good1.jpg"), Qt::red), missing,
                            writePicture(QStringLiteral("good2.jpg"), Qt::green), folder};
    IQLibraryFrame frame;
    show(frame);
    ModalScript script;
    script.run({script.messageBox()});
    frame.importFiles(paths);
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    const QString unreadable = QStringLiteral("The file could not be read.");
    // One box: the success line, a blank line, a header counting 2 failures, then one line per
    // failure with its native path and reason.
    QCOMPARE(script.texts,
             QStringList{QStringLiteral("2 photo(s) have been encrypted and imported into the "
                                        "library.\n\n2 file(s) could not be imported:\n%1: %2\n"
                                        "%3: %2")
                             .arg(QDir::toNativeSeparators(missing), unreadable,
                                  QDir::toNativeSeparators(folder))});
    QCOMPARE(listedNames(frame), (QStringList{"good1.jpg", "good2.jpg"}));
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()), (QStringList{"good1.jpg", "good2.jpg"}));

    // Nothing stored at all: only the failures are reported.
    script.run({script.messageBox()});
    frame.importFiles({missing});
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QCOMPARE(script.texts.last(), QStringLiteral("1 file(s) could not be imported:\n%1: %2")
                                      .arg(QDir::toNativeSeparators(missing), unreadable));
    // Nothing new was listed: still the two good photos.
    QCOMPARE(list(frame)->count(), 2);
}

// An import while an album is shown does not add to that album's view; the photo appears in
// Photos.
void TestLibraryFrame::importWhileAlbumShownLeavesItAlone()
{
    const auto a = addPhoto(QStringLiteral("a.jpg"), Qt::gray);
    addAlbum(QStringLiteral("Trips"), {a});
    IQLibraryFrame frame;
    show(frame);
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(2)->child(0));
    ModalScript script;
    script.run({script.messageBox()});
    frame.importFiles({writePicture(QStringLiteral("b.jpg"), Qt::red)});
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    // The album view still shows only a.
    QCOMPARE(listedNames(frame), QStringList{"a.jpg"});
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(0));
    QCOMPARE(listedNames(frame), (QStringList{"a.jpg", "b.jpg"}));
}

void TestLibraryFrame::folderImportAsksThenBringsTheTreeIn_data()
{
    QTest::addColumn<int>("answer"); // 0 cancel, 1 import, 2 import with albums
    QTest::newRow("cancelled") << 0;
    QTest::newRow("without albums") << 1;
    QTest::newRow("an album per folder") << 2;
}

// Imports a folder tree, with or without an album per subfolder, after a dialog that can be
// cancelled.
void TestLibraryFrame::folderImportAsksThenBringsTheTreeIn()
{
    QFETCH(int, answer);
    const auto old = addPhoto(QStringLiteral("old.jpg"), Qt::gray);
    const int beach = addAlbum(QStringLiteral("Beach"), {old});
    QTemporaryDir temporary;
    const QString root = temporary.filePath(QStringLiteral("Holiday"));
    // The subfolder Beach has the same name as the existing album.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/Beach")));
    libraryframe::writePicture(root, QStringLiteral("a.jpg"), Qt::red);
    libraryframe::writePicture(root + QStringLiteral("/Beach"), QStringLiteral("b.png"), Qt::blue);
    // Two files that are not pictures, one with a .jpg name: recognised by content, both count as
    // not pictures.
    for (const QString& text : {QStringLiteral("/notes.txt"), QStringLiteral("/Beach/fake.jpg")}) {
        QFile file(root + text);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("no picture\n") > 0);
    }
    // Starts with folder albums off, so the "an album per folder" row proves the checkbox choice
    // is saved.
    gAppSettings->setFolderAlbums(false);

    IQLibraryFrame frame;
    show(frame);
    ModalScript script;
    QString asked;
    // Reads the question, sets the albums checkbox for row 2 only, then accepts for rows 1 and 2
    // and rejects for row 0.
    const ModalScript::Step options = [&](QWidget* modal) {
        auto* dialog = qobject_cast<IQFolderImportDialog*>(modal);
        if (!dialog)
            return false;
        asked = dialog->findChild<QLabel*>(QStringLiteral("textLabel"))->text();
        dialog->findChild<QCheckBox*>(QStringLiteral("albumsCheck"))->setChecked(answer == 2);
        answer > 0 ? dialog->accept() : dialog->reject();
        return true;
    };
    // The finish box is scripted only when the import goes ahead.
    script.run(answer > 0 ? QList<ModalScript::Step>{options, script.messageBox()}
                          : QList<ModalScript::Step>{options});
    // JobHold(1) lets one file finish and holds the rest until release, so the progress dialog can
    // be inspected mid-job.
    JobHold hold(1);
    frame.importFolders({root});
    if (answer > 0) {
        // Counted, the import says so and names each file it reports, by its name alone.
        QTRY_VERIFY_WITH_TIMEOUT(
            frame.progressDialog &&
                !dialogChild<QLabel>(frame.progressDialog, "nameLabel")->text().isEmpty(),
            slow);
        QCOMPARE(dialogChild<QLabel>(frame.progressDialog, "jobLabel")->text(),
                 frameText("IDS_IMPORTING"));
        // The dialog counts all four files, the two pictures and the two text files.
        QCOMPARE(frame.progressDialog->count(), 4);
        // The name shown has no folder part.
        QVERIFY(!dialogChild<QLabel>(frame.progressDialog, "nameLabel")->text().contains('/'));
    }
    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    // The question quotes the chosen folder's name, Holiday, with the locale's quotation marks.
    QCOMPARE(asked, QCoreApplication::translate("IQFolderImportDialog", "IDS_IMPORT_FOLDER_TEXT")
                        .arg(QLocale().quoteString(QStringLiteral("Holiday"))));
    QTRY_VERIFY(!frame.jobRunning());
    if (answer == 0) {
        QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()), QStringList{"old.jpg"});
        QVERIFY(script.texts.isEmpty());
        return;
    }
    // The pictures by content, the rest counted; the choice is remembered.
    QCOMPARE(script.texts, QStringList{importedText(2) + QStringLiteral("\n\n") +
                                       frameText("IDS_IMPORT_NOT_PICTURES").arg(2)});
    QCOMPARE(gAppSettings->folderAlbums(), answer == 2);
    QStringList listed = listedNames(frame);
    // Sorted here so the check does not depend on the sort order.
    listed.sort();
    QCOMPARE(listed, (QStringList{"a.jpg", "b.png", "old.jpg"}));
    if (answer == 1) {
        // Without folder albums, Beach is left as it was.
        QCOMPARE(albumNames(), QStringList{"Beach"});
        QCOMPARE(names(IQDatabaseMgr::instance()->albumFiles(beach)), QStringList{"old.jpg"});
        return;
    }
    // The folder's own album is added to; the chosen folder's name makes a new one, in the tree
    // with its count.
    QCOMPARE(albumNames(), (QStringList{"Beach", "Holiday"}));
    QCOMPARE(names(IQDatabaseMgr::instance()->albumFiles(beach)),
             (QStringList{"b.png", "old.jpg"}));
    QTreeWidgetItem* albums = tree(frame)->topLevelItem(2);
    QCOMPARE(albums->childCount(), 2);
    QTreeWidgetItem* holiday = albums->child(1);
    QCOMPARE(holiday->data(0, IQLibraryFrame::albumNameRole).toString(), QStringLiteral("Holiday"));
    QCOMPARE(tree(frame)
                 ->itemWidget(holiday, 0)
                 ->findChild<QLabel*>(QStringLiteral("countLabel"))
                 ->text(),
             QStringLiteral("1"));
    tree(frame)->setCurrentItem(holiday);
    QCOMPARE(listedNames(frame), QStringList{"a.jpg"});
}

void TestLibraryFrame::folderQuestionFitsItsText_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << int(QLocale::English);
    // Wrapped between any two characters, Japanese lines were measured narrower than they are.
    QTest::newRow("Japanese") << int(QLocale::Japanese);
}

void TestLibraryFrame::folderQuestionFitsItsText()
{
    QFETCH(int, language);
    QTranslator catalogue;
    // English uses the texts already installed.
    if (language != QLocale::English) {
        QVERIFY(catalogue.load(catalogueName(QLocale::Language(language))));
        QCoreApplication::installTranslator(&catalogue);
    }
    const QFont previousFont = QApplication::font();
    // Restores translator and font even when a check returns early.
    const auto restore = qScopeGuard([&] {
        QCoreApplication::removeTranslator(&catalogue);
        QApplication::setFont(previousFont);
    });
    // The program's font.
    QFont font(QStringLiteral("Arial"));
    // 13 pixels high.
    font.setPixelSize(13);
    QApplication::setFont(font);
    IQFolderImportDialog dialog(QStringList{QStringLiteral("/home/user/Pictures/Summer 2024")},
                                true, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Below the hint no more than the layout's spacings and its small spacer before the buttons.
    const int hintEnd = dialog.findChild<QLabel*>(QStringLiteral("hintLabel"))->geometry().bottom();
    const int buttons =
        dialog.findChild<QPushButton*>(QStringLiteral("importButn"))->geometry().top();
    const int spacing = dialog.layout()->spacing();
    // The allowance is two spacings plus 4 and 2 pixels; with a layout spacing of 6 the gap may be
    // at most 18 pixels.
    QVERIFY2(
        buttons - hintEnd <= 2 * spacing + 4 + 2,
        qPrintable(
            QStringLiteral("%1 pixels between the hint and the buttons").arg(buttons - hintEnd)));
}

void TestLibraryFrame::importReportsDuplicates_data()
{
    // Sources as name=colour; the same colour is the same bytes. "@" in the report stands for
    // the sources' folder.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("sourceList");
    QTest::addColumn<QStringList>("imported");
    QTest::addColumn<QString>("text");
    const QString done = QStringLiteral("%1 photo(s) have been encrypted and imported into the "
                                        "library.\n\n");
    // b and d have a's colour: a is stored and each later twin is reported against this import.
    QTest::newRow("twins in one import")
        << QString() << QStringList{"a.jpg=red", "b.jpg=red", "c.jpg=blue", "d.jpg=red"}
        << QStringList{"a.jpg", "c.jpg"}
        << done.arg(2) +
               "2 already in the library:\n@b.jpg: the same as an earlier file of this import\n"
               "@d.jpg: the same as an earlier file of this import";
    // kept.jpg is red in the library, so copy.jpg is a duplicate while c is new.
    QTest::newRow("in the library")
        << "library" << QStringList{"copy.jpg=red", "c.jpg=blue"}
        << QStringList{"c.jpg", "kept.jpg"}
        << done.arg(1) + "1 already in the library:\n@copy.jpg: already in the library";
    // The match is found in the Trash too, and the report says where.
    QTest::newRow("in the Trash")
        << "trash" << QStringList{"copy.jpg=red", "c.jpg=blue"} << QStringList{"c.jpg", "kept.jpg"}
        << done.arg(1) +
               "1 already in the library:\n@copy.jpg: already in the library (in the Trash; "
               "restore it from there)";
    // Both sources match kept: nothing is stored, and the report's header replaces the success
    // line.
    QTest::newRow("nothing new")
        << "library" << QStringList{"copy.jpg=red", "again.jpg=red"} << QStringList{"kept.jpg"}
        << QStringLiteral("Nothing new to import: all 2 file(s) are already in the library:\n"
                          "@copy.jpg: already in the library\n@again.jpg: already in the "
                          "library");
}

void TestLibraryFrame::importReportsDuplicates()
{
    QFETCH(QString, before);
    QFETCH(QStringList, sourceList);
    QFETCH(QStringList, imported);
    QFETCH(QString, text);
    // kept.jpg is catalogued for every row except the first.
    if (!before.isEmpty()) {
        const auto kept = addPhoto(QStringLiteral("kept.jpg"), Qt::red);
        if (before == QLatin1String("trash"))
            QVERIFY(trashPhotos({kept}));
    }
    // Copies of one written picture, so equal colours are equal bytes.
    QTemporaryDir folder;
    QStringList paths;
    for (const QString& entry : sourceList) {
        const QStringList parts = entry.split(QLatin1Char('='));
        // Each source is written as model.jpg and read back, so two entries of one colour hold
        // identical bytes.
        const QByteArray bytes =
            readAll(writePicture(QStringLiteral("model.jpg"), QColor(parts.at(1))));
        const QString path = folder.filePath(parts.at(0));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        paths << path;
    }
    // Vault files before the import, to count what it adds.
    const int filesBefore = vaultFiles().size();
    IQLibraryFrame frame;
    show(frame);
    ModalScript script;
    script.run({script.messageBox()});
    frame.importFiles(paths);
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QCOMPARE(script.texts,
             QStringList{QString(text).replace(
                 QLatin1Char('@'), QDir::toNativeSeparators(folder.path() + QLatin1Char('/')))});
    QStringList all = names(IQDatabaseMgr::instance()->allFiles());
    all.sort();
    QCOMPARE(all, imported);
    // A duplicate leaves nothing in the vault.
    const int stored = imported.size() - (before.isEmpty() ? 0 : 1);
    // Two vault files per stored photo, the file and its thumbnail; e.g. "in the library" lists c
    // and kept, stored = 2 - 1 = 1, so two new files.
    QCOMPARE(vaultFiles().size(), filesBefore + 2 * stored);
}

void TestLibraryFrame::exportWritesTheOriginalsAndSaysWhere()
{
    const QString first = writePicture(QStringLiteral("one.jpg"), Qt::red);
    const QString second = writePicture(QStringLiteral("two.png"), Qt::blue);
    // Catalogued straight from the source files, so the export must reproduce them byte for byte.
    for (const QString& path : {first, second})
        IQDatabaseMgr::instance()->insertFiles({IQEncryptedFile::create(path)});
    IQLibraryFrame frame;
    show(frame);
    select(frame, {0, 1});
    QTemporaryDir target;
    // The folder is "opened" here rather than in a file manager.
    UrlCatcher opened;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &opened, "open");
    ModalScript script;
    QString notice;
    // Two steps: the folder dialog answered with the target, then the notice, where the
    // open-folder button is pressed.
    script.run({ModalScript::folderDialog(target.path()), [&](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    if (!box)
                        return false;
                    notice = box->text();
                    for (QAbstractButton* choice : box->buttons()) {
                        if (choice->text() == frameText("IDS_OPEN_FOLDER"))
                            choice->click();
                    }
                    return true;
                }});
    button(frame, "exportButn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    // Taken down once the notice is answered; opened lives only in this function.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Both the export worker and its progress dialog are gone once the job ends.
    QTRY_VERIFY_WITH_TIMEOUT(!frame.exportWorker && !frame.progressDialog, slow);
    // The notice names the folder by its last part only, e.g. a target ending in /abc gives abc.
    QCOMPARE(notice, QStringLiteral("Exported 2 photos to %1").arg(QDir(target.path()).dirName()));
    QCOMPARE(opened.urls, QList<QUrl>{QUrl::fromLocalFile(target.path())});
    // The exported files match their originals byte for byte.
    QCOMPARE(readAll(target.filePath("one.jpg")), readAll(first));
    QCOMPARE(readAll(target.filePath("two.png")), readAll(second));
}

void TestLibraryFrame::exportNamesPhotosItCouldNotWrite()
{
    const auto lost = addPhoto(QStringLiteral("lost.jpg"), Qt::red);
    addPhoto(QStringLiteral("kept.jpg"), Qt::blue);
    // Removing the stored file leaves one photo that cannot be exported.
    QVERIFY(QFile::remove(lost->filePath));
    IQLibraryFrame frame;
    show(frame);
    select(frame, {0, 1});
    QTemporaryDir target;
    ModalScript script;
    script.run({ModalScript::folderDialog(target.path()), script.messageBox()});
    button(frame, "exportButn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    // Only the failure is reported; the other photo is written.
    QCOMPARE(script.texts, QStringList{"1 photo(s) could not be exported:\nlost.jpg: The stored "
                                       "photo is missing from the vault."});
    QVERIFY(QFile::exists(target.filePath("kept.jpg")));
    QVERIFY(!QFile::exists(target.filePath("lost.jpg")));
}

void TestLibraryFrame::exportAsksPasswordAtHighLevel()
{
    addPhoto(QStringLiteral("a.jpg"), Qt::red);
    // The prompt is checked against the current user's saved password.
    QVERIFY(gPasswordManager->setCredentials(currentUserName(), QStringLiteral("s3cret")));
    gSecurityManager->securityLevel = 1;
    IQLibraryFrame frame;
    show(frame);
    select(frame, {0});

    // Whatever follows the prompt is recorded and closed (a folder dialog closed is cancelled),
    // so a step that shows something unexpected cannot block the test.
    ModalScript script;
    const ModalScript::Step anything = [&script](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            script.texts << box->text();
        return modal->close();
    };

    // Cancel is a cancel: no message, and no folder is asked for.
    script.run({ModalScript::inputDialog(QStringLiteral("s3cret"), false), anything});
    button(frame, "exportButn")->click();
    // script.seen names the class of each modal met, in order; no QFileDialog means the cancel
    // stopped the export.
    QCOMPARE(script.seen, QStringList{"QInputDialog"});
    QVERIFY(script.texts.isEmpty());

    // Compared exactly as typed: with spaces around it, the password is wrong.
    script.seen.clear();
    script.run({ModalScript::inputDialog(QStringLiteral("  s3cret ")), anything});
    button(frame, "exportButn")->click();
    QTRY_VERIFY(script.finished());
    QCOMPARE(script.seen, (QStringList{"QInputDialog", "QMessageBox"}));
    // The wrong password ends in a message box, not a folder dialog.
    QCOMPARE(script.texts, QStringList{"The password is incorrect."});

    // The right password leads on to the folder dialog.
    script.seen.clear();
    script.run({ModalScript::inputDialog(QStringLiteral("s3cret")), anything});
    button(frame, "exportButn")->click();
    QTRY_VERIFY(script.finished());
    QCOMPARE(script.seen, (QStringList{"QInputDialog", "QFileDialog"}));
    // The folder dialog was closed, which cancels, so no export worker was started.
    QVERIFY(!frame.exportWorker);
}

void TestLibraryFrame::progressDialogGoesOnlyWithItsJob()
{
    // 120 letters plus .jpg, far wider than the dialog.
    const QString longName = QString(120, QLatin1Char('n')) + QStringLiteral(".jpg");
    QStringList paths;
    // Each of its own colour: the same picture twice would be stored once.
    int shade = 0;
    for (const QString& name : {QStringLiteral("p0.jpg"), QStringLiteral("p1.jpg"), longName,
                                QStringLiteral("p3.jpg"), QStringLiteral("p4.jpg")})
        paths << writePicture(name, QColor(200, 40 * shade++, 0));
    IQLibraryFrame frame;
    show(frame);
    // Two files finish and the rest wait until release.
    JobHold hold(2);
    frame.importFiles(paths);
    // QPointer turns null once the dialog is deleted, which the end of the slot waits for.
    QPointer<IQJobProgressDialog> dialog = frame.progressDialog;
    QVERIFY(dialog);
    QTRY_COMPARE_WITH_TIMEOUT(dialog->doneCount(), 2, slow);
    QVERIFY(dialog->isVisible());
    // Window modal: it blocks the frame's window but not the whole application.
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);
    QVERIFY(!QGuiApplication::applicationDisplayName().isEmpty());
    QCOMPARE(dialog->windowTitle(), QGuiApplication::applicationDisplayName());
    QCOMPARE(
        dialogChild<QLabel>(dialog, "countLabel")->text(),
        QCoreApplication::translate("IQJobProgressDialog", "IDS_PROGRESS_COUNT").arg(3).arg(5));
    // The file under way, by name, cut in the middle to fit.
    QLabel* name = dialogChild<QLabel>(dialog, "nameLabel");
    QVERIFY2(name->text().startsWith(QStringLiteral("nnn")) &&
                 name->text().endsWith(QStringLiteral(".jpg")) &&
                 name->text().contains(QChar(0x2026)),
             qPrintable(name->text()));
    // The shortened name fits the dialog's width.
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <=
            IQJobProgressDialog::dialogWidth);
    QCOMPARE(dialogChild<QPushButton>(dialog, "cancelButn")->text(),
             QCoreApplication::translate("IQJobProgressDialog", "IDS_CANCEL"));

    // Neither Escape nor the window's close button takes the dialog from the running job.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    // close() returns false, as the dialog refuses the close while its job runs.
    QVERIFY(!dialog->close());
    QVERIFY(dialog->isVisible());
    QVERIFY(frame.jobRunning());

    ModalScript script;
    script.run({script.messageBox()});
    hold.release();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QCOMPARE(script.texts, QStringList{importedText(5)});
    QVERIFY(!frame.jobRunning());
    // The dialog is deleted once the job ends.
    QTRY_VERIFY(!dialog);

    // The job is over for the frame too: the next one runs.
    script.run({script.messageBox()});
    frame.importFiles({writePicture(QStringLiteral("late.jpg"), Qt::blue)});
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QCOMPARE(script.texts.last(), importedText(1));
    // 5 + 1 = 6 cells.
    QCOMPARE(list(frame)->count(), 6);
}

void TestLibraryFrame::cancelledImportKeepsWhatItReported()
{
    // Enough sources that those not begun at the cancel outnumber the threads that store.
    const int kept = 4;
    // e.g. with 8 ideal threads, 4 + 8 + 20 = 32 sources.
    const int count = kept + QThread::idealThreadCount() + 20;
    QStringList paths;
    QStringList keptNames;
    for (int i = 0; i < count; ++i) {
        // Two-digit numbers keep name order equal to source order: c00, c01, up to c31.
        const QString name = QStringLiteral("c%1.jpg").arg(i, 2, 10, QLatin1Char('0'));
        // Each source gets its own colour, so none is a duplicate.
        paths << writePicture(name, QColor(0, 255 - i, i));
        if (i < kept)
            keptNames << name;
    }
    IQLibraryFrame frame;
    show(frame);
    // Source kept and those after it stay in flight until the cancel: they are stored after it,
    // and must go again.
    JobHold hold(kept);
    frame.importFiles(paths);
    // Waits until the four held files are done.
    QTRY_COMPARE_WITH_TIMEOUT(frame.progressDialog->doneCount(), kept, slow);

    ModalScript script;
    script.run({script.messageBox()});
    dialogChild<QPushButton>(frame.progressDialog, "cancelButn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    // The cancelled count is count - kept, e.g. 28 of 32.
    QCOMPARE(script.texts, QStringList{importedText(kept) + QStringLiteral("\n\n") +
                                       frameText("IDS_IMPORT_CANCELLED").arg(count - kept)});
    QVERIFY(!frame.jobRunning());
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()), keptNames);
    QCOMPARE(listedNames(frame), keptNames);
    // What was reported is what the vault holds; no name is left waiting in the journal.
    QCOMPARE(vaultFiles(), cataloguedVaultFiles());
    QCOMPARE(IQVaultJournal::names(), QStringList());
    // Stores not begun at the cancel never began.
    QVERIFY2(hold.begun() < count, qPrintable(QString::number(hold.begun())));
}

void TestLibraryFrame::cancelledExportKeepsFinishedFiles()
{
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        // Hues 0, 50, up to 250, so the six pictures differ.
        paths << writePicture(QStringLiteral("e%1.jpg").arg(i), QColor::fromHsv(i * 50, 200, 200));
        IQDatabaseMgr::instance()->insertFiles({IQEncryptedFile::create(paths.last())});
    }
    IQLibraryFrame frame;
    show(frame);
    select(frame, {0, 1, 2, 3, 4, 5});
    QTemporaryDir target;
    // Three files finish; the fourth is held while in flight.
    JobHold hold(3);
    QStringList whileHeld;
    // Runs while the job is held, listing the target with hidden files included.
    hold.whileHeld = [&](int) {
        whileHeld = QDir(target.path()).entryList(QDir::Files | QDir::Hidden);
    };
    ModalScript script;
    script.run({ModalScript::folderDialog(target.path())});
    button(frame, "exportButn")->click();
    // The folder dialog is answered before the job starts.
    QTRY_VERIFY(script.finished());
    QTRY_COMPARE_WITH_TIMEOUT(frame.progressDialog->doneCount(), 3, slow);

    script.run({script.messageBox()});
    dialogChild<QPushButton>(frame.progressDialog, "cancelButn")->click();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    // Both numbers are 3 here: three of the six files were done at the cancel.
    QCOMPARE(script.texts, QStringList{frameText("IDS_EXPORT_CANCELLED").arg(3).arg(3)});
    QVERIFY(!frame.jobRunning());
    // The file in flight had been begun, under its hidden name; it is gone, and the finished
    // ones are whole.
    QCOMPARE(whileHeld, (QStringList{".e3.jpg.lumencache-part", "e0.jpg", "e1.jpg", "e2.jpg"}));
    // After the cancel only the three finished files remain.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"e0.jpg", "e1.jpg", "e2.jpg"}));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(readAll(target.filePath(QStringLiteral("e%1.jpg").arg(i))), readAll(paths.at(i)));
}

void TestLibraryFrame::failureReportListsTenThenCounts()
{
    QList<QPair<QString, QString>> failures;
    // Thirteen failures, f1 to f13, each with the same reason.
    for (int i = 1; i <= 13; ++i)
        failures.append({QStringLiteral("f%1").arg(i), QStringLiteral("why")});
    const QStringList lines =
        IQLibraryFrame::failureReport(QStringLiteral("Head:"), failures).split('\n');
    // The head, ten listed failures and the closing count: 1 + 10 + 1 = 12.
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.first(), QStringLiteral("Head:"));
    // Index 10 is f10: the head takes index 0.
    QCOMPARE(lines.at(10), QStringLiteral("f10: why"));
    // The three failures past ten are only counted.
    QCOMPARE(lines.last(), QStringLiteral("and 3 more"));
    // With exactly ten there is no count: the head and ten entries joined by ten newlines.
    QCOMPARE(
        IQLibraryFrame::failureReport(QStringLiteral("Head:"), failures.mid(0, 10)).count('\n'),
        10);
}

void TestLibraryFrame::openingPhotosAndLocking()
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg", "e.jpg", "f.jpg"})
        addPhoto(QLatin1String(name), Qt::gray);
    IQLibraryFrame frame;
    show(frame);
    QSignalSpy opened(&frame, &IQLibraryFrame::browserItems);
    QSignalSpy locked(&frame, &IQLibraryFrame::lock);

    // A double click pages through the whole view, starting at the clicked photo.
    frame.on_listWidget_itemDoubleClicked(list(frame)->item(4));
    QCOMPARE(opened.size(), 1);
    // The first argument is the frame that sent it.
    QCOMPARE(opened.last().at(0).value<QFrame*>(), &frame);
    auto openedList = opened.last().at(1).value<QList<std::shared_ptr<IQBaseImageItem>>>();
    QCOMPARE(openedList, list(frame)->objects);
    // The clicked row, 4, is where the viewer starts.
    QCOMPARE(opened.last().at(2).toInt(), 4);

    // Open from the menu pages through the selection only, from its first photo.
    select(frame, {2, 3});
    menuEntries([&] { frame.on_listWidget_customContextMenuRequested(cellCentre(frame, 2)); },
                [](QMenu* menu) { findAction(menu, QStringLiteral("Open"))->trigger(); });
    QCOMPARE(opened.size(), 2);
    openedList = opened.last().at(1).value<QList<std::shared_ptr<IQBaseImageItem>>>();
    QCOMPARE(openedList, list(frame)->objects.mid(2, 2));
    // Index 0 within the selection, not grid row 2.
    QCOMPARE(opened.last().at(2).toInt(), 0);

    button(frame, "lockButn")->click();
    QCOMPARE(locked.size(), 1);
    // The lock signal carries the frame as its argument.
    QCOMPARE(locked.last().at(0).value<QFrame*>(), &frame);
}

void TestLibraryFrame::viewSwitchWhileLoadingShowsOnlyNewThumbnails()
{
    for (int i = 0; i < 40; ++i) {
        // Every fourth photo is a favorite: rows 0, 4 up to 36 make 10, painted blue; the rest are
        // red.
        const bool favorite = i % 4 == 0;
        addPhoto(QStringLiteral("p%1.jpg").arg(i, 2, 10, QLatin1Char('0')),
                 favorite ? Qt::blue : Qt::red, favorite ? 1 : 0);
    }
    IQLibraryFrame frame;
    show(frame);
    // Photos is loading (the frame just listed it); switch away before any result arrives.
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(1));
    QCOMPARE(list(frame)->count(), 10);
    QTRY_VERIFY_WITH_TIMEOUT(thumbnailsSettled(frame), slow);
    for (int row = 0; row < list(frame)->count(); ++row) {
        // Samples near the centre of a 120-pixel thumbnail; a leftover Photos thumbnail would show
        // red.
        const QColor centre =
            list(frame)->item(row)->icon().pixmap(120, 120).toImage().pixelColor(60, 55);
        QVERIFY2(centre.blue() > 200 && centre.red() < 60, qPrintable(centre.name()));
    }
}

// A large library's views are read off the interface thread and shown when read; a view left
// before its read came never shows, and meanwhile the grid offers nothing of another view.
void TestLibraryFrame::viewsReadLaterShowOnlyTheNewest()
{
    const auto kept = addPhoto(QStringLiteral("kept.jpg"), Qt::blue, 1);
    const auto binned = addPhoto(QStringLiteral("binned.jpg"), Qt::red);
    QVERIFY(trashPhotos({binned}));
    // With -1 the frame does not wait for reads, so each view arrives only once read.
    IQLibraryFrame::viewWaitMs = -1;
    IQLibraryFrame frame;
    show(frame);
    // The Photos view still arrives once read: kept alone, binned being trashed.
    QTRY_COMPARE(listedNames(frame), QStringList{"kept.jpg"});

    // Photos to the Trash and on to Favorites before either read comes: only Favorites shows.
    tree(frame)->setCurrentItem(trashEntry(frame));
    // While the Trash is read, the grid is empty, the count line says loading and the buttons
    // acting on the view stay disabled.
    QCOMPARE(list(frame)->count(), 0);
    QCOMPARE(info(frame), IQLibraryFrame::tr("IDS_LOADING_PHOTOS"));
    QVERIFY(!button(frame, "removeButn")->isEnabled());
    QVERIFY(!button(frame, "emptyTrashButn")->isEnabled());
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(1));
    QTRY_COMPARE(listedNames(frame), QStringList{"kept.jpg"});
    // 200 ms gives the earlier Trash read time to arrive; the grid must still show Favorites.
    QTest::qWait(200);
    QCOMPARE(listedNames(frame), QStringList{"kept.jpg"});
    QCOMPARE(tree(frame)->currentItem(), tree(frame)->topLevelItem(1));

    tree(frame)->setCurrentItem(trashEntry(frame));
    QTRY_COMPARE(listedNames(frame), QStringList{"binned.jpg"});
    QCOMPARE(info(frame), IQLibraryFrame::tr("IDS_PHOTO_NUM").arg(1));
    // Set back for later slots; init also restores it.
    IQLibraryFrame::viewWaitMs = 60000;
}

void TestLibraryFrame::favoriteStarAndShortenedNames()
{
    const QString longName = QStringLiteral("Bridge_by_the_river_at_twilight_in_winter.jpg");
    addPhoto(longName, Qt::blue, 1);
    addPhoto(QStringLiteral("c.jpg"), Qt::blue);
    addPhoto(QStringLiteral("no_extension_but_a_rather_long_name_anyway"), Qt::blue);
    IQLibraryFrame frame;
    show(frame);
    QTRY_VERIFY_WITH_TIMEOUT(thumbnailsSettled(frame), slow);
    IQFileListWidget* grid = list(frame);

    // Shortened once, at the end of the stem, the extension kept, and narrow enough that the
    // view has nothing left to cut; a short name stays whole.
    const QString shortened = grid->item(0)->text();
    QVERIFY2(shortened.startsWith(QLatin1String("Bridge")) &&
                 shortened.endsWith(QStringLiteral("\u2026.jpg")),
             qPrintable(shortened));
    QCOMPARE(grid->item(0)->toolTip(), longName);
    // Within 108 pixels, 120 less 12.
    QVERIFY(QFontMetrics(grid->font()).horizontalAdvance(shortened) <= 120 - 12);
    QCOMPARE(grid->item(1)->text(), QStringLiteral("c.jpg"));
    // A name without an extension just ends in an ellipsis.
    QVERIFY(grid->item(2)->text().endsWith(QChar(0x2026)));

    // The star is in the painted icon of a favorite only, in every view, and follows a change.
    auto starred = [&](int row) {
        // Samples near the top-right corner of the 120-pixel icon, where the star is painted.
        const QColor badge = grid->item(row)->icon().pixmap(120, 120).toImage().pixelColor(104, 11);
        const bool painted = badge.red() > 200 && badge.green() > 150 && badge.blue() < 100;
        const bool flagged = grid->item(row)->data(IQListWidgetItem::favoriteRole).toBool();
        // 1 when the painted star and the favorite flag agree on a star, 0 when both say none, -1
        // when they disagree, so one comparison checks both.
        return painted && flagged ? 1 : (!painted && !flagged ? 0 : -1);
    };
    QCOMPARE(starred(0), 1);
    QCOMPARE(starred(1), 0);
    select(frame, {1});
    button(frame, "favButn")->click();
    QCOMPARE(starred(1), 1);
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(1));
    QTRY_VERIFY_WITH_TIMEOUT(thumbnailsSettled(frame), slow);
    // Favorites now holds the long-named photo and c, flagged just above.
    QCOMPARE(grid->count(), 2);
    QCOMPARE(starred(0), 1);
    QCOMPARE(starred(1), 1);
}

void TestLibraryFrame::emptyLibraryShowsHowToImport()
{
    IQLibraryFrame frame;
    show(frame);
    const QString hint = frameText("IDS_EMPTY_LIBRARY_HINT");
    // The hint comes from IDS_EMPTY_LIBRARY_HINT.
    QCOMPARE(list(frame)->emptyText(), hint);
    // An empty favourites view is not an empty library.
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(1));
    QVERIFY(list(frame)->emptyText().isEmpty());
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(0));
    QCOMPARE(list(frame)->emptyText(), hint);

    ModalScript script;
    script.run({script.messageBox()});
    frame.importFiles({writePicture(QStringLiteral("a.jpg"), Qt::red)});
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QCOMPARE(list(frame)->count(), 1);
    // One photo listed, so the hint is gone.
    QVERIFY(list(frame)->emptyText().isEmpty());
}

void TestLibraryFrame::gridKeys()
{
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        addPhoto(QLatin1String(name), Qt::gray);
    IQLibraryFrame frame;
    show(frame);
    // The window must be active for key clicks to reach the grid.
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    IQFileListWidget* grid = list(frame);
    grid->setFocus();
    QSignalSpy opened(&frame, &IQLibraryFrame::browserItems);

    // Ctrl+A selects every cell.
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(grid->selectedItems().size(), 3);

    grid->setCurrentRow(0);
    QTest::keyClick(grid, Qt::Key_Right);
    QCOMPARE(grid->currentRow(), 1);
    // The arrow key moves the current row and selects it alone.
    QCOMPARE(grid->selectedItems(), QList<QListWidgetItem*>{grid->item(1)});

    // Return on one photo pages through the view from it; on several, through them.
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.last().at(1).value<QList<std::shared_ptr<IQBaseImageItem>>>(), grid->objects);
    QCOMPARE(opened.last().at(2).toInt(), 1);
    select(frame, {1, 2});
    // Key_Enter is the keypad's Enter; it acts like Return.
    QTest::keyClick(grid, Qt::Key_Enter);
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.last().at(1).value<QList<std::shared_ptr<IQBaseImageItem>>>(),
             grid->objects.mid(1, 2));

    // Delete moves the selection to the Trash at once.
    QCOMPARE(modalsDuring([&] { QTest::keyClick(grid, Qt::Key_Delete); }), QStringList());
    QCOMPARE(listedNames(frame), QStringList{"a.jpg"});

    // In the Trash it deletes for good: it asks first, with No as the default answer.
    tree(frame)->setCurrentItem(trashEntry(frame));
    select(frame, {0});
    grid->setFocus();
    bool noByDefault = false;
    ModalScript script;
    // The first Delete is answered No, with the default button recorded.
    script.run({[&](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    if (!box)
                        return false;
                    noByDefault = box->defaultButton() == box->button(QMessageBox::No);
                    box->button(QMessageBox::No)->click();
                    return true;
                },
                script.messageBox(QMessageBox::Yes)});
    QTest::keyClick(grid, Qt::Key_Delete);
    QVERIFY(noByDefault);
    // No keeps both trashed photos.
    QCOMPARE(grid->count(), 2);
    // The question box took the focus; the grid has it again once the window is back.
    frame.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&frame));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Delete);
    QTRY_VERIFY(script.finished());
    QCOMPARE(listedNames(frame), QStringList{"c.jpg"});
    // b is gone for good; c stays in the Trash and a in Photos, both still catalogued.
    QCOMPARE(names(IQDatabaseMgr::instance()->allFiles()), (QStringList{"a.jpg", "c.jpg"}));
}

void TestLibraryFrame::filterAsYouType()
{
    addPhoto(QStringLiteral("IMG_1.jpg"), Qt::gray, 1);
    addPhoto(QStringLiteral("img_2.jpg"), Qt::gray);
    addPhoto(QStringLiteral("beach.jpg"), Qt::gray, 1);
    addPhoto(QStringLiteral("Beach_img.jpg"), Qt::gray);
    IQLibraryFrame frame;
    show(frame);
    auto* search = frame.findChild<QLineEdit*>(QStringLiteral("searchEdit"));
    QVERIFY(search && search->isVisible());

    // Case-insensitive, anywhere in the name; the count line shows how much of the view is left.
    QTest::keyClicks(search, QStringLiteral("iMg"));
    // Matches "img" in any case, listed in name order.
    QCOMPARE(listedNames(frame), (QStringList{"Beach_img.jpg", "IMG_1.jpg", "img_2.jpg"}));
    QCOMPARE(info(frame), QStringLiteral("3 of 4 photos"));
    // Appended to the text, giving "iMg_2".
    QTest::keyClicks(search, QStringLiteral("_2"));
    QCOMPARE(listedNames(frame), QStringList{"img_2.jpg"});
    QCOMPARE(info(frame), QStringLiteral("1 of 4 photos"));

    // The search narrows every view it is carried into.
    search->setText(QStringLiteral("beach"));
    // Favorites holds IMG_1 and beach; "beach" matches one of the two.
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(1));
    QCOMPARE(listedNames(frame), QStringList{"beach.jpg"});
    QCOMPARE(info(frame), QStringLiteral("1 of 2 photos"));
    tree(frame)->setCurrentItem(tree(frame)->topLevelItem(0));

    // Deleting what the search shows leaves the rest of the view as it was.
    QCOMPARE(listedNames(frame), (QStringList{"Beach_img.jpg", "beach.jpg"}));
    select(frame, {0});
    button(frame, "removeButn")->click();
    QCOMPARE(listedNames(frame), QStringList{"beach.jpg"});
    // The view now holds three photos, of which one matches.
    QCOMPARE(info(frame), QStringLiteral("1 of 3 photos"));

    // Escape clears the search and brings the whole view back.
    search->setFocus();
    QTest::keyClick(search, Qt::Key_Escape);
    QVERIFY(search->text().isEmpty());
    // The whole view again: a, b and c are gone since Beach_img.jpg was trashed.
    QCOMPARE(listedNames(frame), (QStringList{"beach.jpg", "IMG_1.jpg", "img_2.jpg"}));
    QCOMPARE(info(frame), QStringLiteral("3 Photo(s)"));
}

void TestLibraryFrame::sortOrders_data()
{
    // Photos are catalogued in the order of names, with these sizes, file dates and dates taken
    // (days; -1: no date taken).
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::addColumn<QList<int>>("days");
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("expected");
    // Catalogued in this order, e.g. IMG_10 first, A last.
    const QStringList mixed{"IMG_10.jpg", "img_2.jpg", "IMG_1.jpg", "b.jpg", "A.jpg"};
    const QList<qint64> sizes{300, 100, 200, 100, 500};
    const QList<int> days{5, 1, 4, 3, 2};
    const QList<int> none{-1, -1, -1, -1, -1};
    // Case-insensitive and by number: IMG_1, img_2, then IMG_10.
    const QStringList natural{"A.jpg", "b.jpg", "IMG_1.jpg", "img_2.jpg", "IMG_10.jpg"};
    QStringList reversed = natural;
    std::reverse(reversed.begin(), reversed.end());
    QStringList lastAdded = mixed;
    std::reverse(lastAdded.begin(), lastAdded.end());
    QTest::newRow("name: numbers and case")
        << mixed << sizes << days << none << int(IQLibraryFrame::SortByName) << false << natural;
    QTest::newRow("name, descending")
        << mixed << sizes << days << none << int(IQLibraryFrame::SortByName) << true << reversed;
    // x and X are equal ignoring case; the catalogue orders them by name, X before x, and that
    // order stays.
    QTest::newRow("name: a tie keeps the catalogue's order")
        << QStringList{"x.jpg", "X.jpg", "w.jpg"} << QList<qint64>{1, 1, 1} << QList<int>{1, 1, 1}
        << QList<int>{-1, -1, -1} << int(IQLibraryFrame::SortByName) << false
        << QStringList{"w.jpg", "X.jpg", "x.jpg"};
    // Date added follows the catalogue order, which is the order of mixed.
    QTest::newRow("date added") << mixed << sizes << days << none
                                << int(IQLibraryFrame::SortByDateAdded) << false << mixed;
    QTest::newRow("date added, descending")
        << mixed << sizes << days << none << int(IQLibraryFrame::SortByDateAdded) << true
        << lastAdded;
    // File days 5, 1, 4, 3, 2 give img_2 (1), A (2), b (3), IMG_1 (4), IMG_10 (5).
    QTest::newRow("file date") << mixed << sizes << days << none
                               << int(IQLibraryFrame::SortByFileDate) << false
                               << QStringList{"img_2.jpg", "A.jpg", "b.jpg", "IMG_1.jpg",
                                              "IMG_10.jpg"};
    // Equal sizes stay in the catalogue's (name) order, whichever the direction.
    QTest::newRow("size") << mixed << sizes << days << none << int(IQLibraryFrame::SortBySize)
                          << false
                          << QStringList{"b.jpg", "img_2.jpg", "IMG_1.jpg", "IMG_10.jpg", "A.jpg"};
    QTest::newRow("size, descending")
        << mixed << sizes << days << none << int(IQLibraryFrame::SortBySize) << true
        << QStringList{"A.jpg", "IMG_10.jpg", "IMG_1.jpg", "b.jpg", "img_2.jpg"};
    // Taken long before their files were written (copied from the card later).
    const QList<int> taken{-30, -10, -20, -40, -50};
    const QStringList byTaken{"A.jpg", "b.jpg", "IMG_10.jpg", "IMG_1.jpg", "img_2.jpg"};
    QStringList byTakenDescending = byTaken;
    std::reverse(byTakenDescending.begin(), byTakenDescending.end());
    QTest::newRow("date taken") << mixed << sizes << days << taken
                                << int(IQLibraryFrame::SortByDateTaken) << false << byTaken;
    QTest::newRow("date taken, descending")
        << mixed << sizes << days << taken << int(IQLibraryFrame::SortByDateTaken) << true
        << byTakenDescending;
    // Without a date taken the file's date stands in.
    QTest::newRow("date taken, else the file's date")
        << mixed << sizes << days << QList<int>{-1, -10, 3, -1, -1}
        << int(IQLibraryFrame::SortByDateTaken) << false
        << QStringList{"img_2.jpg", "A.jpg", "IMG_1.jpg", "b.jpg", "IMG_10.jpg"};
    QTest::newRow("date taken: a tie keeps the catalogue's order")
        << mixed << sizes << days << QList<int>{0, 0, -1, 0, 0}
        << int(IQLibraryFrame::SortByDateTaken) << true
        << QStringList{"IMG_1.jpg", "A.jpg", "IMG_10.jpg", "b.jpg", "img_2.jpg"};
}

void TestLibraryFrame::sortOrders()
{
    QFETCH(QStringList, names);
    QFETCH(QList<qint64>, sizes);
    QFETCH(QList<int>, days);
    QFETCH(QList<int>, taken);
    QFETCH(int, key);
    QFETCH(bool, descending);
    QFETCH(QStringList, expected);
    // A fixed start, so day offsets give the same dates on every run.
    const QDateTime start(QDate(2020, 1, 1), QTime(12, 0));
    for (int i = 0; i < names.size(); ++i) {
        auto photo = IQEncryptedFile::create(writePicture(names.at(i), Qt::gray));
        // Overrides the measured size and dates with the row's values before cataloguing.
        photo->fileSize = sizes.at(i);
        photo->fileModificationDate = start.addDays(days.at(i));
        photo->facts.dateTaken = taken.at(i) == -1 ? QDateTime() : start.addDays(taken.at(i));
        QVERIFY(IQDatabaseMgr::instance()->insertFiles({photo}));
    }
    {
        // In its own block, so the first frame is gone before the second is built.
        IQLibraryFrame frame;
        show(frame);
        auto* sortButton = frame.findChild<QToolButton*>(QStringLiteral("sortButn"));
        QVERIFY(sortButton && sortButton->isVisible() && sortButton->menu());
        QMenu* menu = sortButton->menu();
        // The menu's actions are found by object name: sortKey followed by the key's number, then
        // sortAscending or sortDescending.
        menu->findChild<QAction*>(QStringLiteral("sortKey%1").arg(key))->trigger();
        menu->findChild<QAction*>(descending ? QStringLiteral("sortDescending")
                                             : QStringLiteral("sortAscending"))
            ->trigger();
        QCOMPARE(listedNames(frame), expected);
    }
    // Remembered: the next frame opens in the same order, its menu checked accordingly.
    IQLibraryFrame again;
    show(again);
    QCOMPARE(listedNames(again), expected);
    QMenu* menu = again.findChild<QToolButton*>(QStringLiteral("sortButn"))->menu();
    // The remembered key is checked in the second frame's menu.
    QVERIFY(menu->findChild<QAction*>(QStringLiteral("sortKey%1").arg(key))->isChecked());
}

void TestLibraryFrame::sortOrdersInAProtectedVault_data()
{
    // The same rows as the plain sorting test.
    sortOrders_data();
}

void TestLibraryFrame::sortOrdersInAProtectedVault()
{
    // The catalogue gives a protected vault's photos in no order of names (it cannot sort
    // them sealed): every order, ties included, comes from the frame alone.
    const std::shared_ptr<IQVaultKey> key = IQVaultKey::generate();
    QVERIFY(key);
    // Opens a session with a freshly generated key.
    IQVaultSession::open(key);
    // Closes the session even when a check fails.
    const auto lock = qScopeGuard([] { IQVaultSession::close(); });
    // Runs the plain test body; its QFETCH reads this slot's rows.
    sortOrders();
}

void TestLibraryFrame::layoutFollowsTheLanguage_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English, left to right") << int(Qt::LeftToRight) << QLocale(QLocale::English);
    QTest::newRow("Arabic, right to left")
        << int(Qt::RightToLeft) << QLocale(QLocale::Arabic, QLocale::Egypt);
}

void TestLibraryFrame::layoutFollowsTheLanguage()
{
    QFETCH(int, direction);
    QFETCH(QLocale, locale);
    const bool leftToRight = direction == Qt::LeftToRight;
    // The program's style sheet, read from the resources.
    QFile sheet(QStringLiteral(":/qss/psblack.css"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    const QLocale previous;
    // Restores style sheet, direction and locale even when a check fails.
    const auto restore = qScopeGuard([&previous] {
        qApp->setStyleSheet(QString());
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QLocale::setDefault(previous);
    });
    QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    const auto first = addPhoto(QStringLiteral("a.jpg"), Qt::red);
    const auto second = addPhoto(QStringLiteral("b.jpg"), Qt::blue);
    addAlbum(QStringLiteral("Holidays"), {first, second});
    IQLibraryFrame frame;
    show(frame);

    // Counts in the locale's digits, in the count line as beside the album.
    QCOMPARE(info(frame), frameText("IDS_PHOTO_NUM").arg(locale.toString(2)));
    QTreeWidgetItem* album = tree(frame)->topLevelItem(2)->child(0);
    QCOMPARE(countOf(frame, album), locale.toString(2));

    // The album's count keeps its distance from the name on the side the name ends.
    QWidget* row = tree(frame)->itemWidget(album, 0);
    const QRect name = row->findChild<QLabel*>(QStringLiteral("textLabel"))->geometry();
    auto* countLabel = row->findChild<QLabel*>(QStringLiteral("countLabel"));
    // With the margins removed, the gap is measured to the count's text area.
    const QRect count = countLabel->geometry().marginsRemoved(countLabel->contentsMargins());
    // QRect::right is inclusive, hence the 1: a name ending at x 99 and a count starting at 104
    // give a gap of 4.
    const int gap = leftToRight ? count.left() - name.right() - 1 : name.left() - count.right() - 1;
    QVERIFY2(gap >= 4, qPrintable(QStringLiteral("gap %1").arg(gap)));

    // The Sort button's arrow stands beside its text, after it in reading order: the columns
    // its text takes (where a grab with the text differs from one without) and those of the
    // arrow (all a grab without the text shows) do not meet.
    auto* sortButton = frame.findChild<QToolButton*>(QStringLiteral("sortButn"));
    // Fixed, so clearing the text keeps the size and both grabs can be compared pixel by pixel.
    sortButton->setFixedSize(sortButton->size());
    const QString text = sortButton->text();
    const QImage shown = sortButton->grab().toImage();
    sortButton->setText(QString());
    const QImage arrow = sortButton->grab().toImage();
    sortButton->setText(text);
    QCOMPARE(shown.size(), arrow.size());
    // Each range starts empty: from at the width and to at -1.
    int textFrom = shown.width(), textTo = -1, arrowFrom = shown.width(), arrowTo = -1;
    for (int x = 0; x < shown.width(); ++x) {
        for (int y = 0; y < shown.height(); ++y) {
            // A pixel changed by the text belongs to the text's columns.
            if (shown.pixel(x, y) != arrow.pixel(x, y)) {
                textFrom = qMin(textFrom, x);
                textTo = qMax(textTo, x);
            }
            if (qAlpha(arrow.pixel(x, y)) > 0) {
                arrowFrom = qMin(arrowFrom, x);
                arrowTo = qMax(arrowTo, x);
            }
        }
    }
    const QString columns = QStringLiteral("text %1-%2, arrow %3-%4")
                                .arg(textFrom)
                                .arg(textTo)
                                .arg(arrowFrom)
                                .arg(arrowTo);
    // Both ranges must hold at least one column.
    QVERIFY2(textTo >= 0 && arrowTo >= 0, qPrintable(columns));
    // At least one clear column between them: text ending at 40 needs the arrow to start at 42 or
    // later.
    QVERIFY2(leftToRight ? textTo < arrowFrom - 1 : arrowTo < textFrom - 1, qPrintable(columns));
}

void TestLibraryFrame::sortMenuAndDatesReadLater()
{
    // The date taken stands first among the dates of the menu.
    IQLibraryFrame frame;
    show(frame);
    QMenu* menu = frame.findChild<QToolButton*>(QStringLiteral("sortButn"))->menu();
    QStringList entries;
    // Separators are recorded as "|".
    for (QAction* action : menu->actions())
        entries << (action->isSeparator() ? QStringLiteral("|") : action->text());
    auto text = [](const char* key) { return QCoreApplication::translate("IQLibraryFrame", key); };
    QCOMPARE(entries, (QStringList{text("IDS_SORT_BY_NAME"), text("IDS_SORT_BY_DATE_TAKEN"),
                                   text("IDS_SORT_BY_DATE_ADDED"), text("IDS_SORT_BY_FILE_DATE"),
                                   text("IDS_SORT_BY_SIZE"), "|", text("IDS_SORT_ASCENDING"),
                                   text("IDS_SORT_DESCENDING")}));

    // Photos of an older vault, without facts yet: by their files' dates at first.
    const QDateTime start(QDate(2020, 1, 1), QTime(12, 0));
    IQEncryptedFileList photos;
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
        auto photo = IQEncryptedFile::create(writePicture(QString::fromLatin1(name), Qt::gray));
        // No facts, as a photo of an older vault has.
        photo->facts = IQPhotoFacts();
        // File days 0, 1 and 2 for a, b and c.
        photo->fileModificationDate = start.addDays(photos.size());
        photos << photo;
    }
    QVERIFY(IQDatabaseMgr::instance()->insertFiles(photos));
    IQLibraryFrame library;
    show(library);
    library.findChild<QToolButton*>(QStringLiteral("sortButn"))
        ->menu()
        ->findChild<QAction*>(QStringLiteral("sortKey%1").arg(IQLibraryFrame::SortByDateTaken))
        ->trigger();
    // No date taken yet, so the file dates order them a, b, c.
    QCOMPARE(listedNames(library), (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    select(library, {1});

    // The facts arrive (fresh objects, as the background reading gives them): c was taken
    // first, a last. The grid follows, with b still selected.
    IQEncryptedFileList read;
    for (int i = 0; i < photos.size(); ++i) {
        auto copy = std::make_shared<IQEncryptedFile>();
        copy->id = photos.at(i)->id;
        copy->facts.read = true;
        // A year before start, less i days: c (i = 2) is the earliest, a (i = 0) the latest.
        copy->facts.dateTaken = start.addYears(-1).addDays(-i);
        copy->facts.camera = QStringLiteral("Canon EOS 80D");
        read << copy;
    }
    library.updateFacts(read);
    QTRY_COMPARE(listedNames(library), (QStringList{"c.jpg", "b.jpg", "a.jpg"}));
    const QList<QListWidgetItem*> selected = list(library)->selectedItems();
    QCOMPARE(selected.size(), 1);
    // The selection stays on b's object after the grid is reordered.
    QCOMPARE(static_cast<IQListWidgetItem*>(selected.first())->object->displayName(),
             QStringLiteral("b.jpg"));
    const auto* first = static_cast<IQListWidgetItem*>(list(library)->item(0));
    QCOMPARE(static_cast<IQEncryptedFile*>(first->object.get())->facts.camera,
             QStringLiteral("Canon EOS 80D"));
}

void TestLibraryFrame::albumRenameFromMenuAndCounts()
{
    const auto a = addPhoto(QStringLiteral("a.jpg"), Qt::gray);
    const auto b = addPhoto(QStringLiteral("b.jpg"), Qt::gray);
    addPhoto(QStringLiteral("c.jpg"), Qt::gray);
    addAlbum(QStringLiteral("Trips"), {a, b});
    addAlbum(QStringLiteral("Empty"));
    IQLibraryFrame frame;
    show(frame);
    QTreeWidgetItem* trips = tree(frame)->topLevelItem(2)->child(0);
    QTreeWidgetItem* empty = tree(frame)->topLevelItem(2)->child(1);
    // Reads the countLabel of an entry's row; it hides the kit's countOf within this function.
    auto countOf = [&](QTreeWidgetItem* entry) {
        return tree(frame)->itemWidget(entry, 0)->findChild<QLabel*>("countLabel")->text();
    };
    QCOMPARE(countOf(trips), QStringLiteral("2"));
    QCOMPARE(countOf(empty), QStringLiteral("0"));

    // The counts follow photos added to an album and photos deleted from the library.
    select(frame, {2});
    QVERIFY(frame.insertSelectedItemsToAlbum(IQDatabaseMgr::instance()->albumByName("Trips")));
    // c joins Trips: 3.
    QCOMPARE(countOf(trips), QStringLiteral("3"));
    select(frame, {0});
    button(frame, "removeButn")->click();
    // a goes to the Trash, so Trips counts 2.
    QCOMPARE(countOf(trips), QStringLiteral("2"));

    // Rename from the album's context menu, in a dialog that says so.
    QString title, shownInitially;
    ModalScript script;
    script.run({[&](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        if (!dialog)
            return false;
        title = dialog->windowTitle();
        shownInitially = dialog->textValue();
        dialog->setTextValue(QStringLiteral("Journeys"));
        dialog->accept();
        return true;
    }});
    // The centre of Trips's row, where the tree's context menu is asked for.
    const QPoint centre = tree(frame)->visualItemRect(trips).center();
    const QStringList entries =
        menuEntries([&] { frame.onTreeContextMenu(centre); },
                    [](QMenu* menu) { findAction(menu, frameText("IDS_RENAME"))->trigger(); });
    QTRY_VERIFY(script.finished());
    // An album's tree menu offers Rename alone.
    QCOMPARE(entries, QStringList{frameText("IDS_RENAME")});
    QCOMPARE(title, frameText("IDS_RENAME_ALBUM"));
    QCOMPARE(shownInitially, QStringLiteral("Trips"));
    QCOMPARE(albumNames(), (QStringList{"Journeys", "Empty"}));
    QCOMPARE(tree(frame)->itemWidget(trips, 0)->findChild<QLabel*>("textLabel")->text(),
             QStringLiteral("Journeys"));
    // The count survives the rename.
    QCOMPARE(countOf(trips), QStringLiteral("2"));
}

void TestLibraryFrame::backupAndRestoreThroughTheFrame()
{
    const auto kept = addPhoto(QStringLiteral("kept.jpg"), Qt::red, 1);
    const auto lost = addPhoto(QStringLiteral("lost.png"), Qt::blue);
    IQLibraryFrame frame;
    show(frame);
    QTemporaryDir target;
    const QString path = target.filePath(QStringLiteral("mine.lcbackup"));
    // Twelve characters, over the 8 required for creating.
    const QString password = QStringLiteral("twelve words");
    ModalScript script;
    // File dialog, password entered twice, then the finish notice.
    script.run({ModalScript::fileDialog(path), ModalScript::backupPassword(password, password),
                script.messageBox()});
    frame.backUpVault();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.backupWorker && !frame.progressDialog, slow);
    QCOMPARE(
        script.texts,
        QStringList{
            QStringLiteral("2 photos were backed up to %1.").arg(QDir::toNativeSeparators(path))});
    QVERIFY(QFileInfo(path).isFile());

    // The photo deleted since comes back, the other one is known; the grid shows both.
    QVERIFY(IQDatabaseMgr::instance()->deleteFiles({lost}));
    script.texts.clear();
    // Restoring asks the password only once.
    script.run({ModalScript::fileDialog(path), ModalScript::backupPassword(password),
                script.messageBox()});
    frame.restoreFromBackup();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.restoreWorker && !frame.progressDialog, slow);
    // lost comes back, and kept is already in the library.
    QCOMPARE(script.texts,
             QStringList{QStringLiteral("1 photos restored, 1 already in the library.")});
    QCOMPARE(listedNames(frame), (QStringList{"kept.jpg", "lost.png"}));

    // A wrong password says so, and nothing changes.
    const QStringList before = cataloguedVaultFiles();
    script.texts.clear();
    script.run({ModalScript::fileDialog(path), ModalScript::backupPassword(password + "!"),
                script.messageBox()});
    frame.restoreFromBackup();
    QTRY_VERIFY_WITH_TIMEOUT(script.finished(), slow);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.restoreWorker, slow);
    // The failure header, a blank line, then the wrong-password reason.
    QCOMPARE(script.texts, QStringList{frameText("IDS_RESTORE_FAILED") + QStringLiteral("\n\n") +
                                       IQRestoreThread::tr("IDS_RESTORE_WRONG_PASSWORD")});
    QCOMPARE(cataloguedVaultFiles(), before);
    // The vault gained nothing either.
    QCOMPARE(vaultFiles(), before);
}

void TestLibraryFrame::backupPasswordRules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<QString>("warning"); // empty: accepted
    const auto text = [](const char* key) {
        return QCoreApplication::translate("IQBackupPasswordDialog", key);
    };
    const int create = IQBackupPasswordDialog::Create;
    // Both fields empty.
    QTest::newRow("empty") << create << ""
                           << "" << text("IDS_BACKUP_PASSWORD_EMPTY");
    // A password without its repeat is reported as empty too.
    QTest::newRow("not repeated") << create << "long enough"
                                  << "" << text("IDS_BACKUP_PASSWORD_EMPTY");
    // Ten spaces pass the length but are blank.
    QTest::newRow("blanks") << create << "          "
                            << "          " << text("IDS_BACKUP_PASSWORD_BLANK");
    // Seven characters, one short of 8.
    QTest::newRow("short") << create << "seven 7"
                           << "seven 7"
                           << QStringLiteral("The backup's password must have at least 8 "
                                             "characters.");
    // The repeat has a trailing space, so they differ.
    QTest::newRow("different") << create << "long enough"
                               << "long enough " << text("IDS_BACKUP_PASSWORD_MISMATCH");
    // Eight characters counting the leading space, which is kept: spaces count and are not
    // trimmed.
    QTest::newRow("good") << create << " eight ch"
                          << " eight ch" << QString();
    QTest::newRow("open: empty") << int(IQBackupPasswordDialog::Open) << ""
                                 << "" << text("IDS_RESTORE_PASSWORD_EMPTY");
    // Opening has no length rule: one character is accepted.
    QTest::newRow("open: short is fine") << int(IQBackupPasswordDialog::Open) << "x"
                                         << "" << QString();
}

void TestLibraryFrame::backupPasswordRules()
{
    QFETCH(int, mode);
    QFETCH(QString, password);
    QFETCH(QString, repeated);
    QFETCH(QString, warning);
    IQBackupPasswordDialog dialog{IQBackupPasswordDialog::Mode(mode)};
    dialog.findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText(password);
    dialog.findChild<QLineEdit*>(QStringLiteral("repeatEdit"))->setText(repeated);
    // The repeat field shows only when creating.
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("repeatEdit"))->isVisibleTo(&dialog),
             mode == IQBackupPasswordDialog::Create);
    ModalDriver driver;
    driver.armMessageBox();
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    dialog.findChild<QPushButton*>(QStringLiteral("okButn"))->click();
    if (warning.isEmpty()) {
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!driver.answered());
        // The password comes back as typed, leading space included.
        QCOMPARE(dialog.password(), password);
    } else {
        QCOMPARE(accepted.count(), 0);
        // The warning box shows the expected text, and the dialog stays open.
        QCOMPARE(driver.lastText, warning);
    }
}

LUMENCACHE_TEST_MAIN(TestLibraryFrame)
#include "TestLibraryFrame.moc"
