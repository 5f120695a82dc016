#include "library/IQLibraryFrame.h"
#include "ui_IQLibraryFrame.h"

#include "app/IQAppSettings.h"
#include "app/IQFileDialogs.h"
#include "library/IQBackupPasswordDialog.h"
#include "library/IQFileListWidget.h"
#include "library/IQFolderImportDialog.h"
#include "library/IQJobProgressDialog.h"
#include "library/IQListWidgetItem.h"
#include "library/IQVaultCheckReport.h"
#include "security/IQPasswordPrompt.h"
#include "storage/IQBackupThread.h"
#include "storage/IQCatalogueReader.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQExportThread.h"
#include "storage/IQImportThread.h"
#include "storage/IQKnownHashes.h"
#include "storage/IQRestoreThread.h"
#include "storage/IQVaultCheckThread.h"

#include <QAction>
#include <QActionGroup>
#include <QCollator>
#include <QCollatorSortKey>
#include <QCursor>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// Black background for the four divider frames that the constructor styles.
const QString lineSheet = QStringLiteral("background-color: black;");
// The lock button is sky blue at rest and grey while it is held down.
const QString lockSheet =
    QStringLiteral("QPushButton{background-color: skyblue;}QPushButton:pressed{background-color: "
                   "gray;}");
// Grid cells get no vertical padding, a dark grey background under the mouse, and a 2 pixel border
// width with sky blue text when selected.
const QString listSheet = QStringLiteral(
    "QListWidget::Item{padding-top:0px; padding-bottom:0px; }QListWidget::Item:hover{background:"
    "#444444 }QListWidget::item:selected{border-width:2px; color:skyblue; }");
// Shared by the Albums entry and by every album entry under it.
const QString albumIcon = QStringLiteral(":/qlc/icon/icon_album.png");
const QString trashIcon = QStringLiteral(":/qlc/icon/icon_trash.png");
// Object name by which updateCounts finds a row's count label again with findChild; addCountLabel
// gives it to every count label.
const QString countLabelName = QStringLiteral("countLabel");
// Object name of the add-album button, by which buildTree finds it inside the Albums row to
// connect it.
const QString addAlbumButtonName = QStringLiteral("_album_Button");
// Tree rows are as tall as their row widgets, which the tree places without padding.
constexpr int rowHeight = 24;
// Milliseconds between two sorts of a view by date taken while facts arrive.
constexpr int minResortInterval = 2000;

// An image-only button sheet: normal image, the pressed image when pressed (and when disabled,
// if withDisabled), no frame and no background.
QString imageButtonSheet(const QString& normal, const QString& pressed, bool withDisabled,
                         bool closingSemicolon)
{
    // One rule of the sheet; %1 is the icon's file name under the :/qlc/icon/ resource folder, so
    // callers pass bare names such as "icon_export.png".
    const QString rule = QStringLiteral("padding:0px;border:1px transparent;image: "
                                        "url(:/qlc/icon/%1);background: transparent");
    // The rules are joined so each ends with ";}" before the next selector; only the last rule's
    // closing is left to the end of the function.
    QString sheet = QStringLiteral("QPushButton{") + rule.arg(normal) +
                    QStringLiteral(";}QPushButton:pressed{") + rule.arg(pressed);
    // With withDisabled, a disabled button shows the pressed image too: imageButtonSheet("a.png",
    // "b.png", true, false) yields the rules for QPushButton, :pressed and :!enabled, the last two
    // both with b.png.
    if (withDisabled)
        sheet += QStringLiteral(";}QPushButton:!enabled{") + rule.arg(pressed);
    // closingSemicolon only changes whether the last declaration ends with ";" before the final
    // "}"; both forms are valid sheets.
    return sheet + (closingSemicolon ? QStringLiteral(";}") : QStringLiteral("}"));
}

// Turns a list of derived objects into base-class pointers for the grid and viewItems; each
// shared_ptr is copied, so the result shares the very objects of the input, and a change to one
// shows through the other.
template <typename T>
QList<std::shared_ptr<IQBaseImageItem>> toItems(const QList<std::shared_ptr<T>>& list)
{
    QList<std::shared_ptr<IQBaseImageItem>> items;
    items.reserve(list.size());
    for (const std::shared_ptr<T>& object : list)
        items.append(object);
    return items;
}

// A small flat 16 x 16 button for a tree row.
QPushButton* makeRowButton(const QString& name, const QString& toolTip, const QString& sheet)
{
    // Created without a parent: the layout of makeRowWidget reparents it to the row when it is
    // added.
    auto* button = new QPushButton;
    button->setObjectName(name);
    button->setFlat(true);
    button->setFixedSize(16, 16);
    // Fixed in both directions, so the spacer in front of it takes all spare room and the button
    // stays 16 x 16 at the row's end.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setToolTip(toolTip);
    button->setStyleSheet(sheet);
    return button;
}

// The photos of a view as items, but those in the Trash, which only the Trash shows; one pass,
// since a view may hold 100,000 photos.
QList<std::shared_ptr<IQBaseImageItem>> itemsWithoutTrashed(const IQEncryptedFileList& photos)
{
    // Reserves for the whole view; trashed photos leave some of it unused, which costs less than a
    // second pass to count them.
    QList<std::shared_ptr<IQBaseImageItem>> items;
    items.reserve(photos.size());
    for (const std::shared_ptr<IQEncryptedFile>& photo : photos) {
        // A valid trashedAt marks a trashed photo: moveSelectedToTrash sets it to the time of the
        // move and restoreSelectedItems resets it to an invalid QDateTime.
        if (!photo->trashedAt.isValid())
            items.append(photo);
    }
    return items;
}

// A count in the locale's digits (Arabic writes its own), as every number the frame shows.
QString number(qint64 value)
{
    // A default-constructed QLocale follows the application's default locale.
    return QLocale().toString(value);
}

// Menus treat "&" as a mnemonic marker; album names show it literally.
QString menuText(QString text)
{
    // Each "&" is doubled so the menu shows it instead of taking it as a mnemonic: "Tom & Jerry"
    // becomes "Tom && Jerry".
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace

// photosRead, when given, is a catalogue reader that was started before the frame existed; the
// frame takes it over and remembers the ticket of its pending Photos read, so the first showView
// of Photos uses that read instead of starting a second one. Without it the frame makes its own
// reader.
IQLibraryFrame::IQLibraryFrame(QWidget* parent, IQCatalogueReader* photosRead)
    : QFrame(parent), ui(new Ui::IQLibraryFrame)
{
    ui->setupUi(this);
    // The form does not connect slots by name: the tree buttons' on_add_album_clicked and
    // on_remove_album_clicked have no object in it and would be reported as unmatched.
    if (photosRead) {
        // Parenting the reader to the frame makes the frame own it and delete it with itself.
        photosRead->setParent(this);
        // Zero when the reader has no Photos read under way; showView then starts one as usual.
        earlyPhotosTicket = photosRead->pendingTicket(IQCatalogueReader::View::Photos);
    }
    catalogueReader = photosRead ? photosRead : new IQCatalogueReader(this);
    // Reads that do not finish within viewWaitMs arrive here later, by ticket.
    connect(catalogueReader, &IQCatalogueReader::ready, this, &IQLibraryFrame::onViewRead);
    connect(ui->libraryTreeWidget, &QTreeWidget::currentItemChanged, this,
            &IQLibraryFrame::on_libraryTreeWidget_currentItemChanged);
    connect(ui->libraryTreeWidget, &QTreeWidget::itemDoubleClicked, this,
            &IQLibraryFrame::on_libraryTreeWidget_itemDoubleClicked);
    // A custom policy makes the tree emit customContextMenuRequested, which onTreeContextMenu
    // answers with the Trash or album menu.
    ui->libraryTreeWidget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->libraryTreeWidget, &QWidget::customContextMenuRequested, this,
            &IQLibraryFrame::onTreeContextMenu);
    connect(ui->listWidget, &QListWidget::itemDoubleClicked, this,
            &IQLibraryFrame::on_listWidget_itemDoubleClicked);
    connect(ui->listWidget, &QListWidget::itemSelectionChanged, this,
            &IQLibraryFrame::on_listWidget_itemSelectionChanged);
    connect(ui->listWidget, &QWidget::customContextMenuRequested, this,
            &IQLibraryFrame::on_listWidget_customContextMenuRequested);
    connect(ui->favButn, &QPushButton::clicked, this, &IQLibraryFrame::on_favButn_clicked);
    connect(ui->removeButn, &QPushButton::clicked, this, &IQLibraryFrame::on_removeButn_clicked);
    connect(ui->exportButn, &QPushButton::clicked, this, &IQLibraryFrame::on_exportButn_clicked);
    connect(ui->lockButn, &QPushButton::clicked, this, &IQLibraryFrame::on_lockButn_clicked);
    // Restore and Empty Trash are only visible in the Trash; on_listWidget_itemSelectionChanged
    // keeps their visibility and enabled state in step.
    connect(ui->restoreButn, &QPushButton::clicked, this, &IQLibraryFrame::restoreSelectedItems);
    connect(ui->emptyTrashButn, &QPushButton::clicked, this, &IQLibraryFrame::emptyTrash);
    // Keys reach the grid when the main window switches to this frame.
    setFocusProxy(ui->listWidget);
    // The four divider lines of the form share one black sheet.
    for (QFrame* line : {ui->libraryLine, ui->splitLine, ui->toolbarLine, ui->lockLine})
        line->setStyleSheet(lineSheet);
    ui->libraryLabel->setText(tr("IDS_LIBRARY"));

    IQFileListWidget* list = ui->listWidget;
    // Icon mode with 120 x 120 icons matches the size of the thumbnails that
    // IQFileListWidget::iconPixmap makes.
    list->setViewMode(QListView::IconMode);
    // Cells cannot be dragged: their order is the view's sort, not the user's.
    list->setDragEnabled(false);
    // Cells stay in their grid and flow again when the window is resized.
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setIconSize(QSize(120, 120));
    list->setStyleSheet(listSheet);

    // Keys of the grid: its own arrows and Ctrl+A select; these open and delete.
    auto addGridKey = [this, list](const QList<QKeySequence>& keys,
                                   void (IQLibraryFrame::*slot)()) {
        auto* action = new QAction(list);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        list->addAction(action);
    };
    addGridKey({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
               &IQLibraryFrame::openFromKeyboard);
    // QKeySequence::Delete is the platform's standard delete key, whichever that is.
    addGridKey({QKeySequence(QKeySequence::Delete)}, &IQLibraryFrame::deleteFromKeyboard);

    // The search narrows the view as it is typed; Escape clears it, Ctrl+F goes to it.
    ui->searchEdit->setPlaceholderText(tr("IDS_SEARCH_PLACEHOLDER"));
    // Each keystroke refilters viewItems into the grid; the grid's clearItems emits nothing, so
    // the count line and buttons are refreshed by hand afterwards.
    connect(ui->searchEdit, &QLineEdit::textChanged, this, [this] {
        applyFilter();
        on_listWidget_itemSelectionChanged();
    });
    // Lets eventFilter see the field's key presses before the field does.
    ui->searchEdit->installEventFilter(this);
    auto* findAction = new QAction(this);
    findAction->setShortcut(QKeySequence::Find);
    // The shortcut works while the focus is anywhere inside this frame, and not while another
    // frame of the window has it.
    findAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(findAction, &QAction::triggered, this, [this] {
        ui->searchEdit->setFocus();
        ui->searchEdit->selectAll();
    });
    addAction(findAction);

    // A stored key outside the range from SortByName to SortByDateTaken falls back to sorting by
    // name.
    const int storedKey = gAppSettings->librarySortKey();
    sortKey = storedKey >= SortByName && storedKey <= SortByDateTaken ? storedKey : SortByName;
    // Facts arrive in batches a second or so apart: one sort for several of them.
    resortTimer = new QTimer(this);
    resortTimer->setSingleShot(true);
    resortTimer->setInterval(minResortInterval);
    connect(resortTimer, &QTimer::timeout, this, &IQLibraryFrame::resortForNewDates);
    sortDescending = gAppSettings->librarySortDescending();
    // The sort menu checks its entries from sortKey and sortDescending, so both are set before it
    // is built.
    buildSortMenu();

    buildToolbar();
    // Last on purpose: buildTree makes Photos current, which fires currentItemChanged and shows
    // the first view, so the connections, the sort settings and earlyPhotosTicket must already be
    // in place.
    buildTree();
}

// Only an Escape in a non-empty search field is eaten; in an empty one it goes on as usual, and
// every other event passes to QFrame.
bool IQLibraryFrame::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in the search field clears it, as a key of the field rather than a shortcut that
    // another one of the window could make ambiguous.
    if (watched == ui->searchEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        !ui->searchEdit->text().isEmpty()) {
        ui->searchEdit->clear();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

// Return or Enter on the grid: with nothing selected it does nothing. The current cell is
// preferred when it is part of the selection, else the first selected cell.
void IQLibraryFrame::openFromKeyboard()
{
    const QList<QListWidgetItem*> cells = ui->listWidget->selectedItems();
    if (cells.isEmpty())
        return;
    // One cell opens like a double click (the view around it); several open on their own.
    if (cells.size() == 1 || currentType() == AlbumsEntry) {
        // In the Albums view several selected albums still open one album, through the same path
        // as a double click.
        QListWidgetItem* current = ui->listWidget->currentItem();
        on_listWidget_itemDoubleClicked(current && current->isSelected() ? current : cells.first());
        return;
    }
    // Several selected photos open on their own, without the rest of the view.
    openSelectedItems();
}

// Without a selection Delete does nothing, so no question is asked about nothing.
void IQLibraryFrame::deleteFromKeyboard()
{
    if (ui->listWidget->selectionModel()->hasSelection())
        removeSelectedItems();
}

// The workers are copied into QPointers first, so a thread already deleted is skipped, then every
// running job is asked to stop and each of their threads is waited for before the frame's members
// go.
IQLibraryFrame::~IQLibraryFrame()
{
    // A job must not outlive the frame that catalogues its results. Stopped here, it removes
    // what it stored unreported; what it reported but nothing catalogued is still listed in the
    // vault journal, and the next start removes it.
    const QList<QPointer<QThread>> workers{importWorker.data(), exportWorker.data(),
                                           backupWorker.data(), restoreWorker.data(),
                                           checkWorker.data()};
    // cancelJob tells every existing worker to stop and marks the progress dialog as stopping.
    cancelJob();
    for (const QPointer<QThread>& worker : workers) {
        if (worker)
            worker->wait();
    }
}

// Image-only buttons get their tooltips and sheets here; Remove's tooltip is changed per view by
// on_listWidget_itemSelectionChanged.
void IQLibraryFrame::buildToolbar()
{
    ui->favButn->setToolTip(tr("IDS_ADD_TO_FAVORITES"));
    // With withDisabled set, a disabled Favorites button shows its pressed image.
    ui->favButn->setStyleSheet(imageButtonSheet(QStringLiteral("icon_add_favorites_normal.png"),
                                                QStringLiteral("icon_add_favorites_pressed.png"),
                                                true, false));
    ui->removeButn->setToolTip(tr("IDS_DELETE"));
    ui->removeButn->setStyleSheet(imageButtonSheet(QStringLiteral("icon_remove_normal.png"),
                                                   QStringLiteral("icon_remove_pressed.png"), true,
                                                   true));
    ui->exportButn->setToolTip(tr("IDS_EXPORT"));
    ui->exportButn->setStyleSheet(imageButtonSheet(
        QStringLiteral("icon_export.png"), QStringLiteral("icon_export_pressed.png"), true, false));
    ui->lockButn->setText(tr("IDS_LOCK"));
    ui->lockButn->setStyleSheet(lockSheet);
    // Shown in the Trash only.
    ui->restoreButn->setText(tr("IDS_RESTORE"));
    ui->emptyTrashButn->setText(tr("IDS_EMPTY_TRASH"));
    // Hidden at first, since Photos is the first view; on_listWidget_itemSelectionChanged shows
    // them in the Trash.
    ui->restoreButn->hide();
    ui->emptyTrashButn->hide();
}

// Builds the widget that stands in for a tree row's text: a label with the name, optionally
// followed by a button pushed to the row's far end by an expanding spacer. The tree paints no text
// of its own under it, so names are kept in the item's data roles.
QWidget* IQLibraryFrame::makeRowWidget(const QString& text, QPushButton* button)
{
    auto* row = new QWidget;
    // Transparent, so the tree's hover and selection colours show behind the label.
    row->setObjectName(QStringLiteral("rowWidget"));
    row->setStyleSheet(QStringLiteral("QWidget#rowWidget{background: transparent;}"));
    // Margins of 2 on the left and bottom and none elsewhere; the row must still fit rowHeight.
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(2, 0, 0, 2);
    layout->setSpacing(0);
    row->setMinimumHeight(rowHeight);
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("textLabel"));
    // Plain text, so an album name that looks like markup shows as typed.
    label->setTextFormat(Qt::PlainText);
    // A long album name is cut at the panel's edge instead of pushing its button away.
    label->setMinimumWidth(1);
    label->setToolTip(text);
    layout->addWidget(label);
    // Rows without a button (Photos, Favorites, Trash) are a label alone; addCountLabel may add to
    // the layout later.
    if (button) {
        layout->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Expanding));
        layout->addWidget(button);
    }
    return row;
}

// Builds the four top entries and one entry per album, fills the counts, then makes Photos
// current, which shows the first view.
void IQLibraryFrame::buildTree()
{
    QTreeWidget* tree = ui->libraryTreeWidget;
    tree->setHeaderHidden(true);
    // The entry's type is the view constant that currentType, entryOf and every switch on the view
    // read back.
    auto addTopEntry = [tree](int type, const QString& icon, QWidget* row) {
        auto* entry = new QTreeWidgetItem(tree, type);
        entry->setIcon(0, QIcon(icon));
        tree->setItemWidget(entry, 0, row);
        return entry;
    };
    photosEntry = addTopEntry(PhotosEntry, QStringLiteral(":/qlc/icon/icon_gallery.png"),
                              makeRowWidget(tr("IDS_PHOTOS"), nullptr));
    favoritesEntry = addTopEntry(FavoritesEntry, QStringLiteral(":/qlc/icon/icon_favorites.png"),
                                 makeRowWidget(tr("IDS_FAVORITES"), nullptr));
    QWidget* albumsRow =
        makeRowWidget(tr("IDS_ALBUM"),
                      makeRowButton(addAlbumButtonName, tr("IDS_ADD_ALBUM"),
                                    imageButtonSheet(QStringLiteral("icon_add_album_normal.png"),
                                                     QStringLiteral("icon_add_album_pressed.png"),
                                                     false, false)));
    albumsEntry = addTopEntry(AlbumsEntry, albumIcon, albumsRow);
    // The add button sits inside the Albums row widget, so it is found by its object name to
    // connect it.
    if (auto* addButton = albumsRow->findChild<QPushButton*>(addAlbumButtonName))
        connect(addButton, &QPushButton::clicked, this, &IQLibraryFrame::on_add_album_clicked);
    // Last, under the albums, where a deleted photo is looked for.
    QWidget* trashRow = makeRowWidget(tr("IDS_TRASH"), nullptr);
    // At index 1 the count follows the label: label at 0, a 6 pixel spacing at 1, the count at 2.
    addCountLabel(trashRow, 1);
    // The count stands right after the name, as an album's does before its button.
    if (auto* layout = qobject_cast<QHBoxLayout*>(trashRow->layout()))
        layout->addStretch();
    trashEntry = addTopEntry(TrashEntry, trashIcon, trashRow);

    // The catalogue's albums are read once here; later changes go through addAlbumEntry and
    // syncAlbumEntries.
    const QList<std::shared_ptr<IQEncryptedAlbum>> albums = IQDatabaseMgr::instance()->albums();
    for (const std::shared_ptr<IQEncryptedAlbum>& album : albums)
        addAlbumEntry(album);
    // The Albums entry starts open only when there is something under it.
    if (!albums.isEmpty())
        albumsEntry->setExpanded(true);
    // Counts first, so the tree shows them when the first view comes up.
    updateCounts();
    tree->setCurrentItem(photosEntry);
}

// The type of the current tree entry, or 0 when no entry is current.
int IQLibraryFrame::currentType() const
{
    const QTreeWidgetItem* entry = ui->libraryTreeWidget->currentItem();
    return entry ? entry->type() : 0;
}

// Runs whenever the tree's current entry changes. The remove button of an album is shown only
// while that album is current, so the button of the entry left behind is hidden first.
void IQLibraryFrame::on_libraryTreeWidget_currentItemChanged(QTreeWidgetItem* current,
                                                             QTreeWidgetItem* previous)
{
    if (previous && previous->type() == AlbumEntry) {
        if (QPushButton* button = removeAlbumButton(previous))
            button->hide();
    }
    // Success, a read still under way, or a first entry with nothing to go back to: only the
    // toolbar and count line need refreshing.
    if (showView(current) || !previous) {
        on_listWidget_itemSelectionChanged();
        return;
    }
    // The grid still shows the previous view, which an empty grid under the new heading would
    // misrepresent as an empty view: the tree goes back instead. Deferred, because the tree is
    // still making the new entry current (a click selects it after this returns).
    const int failedType = current->type();
    // Type and album id are captured rather than the entry pointers: either entry may be deleted
    // before the deferred call runs, and entryOf looks them up again.
    const int failedAlbum = current->data(0, albumIdRole).toInt();
    const int shownType = previous->type();
    const int shownAlbum = previous->data(0, albumIdRole).toInt();
    QTimer::singleShot(0, this, [this, failedType, failedAlbum, shownType, shownAlbum] {
        QTreeWidgetItem* failed = entryOf(failedType, failedAlbum);
        QTreeWidgetItem* shown = entryOf(shownType, shownAlbum);
        // If the user has already moved on from the failed entry, the deferred step leaves the
        // tree alone.
        if (!failed || failed != ui->libraryTreeWidget->currentItem())
            return;
        if (QPushButton* button = failedType == AlbumEntry ? removeAlbumButton(failed) : nullptr)
            button->hide();
        if (!shown) {
            // The view shown has gone meanwhile: nothing left that the grid could stand for.
            viewItems.clear();
            ui->listWidget->clearItems();
            on_listWidget_itemSelectionChanged();
            return;
        }
        {
            // Blocked so that going back does not re-enter this slot and start yet another read of
            // the shown view.
            const QSignalBlocker blocker(ui->libraryTreeWidget);
            ui->libraryTreeWidget->setCurrentItem(shown);
        }
        if (QPushButton* button = shown->type() == AlbumEntry ? removeAlbumButton(shown) : nullptr)
            button->show();
        on_listWidget_itemSelectionChanged();
    });
}

// Finds the entry for a view type and album id; for album entries it searches by id and returns
// null once the album's entry is gone, and null for any unknown type.
QTreeWidgetItem* IQLibraryFrame::entryOf(int type, int albumId) const
{
    switch (type) {
    case PhotosEntry:
        return photosEntry;
    case FavoritesEntry:
        return favoritesEntry;
    case AlbumsEntry:
        return albumsEntry;
    case AlbumEntry:
        return albumEntryById(albumId);
    case TrashEntry:
        return trashEntry;
    default:
        return nullptr;
    }
}

// How long, in milliseconds, showView waits for a read before leaving it to onViewRead; a negative
// value never waits.
int IQLibraryFrame::viewWaitMs = 80;

// Starts reading the view of entry and shows it. It returns false only when the view failed at
// once and the grid kept the previous view; a read still under way also returns true, and
// onViewRead finishes it. warnOnFailure is false for rereads after a failure that was already
// reported.
bool IQLibraryFrame::showView(QTreeWidgetItem* entry, bool warnOnFailure)
{
    // A read handed over stands for the first view shown only, and only when that is Photos.
    const int earlyTicket = std::exchange(earlyPhotosTicket, 0);
    // The exchange above has already cleared the handed-over ticket, so even a call without an
    // entry uses it up.
    if (!entry)
        return true;
    IQCatalogueReader::View view = IQCatalogueReader::View::Photos;
    switch (entry->type()) {
    case PhotosEntry:
        break;
    case FavoritesEntry:
        view = IQCatalogueReader::View::Favorites;
        break;
    case AlbumsEntry: {
        // Albums are few: read here. A photo read under way no longer counts.
        pendingView = PendingView();
        IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
        const QList<std::shared_ptr<IQBaseImageItem>> albums = toItems(catalogue->albums());
        // A catalogue that cannot be read is not an empty one: the grid keeps what it shows.
        if (catalogue->lastOperationFailed()) {
            if (warnOnFailure)
                warnCatalogue(tr("IDS_CATALOGUE_READ_FAILED"));
            restoreShownView();
            return false;
        }
        // Albums keep the catalogue's order, oldest first.
        viewItems = albums;
        // Albums are not sorted: setSort and resortForNewDates skip this view too.
        applyFilter();
        shownType = AlbumsEntry;
        shownAlbumId = 0;
        return true;
    }
    case AlbumEntry:
        view = IQCatalogueReader::View::Album;
        if (QPushButton* button = removeAlbumButton(entry))
            button->show();
        break;
    case TrashEntry:
        view = IQCatalogueReader::View::Trash;
        break;
    default:
        return true;
    }
    const int albumId = entry->data(0, albumIdRole).toInt();
    // The early ticket is used only while the reader still reports it as its pending Photos read;
    // once it has been taken or replaced, a fresh read is started.
    const int ticket =
        view == IQCatalogueReader::View::Photos && earlyTicket != 0 &&
                earlyTicket == catalogueReader->pendingTicket(IQCatalogueReader::View::Photos)
            ? earlyTicket
            : catalogueReader->start(view, albumId);
    // Remembered so that onViewRead can tell this read from older ones and find its entry again by
    // type and album id.
    pendingView = {ticket, entry->type(), albumId, warnOnFailure};
    IQCatalogueReader::Result result;
    // On a quick read the pending record is cleared before the view is applied; a ready signal for
    // the same ticket, if one comes, then no longer matches and is ignored.
    if (viewWaitMs >= 0 && catalogueReader->wait(ticket, viewWaitMs, &result)) {
        pendingView = PendingView();
        return applyView(entry, result, warnOnFailure);
    }
    // A large library: the view shows once read. Until then the grid must not offer another
    // view's photos to this view's actions (Delete in the Trash deletes for good), so it empties
    // unless it already shows this very view.
    if (entry->type() != shownType || albumId != shownAlbumId)
        ui->listWidget->clearItems();
    ui->infoLabel->setText(tr("IDS_LOADING_PHOTOS"));
    return true;
}

// Puts a finished read into viewItems, sorts and filters it into the grid, and records which view
// the grid now stands for. On failure it keeps the previous view and returns false.
bool IQLibraryFrame::applyView(QTreeWidgetItem* entry, const IQCatalogueReader::Result& result,
                               bool warnOnFailure)
{
    // A catalogue that cannot be read is not an empty one: the grid keeps what it shows.
    if (result.failed) {
        if (warnOnFailure)
            warn(tr("IDS_CATALOGUE_READ_FAILED") + QStringLiteral("\n\n") + result.errorText);
        restoreShownView();
        return false;
    }
    // The Trash shows every file the read returned; every other view drops trashed photos.
    viewItems =
        entry->type() == TrashEntry ? toItems(result.files) : itemsWithoutTrashed(result.files);
    sortView();
    applyFilter();
    shownType = entry->type();
    shownAlbumId = entry->data(0, albumIdRole).toInt();
    return true;
}

// Used after a failed read: showView may have cleared the grid while it waited, and viewItems
// still hold the previous view.
void IQLibraryFrame::restoreShownView()
{
    // An emptied grid waiting for a read shows the view it had again.
    if (ui->listWidget->count() == 0 && !viewItems.isEmpty())
        applyFilter();
}

// Delivery of a read that showView did not wait for. Reads of views the user has left, or tickets
// already taken, are dropped; so is a result whose entry is no longer current.
void IQLibraryFrame::onViewRead(int ticket)
{
    IQCatalogueReader::Result result;
    if (ticket != pendingView.ticket || !catalogueReader->take(ticket, &result))
        return;
    // Copied and cleared before applying, so that the refresh below no longer reports loading.
    const PendingView view = pendingView;
    pendingView = PendingView();
    QTreeWidgetItem* entry = entryOf(view.type, view.albumId);
    if (!entry || entry != ui->libraryTreeWidget->currentItem())
        return;
    if (applyView(entry, result, view.warnOnFailure)) {
        on_listWidget_itemSelectionChanged();
        return;
    }
    // The grid shows the view it had: the tree goes back to it, as after a read that failed at
    // once.
    QTreeWidgetItem* shown = entryOf(shownType, shownAlbumId);
    // The entry of the view the grid stood for is gone too: the grid is emptied rather than left
    // showing another view's photos under the new heading.
    if (!shown) {
        viewItems.clear();
        ui->listWidget->clearItems();
    } else {
        // The failed album's remove button goes; the shown album's comes back, and signals stay
        // blocked so the tree's switch starts no read.
        if (QPushButton* button = view.type == AlbumEntry ? removeAlbumButton(entry) : nullptr)
            button->hide();
        const QSignalBlocker blocker(ui->libraryTreeWidget);
        ui->libraryTreeWidget->setCurrentItem(shown);
        if (QPushButton* button = shown->type() == AlbumEntry ? removeAlbumButton(shown) : nullptr)
            button->show();
    }
    on_listWidget_itemSelectionChanged();
}

// Sorts viewItems in place by sortKey and sortDescending. Keys are gathered once, an index array
// is sorted, and viewItems is rebuilt in that order. Objects that are not photos get key 0 for
// every numeric key.
void IQLibraryFrame::sortView()
{
    const int size = viewItems.size();
    // Each key is worked out once per object, not once per comparison: names go through the
    // collator once into sort keys that compare as fast as byte strings.
    // The C locale's collator compares code points only (capitals first, "10" before "2"), so an
    // unset locale collates as English does.
    QCollator collator(QLocale().language() == QLocale::C
                           ? QLocale(QLocale::English, QLocale::UnitedStates)
                           : QLocale());
    // Numeric mode compares runs of digits as numbers, so "IMG_2" comes before "IMG_10";
    // case-insensitive, "apple" and "Apple" tie and fall to the catalogue order below.
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> names;
    // Always sized to the view; for a name sort it stays all zeros and only names is read.
    std::vector<qint64> numbers(size_t(size), 0);
    if (sortKey == SortByName)
        names.reserve(size_t(size));
    for (int i = 0; i < size; ++i) {
        IQBaseImageItem* object = viewItems.at(i).get();
        const auto* photo = dynamic_cast<const IQEncryptedFile*>(object);
        switch (sortKey) {
        case SortByName:
            // A null object sorts under an empty name.
            names.push_back(collator.sortKey(object ? object->displayName() : QString()));
            break;
        case SortByDateAdded:
            numbers[size_t(i)] = photo ? photo->id : 0;
            break;
        case SortByFileDate:
            numbers[size_t(i)] = photo ? photo->fileModificationDate.toMSecsSinceEpoch() : 0;
            break;
        case SortBySize:
            numbers[size_t(i)] = photo ? photo->fileSize : 0;
            break;
        case SortByDateTaken:
            numbers[size_t(i)] =
                photo ? photo->facts.sortDate(photo->fileModificationDate).toMSecsSinceEpoch() : 0;
            break;
        }
    }
    // Positions are sorted rather than the pointers themselves, so each comparison indexes the
    // precomputed keys by original position.
    std::vector<int> order(static_cast<size_t>(size));
    std::iota(order.begin(), order.end(), 0);
    // Three-way result: negative, zero or positive.
    const auto compare = [&](int a, int b) {
        if (sortKey == SortByName)
            return names[size_t(a)].compare(names[size_t(b)]);
        const qint64 x = numbers[size_t(a)], y = numbers[size_t(b)];
        return x < y ? -1 : (x > y ? 1 : 0);
    };
    // Ties go by the catalogue's order (the names, byte-wise, then the ids), whatever order the
    // view had before: a view sorted again comes out as one read afresh.
    const auto catalogueOrder = [&](int a, int b) {
        IQBaseImageItem* x = viewItems.at(a).get();
        IQBaseImageItem* y = viewItems.at(b).get();
        // Null objects come before all others in ties, and two nulls tie.
        if (!x || !y)
            return x ? 1 : (y ? -1 : 0);
        // QString::compare without a case option compares UTF-16 code units, so the tie order does
        // not depend on the locale.
        if (const int byName = x->displayName().compare(y->displayName()))
            return byName;
        const auto* p = dynamic_cast<const IQEncryptedFile*>(x);
        const auto* q = dynamic_cast<const IQEncryptedFile*>(y);
        // Objects that are not both photos and have equal names stay in their order, which the
        // stable sort keeps.
        return p && q ? (p->id < q->id ? -1 : (p->id > q->id ? 1 : 0)) : 0;
    };
    // Only the key comparison is reversed for a descending sort; ties stay in ascending catalogue
    // order either way. For example, two photos with the same date taken and ids 5 and 9 come out
    // 5 then 9 in both directions.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int result = compare(a, b);
        if (result == 0)
            return catalogueOrder(a, b) < 0;
        return sortDescending ? result > 0 : result < 0;
    });
    QList<std::shared_ptr<IQBaseImageItem>> sorted;
    sorted.reserve(size);
    for (int index : order)
        sorted.append(viewItems.at(index));
    viewItems = sorted;
}

// The Sort button's drop-down menu: one exclusive group of keys and one of directions, each entry
// checked from the current settings and calling setSort with the other setting unchanged.
void IQLibraryFrame::buildSortMenu()
{
    ui->sortButn->setText(tr("IDS_SORT"));
    ui->sortButn->setToolTip(tr("IDS_SORT"));
    auto* menu = new QMenu(ui->sortButn);
    // A QActionGroup is exclusive by default, so checking one key unchecks the others.
    auto* keys = new QActionGroup(menu);
    // The date taken first among the dates: what a photo's date means to most people.
    const QList<QPair<int, QString>> entries{{SortByName, tr("IDS_SORT_BY_NAME")},
                                             {SortByDateTaken, tr("IDS_SORT_BY_DATE_TAKEN")},
                                             {SortByDateAdded, tr("IDS_SORT_BY_DATE_ADDED")},
                                             {SortByFileDate, tr("IDS_SORT_BY_FILE_DATE")},
                                             {SortBySize, tr("IDS_SORT_BY_SIZE")}};
    for (const auto& entry : entries) {
        QAction* action = menu->addAction(entry.second);
        // Object names "sortKey" followed by the key's number, and "sortAscending" or
        // "sortDescending", let the entries be found by name.
        action->setObjectName(QStringLiteral("sortKey%1").arg(entry.first));
        action->setCheckable(true);
        action->setChecked(entry.first == sortKey);
        action->setActionGroup(keys);
        const int key = entry.first;
        // sortDescending is read when the entry is triggered, not when the menu is built.
        connect(action, &QAction::triggered, this, [this, key] { setSort(key, sortDescending); });
    }
    menu->addSeparator();
    auto* directions = new QActionGroup(menu);
    for (bool descending : {false, true}) {
        QAction* action =
            menu->addAction(descending ? tr("IDS_SORT_DESCENDING") : tr("IDS_SORT_ASCENDING"));
        action->setObjectName(descending ? QStringLiteral("sortDescending")
                                         : QStringLiteral("sortAscending"));
        action->setCheckable(true);
        action->setChecked(descending == sortDescending);
        action->setActionGroup(directions);
        connect(action, &QAction::triggered, this,
                [this, descending] { setSort(sortKey, descending); });
    }
    ui->sortButn->setMenu(menu);
}

// Applies a new key or direction: a repeat of the current choice does nothing. The choice is
// stored in the settings, the view is sorted again unless it is Albums, and the grid is refilled
// from viewItems either way.
void IQLibraryFrame::setSort(int key, bool descending)
{
    if (key == sortKey && descending == sortDescending)
        return;
    sortKey = key;
    sortDescending = descending;
    gAppSettings->setLibrarySort(key, descending);
    if (currentType() != AlbumsEntry)
        sortView();
    applyFilter();
    // Refilling the grid drops its selection, so the toolbar and count line are brought up to
    // date.
    on_listWidget_itemSelectionChanged();
}

// Copies newly read facts onto the photos of the current view, matched by catalogue id; photos not
// in the view are ignored. A change to any date taken queues one resort when the view sorts by it.
void IQLibraryFrame::updateFacts(const IQEncryptedFileList& photos)
{
    QHash<int, const IQPhotoFacts*> read;
    read.reserve(photos.size());
    for (const auto& photo : photos)
        read.insert(photo->id, &photo->facts);
    bool datesChanged = false;
    for (const std::shared_ptr<IQBaseImageItem>& object : qAsConst(viewItems)) {
        auto* photo = dynamic_cast<IQEncryptedFile*>(object.get());
        const auto found = photo ? read.constFind(photo->id) : read.constEnd();
        if (found == read.constEnd())
            continue;
        // Only the date taken decides whether the order can change; other facts are copied without
        // a resort.
        datesChanged = datesChanged || photo->facts.dateTaken != (*found)->dateTaken;
        photo->facts = **found;
    }
    // A running timer is not restarted, so batches arriving faster than the interval still get a
    // sort once per interval rather than postponing it forever.
    if (datesChanged && sortKey == SortByDateTaken && !resortTimer->isActive())
        resortTimer->start();
}

// Sorts the view again after dates taken changed and moves the existing cells into the new order,
// then sets the next interval from the time this took.
void IQLibraryFrame::resortForNewDates()
{
    // The user may have switched to another key or to Albums since the timer started.
    if (sortKey != SortByDateTaken || currentType() == AlbumsEntry)
        return;
    QElapsedTimer took;
    took.start();
    sortView();
    {
        // The cells move where they are: the selection, the current cell and the scroll stay.
        const QSignalBlocker blocker(ui->listWidget);
        ui->listWidget->reorder(viewItems);
    }
    // One refresh after the move, instead of one selection signal per moved cell.
    on_listWidget_itemSelectionChanged();
    // A large view takes a while to sort and lay out: it is sorted less often, so the interface
    // spends no more than a twentieth of its time on it.
    resortTimer->setInterval(int(qBound<qint64>(minResortInterval, 20 * took.elapsed(), 60000)));
}

// A case-insensitive substring match on the display name; with an empty search everything matches,
// even a null object.
bool IQLibraryFrame::matchesFilter(const std::shared_ptr<IQBaseImageItem>& object) const
{
    const QString text = ui->searchEdit->text();
    return text.isEmpty() || (object && object->displayName().contains(text, Qt::CaseInsensitive));
}

// Rebuilds the grid from viewItems through setItems, which empties it first, so the selection and
// the grid's scroll go with it.
void IQLibraryFrame::applyFilter()
{
    if (ui->searchEdit->text().isEmpty()) {
        ui->listWidget->setItems(viewItems);
    } else {
        QList<std::shared_ptr<IQBaseImageItem>> shown;
        for (const std::shared_ptr<IQBaseImageItem>& object : qAsConst(viewItems)) {
            if (matchesFilter(object))
                shown.append(object);
        }
        ui->listWidget->setItems(shown);
    }
}

// Adds objects to the view and shows those that pass the search, without sorting them in.
void IQLibraryFrame::appendToView(const QList<std::shared_ptr<IQBaseImageItem>>& objects)
{
    // Newcomers go at the end, where the user looks for them, until the view is shown again.
    viewItems.append(objects);
    QList<std::shared_ptr<IQBaseImageItem>> shown;
    for (const std::shared_ptr<IQBaseImageItem>& object : objects) {
        if (matchesFilter(object))
            shown.append(object);
    }
    ui->listWidget->addItems(shown);
}

// Removes the selected cells from the grid and their objects from viewItems, matched by object
// identity, so the two stay in step. The objects are collected before the grid removes the cells,
// since that clears the selection.
void IQLibraryFrame::removeSelectedCells()
{
    QSet<const IQBaseImageItem*> removed;
    for (const std::shared_ptr<IQBaseImageItem>& object :
         objectsOf(ui->listWidget->selectedItems()))
        removed.insert(object.get());
    viewItems.erase(std::remove_if(viewItems.begin(), viewItems.end(),
                                   [&removed](const std::shared_ptr<IQBaseImageItem>& object) {
                                       return removed.contains(object.get());
                                   }),
                    viewItems.end());
    ui->listWidget->removeSelected();
}

// Shows text followed by the catalogue's last error text after a blank line.
void IQLibraryFrame::warnCatalogue(const QString& text)
{
    warn(text + QStringLiteral("\n\n") + IQDatabaseMgr::instance()->lastErrorText());
}

// After a failed write the frame reads everything again, so it shows what the catalogue holds.
void IQLibraryFrame::catalogueChangeFailed()
{
    warnCatalogue(tr("IDS_CATALOGUE_WRITE_FAILED"));
    reloadFromCatalogue();
}

// Album entries are brought in step first, since a vanished album's entry may be current and has
// to give way to Albums before its view is read; the reread does not warn, as the caller has
// warned already.
void IQLibraryFrame::reloadFromCatalogue()
{
    syncAlbumEntries();
    showView(ui->libraryTreeWidget->currentItem(), false);
    updateCounts();
    on_listWidget_itemSelectionChanged();
}

// Adds an entry for each catalogue album without one and removes entries whose id the catalogue no
// longer has. Entries are matched by id only. When the album list cannot be read, the entries stay
// as they are.
void IQLibraryFrame::syncAlbumEntries()
{
    // The album entries follow the catalogue's albums, when it can say which they are.
    const QList<std::shared_ptr<IQEncryptedAlbum>> albums = IQDatabaseMgr::instance()->albums();
    if (!IQDatabaseMgr::instance()->lastOperationFailed()) {
        QSet<int> ids;
        for (const std::shared_ptr<IQEncryptedAlbum>& album : albums) {
            ids.insert(album->id);
            if (!albumEntryById(album->id))
                addAlbumEntry(album);
        }
        // Walked backwards, so deleting an entry does not move the ones still to visit.
        for (int i = albumsEntry->childCount() - 1; i >= 0; --i) {
            QTreeWidgetItem* entry = albumsEntry->child(i);
            if (ids.contains(entry->data(0, albumIdRole).toInt()))
                continue;
            // A current entry about to go hands over to Albums first, which reads that view.
            if (ui->libraryTreeWidget->currentItem() == entry)
                ui->libraryTreeWidget->setCurrentItem(albumsEntry);
            removeAlbumEntry(entry);
        }
    }
}

// The refresh after any change to the grid or view: it sets which toolbar buttons show and are
// enabled, the count line, and the grid's empty hint. It reads the view type, viewItems, the
// grid's count and pendingView, and changes nothing else.
void IQLibraryFrame::on_listWidget_itemSelectionChanged()
{
    const int count = ui->listWidget->count();
    // While a search narrows the view, the line says how much of it is shown.
    const bool filtered = !ui->searchEdit->text().isEmpty();
    const QLocale locale;
    const QString shown = locale.toString(count);
    const QString total = locale.toString(int(viewItems.size()));
    // Numbers in the locale's digits, as the tree's counts beside them.
    const QString photoCount =
        filtered ? tr("IDS_PHOTO_NUM_FILTERED").arg(shown, total) : tr("IDS_PHOTO_NUM").arg(shown);
    const int type = currentType();
    switch (type) {
    case PhotosEntry:
    case AlbumEntry:
        ui->favButn->show();
        ui->exportButn->show();
        ui->infoLabel->setText(photoCount);
        break;
    case FavoritesEntry:
        ui->favButn->hide();
        ui->exportButn->show();
        ui->infoLabel->setText(photoCount);
        break;
    case TrashEntry:
        // A photo leaves the Trash before anything else is done with it.
        ui->favButn->hide();
        ui->exportButn->hide();
        ui->infoLabel->setText(photoCount);
        break;
    case AlbumsEntry:
        ui->favButn->hide();
        ui->exportButn->hide();
        ui->infoLabel->setText(filtered ? tr("IDS_ALBUM_NUM_FILTERED").arg(shown, total)
                                        : tr("IDS_ALBUM_NUM").arg(shown));
        break;
    default:
        break;
    }
    // Every view can delete or remove; only the wording of the tooltip depends on it.
    ui->removeButn->show();
    ui->removeButn->setToolTip(type == TrashEntry ? tr("IDS_DELETE_PERMANENTLY")
                                                  : tr("IDS_DELETE"));
    ui->restoreButn->setVisible(type == TrashEntry);
    ui->emptyTrashButn->setVisible(type == TrashEntry);
    // An empty library says how photos come in, where its grid would be; an empty Trash, how
    // long it keeps what comes in.
    QString emptyText;
    // While a view is being read, viewItems may still be another view's.
    const bool loading = pendingView.ticket != 0;
    if (loading) {
        ui->infoLabel->setText(tr("IDS_LOADING_PHOTOS"));
    } else if (viewItems.isEmpty() && type == PhotosEntry) {
        emptyText = tr("IDS_EMPTY_LIBRARY_HINT");
    } else if (viewItems.isEmpty() && type == TrashEntry) {
        const int days = gAppSettings->trashRetentionDays();
        emptyText = days > 0 ? tr("IDS_EMPTY_TRASH_HINT").arg(number(days))
                             : tr("IDS_EMPTY_TRASH_HINT_KEPT");
    }
    ui->listWidget->setEmptyText(emptyText);
    // The selection buttons need a selected cell; hidden ones are set too, so they are right when
    // they show again.
    const bool enabled = count >= 1 && ui->listWidget->selectionModel()->hasSelection();
    for (QPushButton* button : {ui->exportButn, ui->removeButn, ui->favButn, ui->restoreButn})
        button->setEnabled(enabled);
    // Enabled by the Trash's own contents, not the selection; outside the Trash the button is
    // hidden anyway.
    ui->emptyTrashButn->setEnabled(!loading && !viewItems.isEmpty());
}

// Context menu of the grid, built for the current view. A click beside any cell, or in a view
// without a menu, only refreshes the toolbar.
void IQLibraryFrame::on_listWidget_customContextMenuRequested(const QPoint& pos)
{
    IQFileListWidget* list = ui->listWidget;
    QListWidgetItem* cell = list->itemAt(pos);
    const int type = currentType();
    const bool knownView = type == PhotosEntry || type == FavoritesEntry || type == AlbumsEntry ||
                           type == AlbumEntry || type == TrashEntry;
    if (!cell || !knownView) {
        on_listWidget_itemSelectionChanged();
        return;
    }
    // A right click on a cell outside the selection makes it the only selected cell; on a selected
    // cell the whole selection stays, so the menu acts on all of it.
    if (!cell->isSelected()) {
        list->clearSelection();
        cell->setSelected(true);
    }

    auto* menu = new QMenu(list);
    // Every entry calls one of the frame's slots, which act on the selection as it stands when
    // triggered.
    auto addEntry = [this, menu](const QString& text, void (IQLibraryFrame::*slot)()) {
        QAction* action = menu->addAction(text);
        action->setShortcut(QKeySequence());
        connect(action, &QAction::triggered, this, slot);
    };
    auto addOpenAndAlbums = [&](const QString& excludedAlbum) {
        addEntry(tr("IDS_OPEN"), &IQLibraryFrame::openSelectedItems);
        menu->addSeparator();
        menu->addMenu(albumMenu(excludedAlbum, menu));
    };
    switch (type) {
    case PhotosEntry:
        addOpenAndAlbums(QString());
        addEntry(tr("IDS_ADD_TO_FAVORITES"), &IQLibraryFrame::addSelectedItemsToFavorites);
        menu->addSeparator();
        addEntry(tr("IDS_DELETE"), &IQLibraryFrame::removeSelectedItems);
        break;
    case FavoritesEntry:
        addOpenAndAlbums(QString());
        menu->addSeparator();
        addEntry(tr("IDS_REMOVE_FROM_FAVORITES"), &IQLibraryFrame::removeSelectedItems);
        break;
    case AlbumsEntry:
        addEntry(tr("IDS_DELETE"), &IQLibraryFrame::removeSelectedItems);
        break;
    case AlbumEntry:
        // The current album is left out of the album submenu, since its photos are in it already.
        addOpenAndAlbums(ui->libraryTreeWidget->currentItem()->data(0, albumNameRole).toString());
        addEntry(tr("IDS_REMOVE_FROM_ALBUM"), &IQLibraryFrame::removeSelectedItems);
        menu->addSeparator();
        addEntry(tr("IDS_ADD_TO_FAVORITES"), &IQLibraryFrame::addSelectedItemsToFavorites);
        break;
    case TrashEntry:
        addEntry(tr("IDS_OPEN"), &IQLibraryFrame::openSelectedItems);
        menu->addSeparator();
        addEntry(tr("IDS_RESTORE"), &IQLibraryFrame::restoreSelectedItems);
        menu->addSeparator();
        addEntry(tr("IDS_DELETE_PERMANENTLY"), &IQLibraryFrame::removeSelectedItems);
        break;
    }
    // exec blocks until the menu closes; the menu and its album submenu are then deleted together.
    menu->exec(QCursor::pos());
    delete menu;
    // The entry that ran may have removed cells or changed the selection.
    on_listWidget_itemSelectionChanged();
}

// The objects behind the cells, in the order given; every cell of the grid is an IQListWidgetItem,
// which the static_cast relies on.
QList<std::shared_ptr<IQBaseImageItem>>
IQLibraryFrame::objectsOf(const QList<QListWidgetItem*>& cells) const
{
    QList<std::shared_ptr<IQBaseImageItem>> objects;
    objects.reserve(cells.size());
    for (QListWidgetItem* cell : cells)
        objects.append(static_cast<IQListWidgetItem*>(cell)->object);
    return objects;
}

// The selected cells' objects that are photos; albums in the Albums view drop out, so photo
// actions do nothing there.
IQEncryptedFileList IQLibraryFrame::selectedPhotos() const
{
    IQEncryptedFileList photos;
    const QList<QListWidgetItem*> cells = ui->listWidget->selectedItems();
    for (const std::shared_ptr<IQBaseImageItem>& object : objectsOf(cells)) {
        if (auto photo = std::dynamic_pointer_cast<IQEncryptedFile>(object))
            photos.append(std::move(photo));
    }
    return photos;
}

// A double click in a photo view opens the viewer on every cell of the grid, in grid order after
// sort and search, starting at the clicked one's row. In Albums it opens the album's entry in the
// tree instead.
void IQLibraryFrame::on_listWidget_itemDoubleClicked(QListWidgetItem* item)
{
    switch (currentType()) {
    case PhotosEntry:
    case FavoritesEntry:
    case AlbumEntry:
    case TrashEntry: {
        QList<QListWidgetItem*> cells;
        cells.reserve(ui->listWidget->count());
        for (int row = 0; row < ui->listWidget->count(); ++row)
            cells.append(ui->listWidget->item(row));
        emit browserItems(this, objectsOf(cells), ui->listWidget->row(item));
        break;
    }
    case AlbumsEntry:
        openAlbum(item);
        break;
    default:
        break;
    }
}

// Only the selected photos go to the viewer, starting at the first of them.
void IQLibraryFrame::openSelectedItems()
{
    emit browserItems(this, objectsOf(ui->listWidget->selectedItems()), 0);
}

void IQLibraryFrame::on_favButn_clicked()
{
    addSelectedItemsToFavorites();
}

// Sets the selected photos' rating to 1 in the catalogue and then on the objects themselves, so
// every cell sharing those objects repaints its star.
void IQLibraryFrame::addSelectedItemsToFavorites()
{
    const IQEncryptedFileList photos = selectedPhotos();
    if (!IQDatabaseMgr::instance()->setFilesRating(photos, 1)) {
        catalogueChangeFailed();
        return;
    }
    // The cells paint their star from their photos.
    for (const auto& photo : photos)
        photo->fileRating = 1;
    ui->listWidget->viewport()->update();
}

void IQLibraryFrame::on_removeButn_clicked()
{
    removeSelectedItems();
}

// Yes or No, No being the default button.
bool IQLibraryFrame::askQuestion(const QString& text)
{
    // Every question here deletes or removes something: a stray Return keeps it.
    return QMessageBox::question(this, QGuiApplication::applicationDisplayName(), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void IQLibraryFrame::warn(const QString& text)
{
    QMessageBox::warning(this, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
}

// The Remove button, the Delete key and the Delete entries all come here; the meaning depends on
// the view, and every case but Favorites refreshes the toolbar itself.
void IQLibraryFrame::removeSelectedItems()
{
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    switch (currentType()) {
    case PhotosEntry:
        moveSelectedToTrash();
        return;
    case TrashEntry:
        deleteSelectedPermanently();
        return;
    case FavoritesEntry: {
        if (!askQuestion(tr("IDS_REMOVE_PHOTOS_FROM_FAVORITES_MESSAGE")))
            return;
        const IQEncryptedFileList photos = selectedPhotos();
        // Rating 0 takes a photo out of Favorites; it stays everywhere else, so only this view
        // loses its cells.
        if (!catalogue->setFilesRating(photos, 0)) {
            catalogueChangeFailed();
            return;
        }
        for (const auto& photo : photos)
            photo->fileRating = 0;
        removeSelectedCells();
        break;
    }
    case AlbumsEntry:
        deleteSelectedAlbums();
        return;
    case AlbumEntry:
        removeSelectedFromAlbum();
        return;
    default:
        break;
    }
    on_listWidget_itemSelectionChanged();
}

// Warns only when some deleted photos left vault files behind.
void IQLibraryFrame::reportFilesLeft(const IQEncryptedFileList& photos)
{
    if (!photos.isEmpty())
        warn(filesLeftText(photos));
}

// Lists each such photo by its display name with the same reason, capped by failureReport.
QString IQLibraryFrame::filesLeftText(const IQEncryptedFileList& photos)
{
    QList<QPair<QString, QString>> failures;
    for (const auto& photo : photos)
        failures.append({photo->fileDisplayName, tr("IDS_VAULT_FILES_LEFT")});
    return failureReport(tr("IDS_DELETE_FILES_LEFT_MESSAGE").arg(number(photos.size())), failures);
}

// ---- Trash --------------------------------------------------------------------------------

void IQLibraryFrame::moveSelectedToTrash()
{
    // Nothing to move when only albums or nothing is selected.
    const IQEncryptedFileList photos = selectedPhotos();
    if (photos.isEmpty())
        return;
    // No question: the Trash gives them back. The catalogue keeps whole seconds.
    const QDateTime now =
        QDateTime::fromSecsSinceEpoch(QDateTime::currentDateTime().toSecsSinceEpoch());
    if (!IQDatabaseMgr::instance()->setFilesTrashed(photos, now)) {
        catalogueChangeFailed();
        return;
    }
    for (const auto& photo : photos)
        photo->trashedAt = now;
    removeSelectedCells();
    updateCounts();
    on_listWidget_itemSelectionChanged();
}

// Takes the selected photos out of the Trash: catalogue first, then the objects, then their cells
// leave the Trash view.
void IQLibraryFrame::restoreSelectedItems()
{
    const IQEncryptedFileList photos = selectedPhotos();
    if (currentType() != TrashEntry || photos.isEmpty())
        return;
    if (!IQDatabaseMgr::instance()->setFilesTrashed(photos, QDateTime())) {
        catalogueChangeFailed();
        return;
    }
    for (const auto& photo : photos)
        photo->trashedAt = QDateTime();
    removeSelectedCells();
    updateCounts();
    on_listWidget_itemSelectionChanged();
}

// After a Yes, deletes the selected photos from the catalogue and their cells from the view.
// Photos whose vault files stayed behind are reported last, after the view is up to date.
void IQLibraryFrame::deleteSelectedPermanently()
{
    if (!askQuestion(tr("IDS_DELETE_PHOTOS_MESSAGE")))
        return;
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    if (!catalogue->deleteFiles(selectedPhotos())) {
        catalogueChangeFailed();
        return;
    }
    removeSelectedCells();
    updateCounts();
    on_listWidget_itemSelectionChanged();
    reportFilesLeft(catalogue->lastDamagedFiles());
}

// Deletes every trashed photo after one question that gives their number. The Trash count drives
// the question, so nothing is asked for an empty Trash.
void IQLibraryFrame::emptyTrash()
{
    // The whole Trash as the catalogue has it, not only what a search shows of it.
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    const IQEncryptedFileList photos = catalogue->trashedFiles();
    if (catalogue->lastOperationFailed()) {
        warnCatalogue(tr("IDS_CATALOGUE_READ_FAILED"));
        return;
    }
    if (photos.isEmpty())
        return;
    if (!askQuestion(tr("IDS_EMPTY_TRASH_MESSAGE").arg(QLocale().toString(photos.size()))))
        return;
    if (!catalogue->deleteFiles(photos)) {
        catalogueChangeFailed();
        return;
    }
    // The catalogue's whole Trash is gone, so the Trash view is emptied outright rather than read
    // again.
    if (currentType() == TrashEntry) {
        viewItems.clear();
        applyFilter();
    }
    updateCounts();
    on_listWidget_itemSelectionChanged();
    reportFilesLeft(catalogue->lastDamagedFiles());
}

// Deletes photos that have been in the Trash longer than the retention setting; zero or fewer days
// keeps them for good. Its messages go through report, so they wait until the frame is shown.
void IQLibraryFrame::removeExpiredTrash(const QDateTime& now)
{
    const int days = gAppSettings->trashRetentionDays();
    if (days <= 0)
        return;
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    // Only the expired photos are read: the Trash may be large, they are few.
    const IQEncryptedFileList expired = catalogue->trashedFiles(now.addDays(-days));
    if (!catalogue->lastOperationFailed() && expired.isEmpty())
        return;
    // A failed read and a failed deletion end alike: one warning with the catalogue's error text.
    if (catalogue->lastOperationFailed() || !catalogue->deleteFiles(expired)) {
        // Nothing was removed; the next start tries again.
        report(QMessageBox::Warning,
               tr("IDS_TRASH_EXPIRY_FAILED") + QStringLiteral("\n\n") + catalogue->lastErrorText());
        return;
    }
    const IQEncryptedFileList damaged = catalogue->lastDamagedFiles();
    // The Trash view is read again instead of edited, since the expired photos may be anywhere in
    // it.
    if (currentType() == TrashEntry)
        showView(trashEntry, false);
    updateCounts();
    on_listWidget_itemSelectionChanged();
    if (!damaged.isEmpty())
        report(QMessageBox::Warning, filesLeftText(damaged));
}

void IQLibraryFrame::on_lockButn_clicked()
{
    emit lock(this);
}

bool IQLibraryFrame::confirmPassword()
{
    return confirmPasswordAtHighLevel(this, tr("IDS_PASSWORD"), tr("IDS_PASSWORD_INCORRECT"));
}

// Exports the selected photos to a folder the user picks, on a worker thread. Asks for the
// password again first; nothing starts while another job runs or when the user cancels either
// question.
void IQLibraryFrame::on_exportButn_clicked()
{
    if (jobRunning())
        return;
    if (!confirmPassword())
        return;
    QString folder;
    if (getExistingFolder(this, folder, gAppSettings->lastSaveDir()) != QDialog::Accepted ||
        folder.isEmpty())
        return;
    gAppSettings->setLastSaveDir(folder);

    const IQEncryptedFileList photos = selectedPhotos();
    QStringList names;
    // The display names give the progress dialog the file under way at each step.
    for (const auto& photo : photos)
        names.append(photo->displayName());
    // The result fields of a previous export are cleared before the new worker can signal.
    exportFailures.clear();
    jobLeftOut = 0;
    exportFolder = folder;
    // No parent: watchJobThread deletes the thread once it has finished, and the QPointer field
    // then becomes null.
    exportWorker = new IQExportThread(photos, folder);
    connect(exportWorker, &IQExportThread::exporting, this, &IQLibraryFrame::updateProgress);
    connect(exportWorker, &IQExportThread::exportFailed, this, &IQLibraryFrame::onExportFailed);
    connect(exportWorker, &IQExportThread::exportCancelled, this, &IQLibraryFrame::onJobCancelled);
    connect(exportWorker, &IQExportThread::exportFinished, this, &IQLibraryFrame::onExportFinished);
    watchJobThread(exportWorker);
    showProgress(tr("IDS_EXPORT"), names);
    // InheritPriority runs the job at the priority of the thread that starts it.
    exportWorker->start(QThread::InheritPriority);
}

// Lets the user pick image files and imports them; the folder of the first file is remembered for
// the next pick.
void IQLibraryFrame::importPhotos()
{
    QStringList files;
    if (getOpenImageFiles(this, files, gAppSettings->lastOpenDir(), QFileDialog::ExistingFiles) !=
            QDialog::Accepted ||
        files.isEmpty())
        return;
    gAppSettings->setLastOpenDir(QFileInfo(files.first()).path());
    importFiles(files);
}

// Imports paths in order, each named in the progress dialog as it is reached.
void IQLibraryFrame::importFiles(const QStringList& paths)
{
    if (jobRunning())
        return;
    startImport(new IQImportThread(paths), tr("IDS_IMPORTING"), paths);
}

void IQLibraryFrame::importFolder()
{
    if (jobRunning())
        return;
    QString folder;
    if (getExistingFolder(this, folder, gAppSettings->lastOpenDir(),
                          tr("IDS_IMPORT_FOLDER_TITLE")) != QDialog::Accepted ||
        folder.isEmpty())
        return;
    gAppSettings->setLastOpenDir(folder);
    importFolders({folder});
}

// Asks whether to make an album of each folder, remembers the answer, and imports everything below
// the folders along with files.
void IQLibraryFrame::importFolders(const QStringList& folders, const QStringList& files)
{
    if (jobRunning() || folders.isEmpty())
        return;
    IQFolderImportDialog dialog(folders, gAppSettings->folderAlbums(), this);
    // Checked again after the dialog: its own event loop lets another request start a job
    // meanwhile.
    if (dialog.exec() != QDialog::Accepted || jobRunning())
        return;
    const bool albums = dialog.albumsPerFolder();
    gAppSettings->setFolderAlbums(albums);
    // The files are not known yet: the walk below the folders counts them first.
    startImport(new IQImportThread(files, folders, albums), tr("IDS_LOOKING_FOR_PHOTOS"),
                QStringList());
}

// Resets the import's result fields, points the worker at the catalogue for its duplicate check,
// connects its signals and starts it. names is empty for a walk, whose files are only known as it
// goes.
void IQLibraryFrame::startImport(IQImportThread* worker, const QString& label,
                                 const QStringList& names)
{
    importFailures.clear();
    importDuplicates.clear();
    duplicateCheckError.clear();
    importAlbums.clear();
    importNotPictures = 0;
    jobLeftOut = 0;
    importWorker = worker;
    QString cataloguePath;
    int busyTimeoutMs = 0;
    // The catalogue's file and busy timeout are handed to the worker, which checks for duplicates
    // against it from its own thread.
    IQKnownHashes::catalogueLocation(&cataloguePath, &busyTimeoutMs);
    worker->checkAgainst(cataloguePath, busyTimeoutMs);
    // The walk has counted its files: the dialog switches from looking to importing and gets its
    // total.
    connect(worker, &IQImportThread::importCounted, this, [this](int count) {
        if (!progressDialog)
            return;
        progressDialog->setLabel(tr("IDS_IMPORTING"));
        progressDialog->setProgress(0, count, QString());
    });
    // Without names up front (a walk), each step names the file it reports.
    const bool named = !names.isEmpty();
    connect(worker, &IQImportThread::importing, this,
            [this, named](int index, const QString& file) {
                // With names known, updateProgress turns the worker's 0-based index into a count
                // of finished files for setDone.
                if (named)
                    updateProgress(index);
                else if (progressDialog)
                    progressDialog->setProgress(index, progressDialog->count(),
                                                QFileInfo(file).fileName());
            });
    connect(worker, &IQImportThread::importFailed, this, &IQLibraryFrame::onImportFailed);
    connect(worker, &IQImportThread::importDuplicate, this,
            [this](const QString& file, const QString& reason) {
                importDuplicates.append({QDir::toNativeSeparators(file), reason});
            });
    connect(worker, &IQImportThread::duplicateCheckFailed, this,
            [this](const QString& reason) { duplicateCheckError = reason; });
    // Only the last count sent is kept.
    connect(worker, &IQImportThread::importSkipped, this,
            [this](int count) { importNotPictures = count; });
    connect(worker, &IQImportThread::importCancelled, this, &IQLibraryFrame::onJobCancelled);
    connect(worker, &IQImportThread::importAlbums, this,
            [this](const QStringList& albums) { importAlbums = albums; });
    connect(worker, &IQImportThread::importFinished, this, &IQLibraryFrame::onImportFinished);
    watchJobThread(worker);
    showProgress(label, names);
    worker->start(QThread::InheritPriority);
}

// Checks the vault on a worker thread; its findings are reported by onCheckFinished, with repairs
// offered afterwards.
void IQLibraryFrame::checkVault()
{
    if (jobRunning())
        return;
    checkWorker = new IQVaultCheckThread;
    // The bar only shows that the check works until the photos to read whole are counted.
    connect(checkWorker, &IQVaultCheckThread::checkBegin, this, [this](int count) {
        if (progressDialog)
            progressDialog->setProgress(0, count, QString());
    });
    connect(checkWorker, &IQVaultCheckThread::checking, this,
            [this](int index, const QString& name) {
                if (progressDialog)
                    progressDialog->setProgress(index, progressDialog->count(), name);
            });
    connect(checkWorker, &IQVaultCheckThread::checkFinished, this,
            &IQLibraryFrame::onCheckFinished);
    watchJobThread(checkWorker);
    showProgress(tr("IDS_CHECKING"), QStringList());
    checkWorker->start(QThread::InheritPriority);
}

// Writes a password-protected backup of the vault to a file the user picks. The suggested name
// puts today's date in ISO form into a translated pattern and adds the .lcbackup extension.
void IQLibraryFrame::backUpVault()
{
    if (jobRunning() || !confirmPassword())
        return;
    const QString suggested =
        tr("IDS_BACKUP_FILE_NAME").arg(QDate::currentDate().toString(Qt::ISODate)) +
        QStringLiteral(".lcbackup");
    QString file;
    if (getSaveFile(this, file, tr("IDS_BACKUP_TITLE"), gAppSettings->lastSaveDir(),
                    tr("IDS_BACKUP_FILTER"), suggested,
                    QStringLiteral("lcbackup")) != QDialog::Accepted ||
        file.isEmpty())
        return;
    gAppSettings->setLastSaveDir(QFileInfo(file).path());
    IQBackupPasswordDialog dialog(IQBackupPasswordDialog::Create, this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    jobFailure.clear();
    // Failure and cancellation are only recorded by the signals; onBackupFinished decides the
    // message from them.
    jobCancelled = false;
    backupTarget = file;
    backupWorker = new IQBackupThread(file, dialog.password());
    connect(backupWorker, &IQBackupThread::backupBegin, this,
            [this](int count) { setJobProgress(0, count, QString()); });
    connect(backupWorker, &IQBackupThread::backingUp, this, &IQLibraryFrame::updateJobProgress);
    connect(backupWorker, &IQBackupThread::backupFailed, this, &IQLibraryFrame::onJobFailed);
    connect(backupWorker, &IQBackupThread::backupCancelled, this, [this] { jobCancelled = true; });
    connect(backupWorker, &IQBackupThread::backupFinished, this, &IQLibraryFrame::onBackupFinished);
    watchJobThread(backupWorker);
    showProgress(tr("IDS_BACKING_UP"), QStringList());
    backupWorker->start(QThread::InheritPriority);
}

// Restores photos from a backup file after its password is given; the worker reports its stages
// and counts as it goes.
void IQLibraryFrame::restoreFromBackup()
{
    if (jobRunning())
        return;
    QString file;
    if (getOpenFile(this, file, tr("IDS_RESTORE_TITLE"), gAppSettings->lastSaveDir(),
                    tr("IDS_BACKUP_FILTER")) != QDialog::Accepted ||
        file.isEmpty())
        return;
    gAppSettings->setLastSaveDir(QFileInfo(file).path());
    IQBackupPasswordDialog dialog(IQBackupPasswordDialog::Open, this);
    if (dialog.exec() != QDialog::Accepted)
        return;

    jobFailure.clear();
    jobCancelled = false;
    restoreWorker = new IQRestoreThread(file, dialog.password());
    // Each stage starts a new count: the label changes and the bar goes back to 0 of count.
    connect(restoreWorker, &IQRestoreThread::restoreStage, this, [this](int stage, int count) {
        if (!progressDialog)
            return;
        progressDialog->setLabel(stage == IQRestoreThread::CheckingLibrary
                                     ? tr("IDS_RESTORE_CHECKING")
                                     : tr("IDS_RESTORING"));
        setJobProgress(0, count, QString());
    });
    connect(restoreWorker, &IQRestoreThread::restoring, this, &IQLibraryFrame::updateJobProgress);
    connect(restoreWorker, &IQRestoreThread::restoreFailed, this, &IQLibraryFrame::onJobFailed);
    connect(restoreWorker, &IQRestoreThread::restoreCancelled, this,
            [this] { jobCancelled = true; });
    connect(restoreWorker, &IQRestoreThread::restoreFinished, this,
            &IQLibraryFrame::onRestoreFinished);
    watchJobThread(restoreWorker);
    showProgress(tr("IDS_RESTORE_OPENING"), QStringList());
    restoreWorker->start(QThread::InheritPriority);
}

// Both progress helpers drop updates once the dialog is gone, as after endJob, while the thread
// may still send its last signals.
void IQLibraryFrame::setJobProgress(int done, int count, const QString& name)
{
    if (progressDialog)
        progressDialog->setProgress(done, count, name);
}

void IQLibraryFrame::updateJobProgress(int index, const QString& name)
{
    if (progressDialog)
        progressDialog->setProgress(index, progressDialog->count(), name);
}

// Only the last reason is kept.
void IQLibraryFrame::onJobFailed(const QString& reason)
{
    jobFailure = reason;
}

// Reports a backup: failure comes before cancellation, and success names the photos backed up and
// the file, with a button to open its folder. The state is copied and cleared, and the job ended,
// before report runs, since its message box runs an event loop in which a new job may start.
void IQLibraryFrame::onBackupFinished(int photos, int leftOut)
{
    const QString failure = jobFailure;
    const bool cancelled = jobCancelled;
    const QString target = backupTarget;
    jobFailure.clear();
    jobCancelled = false;
    backupTarget.clear();
    endJob();
    if (!failure.isEmpty()) {
        report(QMessageBox::Warning, tr("IDS_BACKUP_FAILED") + QStringLiteral("\n\n") + failure);
    } else if (cancelled) {
        report(QMessageBox::Information, tr("IDS_BACKUP_CANCELLED"));
    } else {
        QString text =
            tr("IDS_BACKUP_DONE").arg(QLocale().toString(photos), QDir::toNativeSeparators(target));
        if (leftOut > 0)
            text += QStringLiteral("\n\n") + tr("IDS_BACKUP_LEFT_OUT").arg(number(leftOut));
        report(QMessageBox::Information, text, QFileInfo(target).path());
    }
}

// Reports a restore after ending it and reading everything again, which happens after a failure or
// cancellation as well.
void IQLibraryFrame::onRestoreFinished(int restored, int alreadyThere)
{
    const QString failure = jobFailure;
    const bool cancelled = jobCancelled;
    jobFailure.clear();
    jobCancelled = false;
    endJob();
    // The catalogue was changed behind this frame's back: everything is read again.
    reloadFromCatalogue();
    if (!failure.isEmpty()) {
        report(QMessageBox::Warning, tr("IDS_RESTORE_FAILED") + QStringLiteral("\n\n") + failure);
    } else if (cancelled) {
        report(QMessageBox::Information, tr("IDS_RESTORE_CANCELLED"));
    } else {
        report(QMessageBox::Information,
               tr("IDS_RESTORE_DONE")
                   .arg(QLocale().toString(restored), QLocale().toString(alreadyThere)));
    }
}

// Every job's thread passes through here: the thread deletes itself once finished, which nulls its
// QPointer field.
void IQLibraryFrame::watchJobThread(QThread* worker)
{
    // Normally the finished handler has ended the job already; this keeps a job that ended any
    // other way from blocking every later one. Only while it is still the current job: the
    // thread ends just after its last signal, and a new job may have begun in between.
    connect(worker, &QThread::finished, this, [this, worker] {
        // Compared with the current worker, so a late finish of an old thread cannot end a newer
        // job.
        if (worker == currentWorker())
            endJob();
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
}

bool IQLibraryFrame::shownInWindow() const
{
    // Whether the frame is hidden (locked) within its window; the window itself may be unshown
    // or minimised.
    return isVisibleTo(window());
}

// True while any of the five worker fields still points to a thread.
bool IQLibraryFrame::jobRunning() const
{
    return currentWorker() != nullptr;
}

// The first worker that is set, in a fixed order; there is at most one at a time, since every
// start checks jobRunning.
QThread* IQLibraryFrame::currentWorker() const
{
    if (importWorker)
        return importWorker;
    if (exportWorker)
        return exportWorker;
    if (backupWorker)
        return backupWorker;
    if (restoreWorker)
        return restoreWorker;
    return checkWorker;
}

// Actions that each progress dialog gets from now on, added by showProgress; dialogs already open
// keep what they have.
void IQLibraryFrame::setProgressActions(const QList<QAction*>& actions)
{
    progressActions = actions;
}

// Creates the dialog for a new job; cancelJob answers its Cancel. A frame that is hidden gets its
// dialog shown by showEvent later.
void IQLibraryFrame::showProgress(const QString& label, const QStringList& names)
{
    auto* dialog = new IQJobProgressDialog(label, names, this);
    progressDialog = dialog;
    dialog->addActions(progressActions);
    connect(dialog, &IQJobProgressDialog::cancelRequested, this, &IQLibraryFrame::cancelJob);
    // Not exec(): the dialog comes and goes with the frame while the job runs, and the job's
    // signals arrive through the ordinary event loop.
    if (shownInWindow())
        dialog->show();
}

// index is the worker's 0-based position; setDone counts finished files.
void IQLibraryFrame::updateProgress(int index)
{
    if (progressDialog)
        progressDialog->setDone(index + 1);
}

// The pointer is cleared before the dialog closes, so progress updates from here on find none;
// deleteLater removes it once control is back in the event loop.
void IQLibraryFrame::closeProgress()
{
    if (!progressDialog)
        return;
    IQJobProgressDialog* dialog = progressDialog;
    progressDialog = nullptr;
    dialog->finish();
    dialog->deleteLater();
}

// Asks every existing worker to stop; the thread ends in its own time and reports through its
// finished signal.
void IQLibraryFrame::cancelJob()
{
    if (importWorker)
        importWorker->cancel();
    if (exportWorker)
        exportWorker->cancel();
    if (checkWorker)
        checkWorker->cancel();
    if (backupWorker)
        backupWorker->cancel();
    if (restoreWorker)
        restoreWorker->cancel();
    if (progressDialog)
        progressDialog->setStopping();
}

// The worker says how many items it did not reach; the finished handler reads it.
void IQLibraryFrame::onJobCancelled(int count)
{
    jobLeftOut = count;
}

// Forgets the job without deleting anything: each thread deletes itself once finished. A close
// waiting in mayClose is let go on.
void IQLibraryFrame::endJob()
{
    importWorker = nullptr;
    exportWorker = nullptr;
    checkWorker = nullptr;
    backupWorker = nullptr;
    restoreWorker = nullptr;
    closeProgress();
    if (closeWait)
        closeWait->quit();
}

// Called before the window closes: true when no job runs, or when the user agrees to stop it and
// it has wound down. Reports are held while the question is up, so a job that ends meanwhile does
// not put a second box over it.
bool IQLibraryFrame::mayClose()
{
    if (!jobRunning())
        return true;
    // A second close while one waits for its job changes nothing.
    if (closeWait)
        return false;

    // The question names no file, so it may stand over the unlock frame too. It is not put on
    // the progress dialog: that goes when the job ends, possibly while the question is up.
    holdReports = true;
    // Export's question is the starting value; the chain picks the running job's own question.
    QString question = tr("IDS_STOP_EXPORT_QUESTION");
    if (importWorker)
        question = tr("IDS_STOP_IMPORT_QUESTION");
    else if (backupWorker)
        question = tr("IDS_STOP_BACKUP_QUESTION");
    else if (restoreWorker)
        question = tr("IDS_STOP_RESTORE_QUESTION");
    else if (checkWorker)
        question = tr("IDS_STOP_CHECK_QUESTION");
    const bool stop = QMessageBox::question(window(), QGuiApplication::applicationDisplayName(),
                                            question, QMessageBox::Yes | QMessageBox::No,
                                            QMessageBox::No) == QMessageBox::Yes;
    if (!stop) {
        holdReports = false;
        showPendingReports();
        return false;
    }
    // The job may have ended while the question was up; then there is nothing to wait for.
    if (jobRunning()) {
        QPointer<QThread> worker = currentWorker();
        cancelJob();
        // The window stays responsive, but takes no input while the job winds down.
        QEventLoop loop;
        closeWait = &loop;
        // Checked once more before the loop, so it is never entered after endJob has already run.
        if (jobRunning())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        closeWait = nullptr;
        // The finished handler has run; only the last instructions of the thread may be left.
        if (worker)
            worker->wait();
    }
    // The user is leaving: reports of the stopped job are not shown.
    pendingReports.clear();
    holdReports = false;
    return true;
}

// Queues a message and shows it at once when the frame can; folder adds a button that opens it,
// details become the box's detailed text, and after runs once the box is dismissed.
void IQLibraryFrame::report(QMessageBox::Icon icon, const QString& text, const QString& folder,
                            const QString& details, const std::function<void()>& after)
{
    pendingReports.append({icon, text, folder, details, after});
    showPendingReports();
}

// Shows queued reports in order, one box at a time, while the frame is visible in its window and
// nothing holds them. A report leaves the queue only when dismissed by the user.
void IQLibraryFrame::showPendingReports()
{
    // reportBox: one report at a time, even when a show of the frame calls in again.
    while (!pendingReports.isEmpty() && shownInWindow() && !holdReports && !reportBox) {
        // A copy: the queue may grow while the box's event loop runs.
        const Report next = pendingReports.first();
        QMessageBox box(next.icon, QGuiApplication::applicationDisplayName(), next.text,
                        QMessageBox::Ok, this);
        QPushButton* openFolder =
            next.folder.isEmpty() ? nullptr
                                  : box.addButton(tr("IDS_OPEN_FOLDER"), QMessageBox::ActionRole);
        if (!next.details.isEmpty())
            box.setDetailedText(next.details);
        // Return and Escape only close it; the folder opens when asked for.
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        reportBox = &box;
        reportInterrupted = false;
        box.exec();
        if (openFolder && box.clickedButton() == openFolder)
            QDesktopServices::openUrl(QUrl::fromLocalFile(next.folder));
        reportBox = nullptr;
        // A report that the lock took away is shown again after the unlock.
        if (reportInterrupted)
            continue;
        pendingReports.removeFirst();
        // Runs after the report is removed, so a report it queues comes after the rest.
        if (next.after)
            next.after();
    }
}

// Shows of the frame by the program, as when it is unlocked, bring back the job's dialog and the
// queued reports; shows the system sends on its own, such as a window coming back from the task
// bar, are skipped.
void IQLibraryFrame::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    if (event->spontaneous())
        return;
    if (progressDialog)
        progressDialog->show();
    // After the show has completed, not inside it.
    QMetaObject::invokeMethod(this, &IQLibraryFrame::showPendingReports, Qt::QueuedConnection);
}

// Hides by the program, as when the library locks, put away the progress dialog and close any
// report box; system hides such as minimising are ignored.
void IQLibraryFrame::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (event->spontaneous())
        return;
    // Progress and reports belong to the library: what it hides, they must not show.
    if (progressDialog)
        progressDialog->hide();
    if (reportBox) {
        reportInterrupted = true;
        // The box closes as if dismissed, and reportInterrupted keeps its report queued.
        reportBox->done(QMessageBox::Ok);
    }
}

// Collected until the import ends; paths are shown in the platform's own separators.
void IQLibraryFrame::onImportFailed(const QString& file, const QString& reason)
{
    importFailures.append({QDir::toNativeSeparators(file), reason});
}

// Catalogues what the import stored and reports on it in one message. All fields are copied and
// cleared first, because report runs a message box in which another job may start.
void IQLibraryFrame::onImportFinished(QList<std::shared_ptr<IQEncryptedFile>> files)
{
    const QList<QPair<QString, QString>> failures = importFailures;
    importFailures.clear();
    const QStringList albums = importAlbums;
    importAlbums.clear();
    const int notPictures = importNotPictures;
    importNotPictures = 0;
    const QList<QPair<QString, QString>> duplicates = importDuplicates;
    importDuplicates.clear();
    const QString checkError = duplicateCheckError;
    duplicateCheckError.clear();
    const int leftOut = jobLeftOut;
    jobLeftOut = 0;

    // insertFiles gives the photos their catalogue ids, so they can be used at once; the albums
    // of a folder import come in the same transaction.
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    const bool catalogued = catalogue->insertFiles(files, albums);
    if (!catalogued) {
        // Without rows the stored copies would belong to nothing: the import did not happen.
        for (const auto& photo : qAsConst(files))
            IQEncryptedFile::removeVaultFiles(*photo);
    }
    // Catalogued (or given up) before the job counts as ended: a close waiting for it goes on
    // only then.
    endJob();
    if (!catalogued) {
        QString text = tr("IDS_IMPORT_NOT_CATALOGUED").arg(number(files.size())) +
                       QStringLiteral("\n\n") + catalogue->lastErrorText();
        if (!failures.isEmpty()) {
            text += QStringLiteral("\n\n") +
                    failureReport(tr("IDS_IMPORT_FAILED_MESSAGE").arg(number(failures.size())),
                                  failures);
        }
        reloadFromCatalogue();
        report(QMessageBox::Warning, text);
        return;
    }
    // New photos are appended only to a Photos view; other views pick them up when they are shown
    // again.
    if (currentType() == PhotosEntry)
        appendToView(toItems(files));
    // A folder import may have made albums: their entries and counts are brought in.
    if (!albums.isEmpty()) {
        syncAlbumEntries();
        updateCounts();
    }
    // The count line is right while the message is up.
    on_listWidget_itemSelectionChanged();

    // One message for the whole import: what came in, what was there already, then what did
    // not come in and why.
    QStringList parts;
    const bool nothingNew = files.isEmpty() && leftOut == 0;
    // For example, no new files, no cancellation and 3 duplicates report only that the 3 are there
    // already, listed.
    if (nothingNew && !duplicates.isEmpty()) {
        // Not "0 photos imported": every photo is there already.
        parts << failureReport(tr("IDS_IMPORT_NOTHING_NEW").arg(number(duplicates.size())),
                               duplicates);
    } else {
        // When nothing new came in and some files failed, the failures stand alone instead of a
        // count of 0 imported.
        if (!nothingNew || failures.isEmpty()) {
            QString notification = tr("IDS_FINISH_NOTIFICATION").arg(number(files.size()));
            if (leftOut > 0)
                notification +=
                    QStringLiteral("\n\n") + tr("IDS_IMPORT_CANCELLED").arg(number(leftOut));
            else if (leftOut < 0)
                notification += QStringLiteral("\n\n") + tr("IDS_IMPORT_STOPPED");
            parts << notification;
        }
        if (!duplicates.isEmpty()) {
            parts << failureReport(
                tr("IDS_IMPORT_DUPLICATES_MESSAGE").arg(number(duplicates.size())), duplicates);
        }
        // A folder's files that are no pictures are only counted.
        if (notPictures > 0)
            parts << tr("IDS_IMPORT_NOT_PICTURES").arg(number(notPictures));
    }
    if (!failures.isEmpty())
        parts << failureReport(tr("IDS_IMPORT_FAILED_MESSAGE").arg(number(failures.size())),
                               failures);
    if (!checkError.isEmpty())
        parts << tr("IDS_IMPORT_DUPLICATE_CHECK_FAILED").arg(checkError);
    // The message is a warning as soon as anything failed or the duplicate check could not run.
    report(failures.isEmpty() && checkError.isEmpty() ? QMessageBox::Information
                                                      : QMessageBox::Warning,
           parts.join(QStringLiteral("\n\n")));
}

// Ends the check and reports it; the report's details carry the full findings, and repairs are
// offered after the box is dismissed.
void IQLibraryFrame::onCheckFinished(const IQVaultCheck::Findings& findings)
{
    endJob();
    report(findings.healthy() ? QMessageBox::Information : QMessageBox::Warning,
           IQVaultCheckReport::summary(findings), QString(), IQVaultCheckReport::details(findings),
           [this, findings] { offerRepairs(findings); });
}

// Offers two separate repairs, each with its own question: recovering vault files without rows,
// then removing rows whose files are gone.
void IQLibraryFrame::offerRepairs(const IQVaultCheck::Findings& findings)
{
    if (!findings.orphans.isEmpty() && askQuestion(IQVaultCheckReport::recoverQuestion(findings)))
        recoverOrphans(findings.orphans);
    const IQEncryptedFileList gone = IQVaultCheckReport::goneRows(findings);
    if (gone.isEmpty() || !askQuestion(IQVaultCheckReport::removeQuestion(findings)))
        return;
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    if (!catalogue->deleteFiles(gone)) {
        catalogueChangeFailed();
        return;
    }
    reloadFromCatalogue();
    reportFilesLeft(catalogue->lastDamagedFiles());
}

// Recovers the given orphan files and reads everything again afterwards; any problems are listed
// in one warning.
void IQLibraryFrame::recoverOrphans(const QStringList& names)
{
    // Each file is decrypted in part (and its thumbnail made again when it is damaged): off the
    // interface thread, which keeps painting meanwhile but takes no input.
    IQVaultCheck::Report result;
    {
        QEventLoop loop;
        std::unique_ptr<QThread> thread(
            QThread::create([&result, names] { result = IQVaultCheck::recoverOrphans(names); }));
        // finished is emitted from the new thread and queued to the loop, so a thread that ends
        // before exec still quits the loop.
        connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        thread->start();
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // result is read only after the thread has ended; the thread object itself goes at the end
        // of the block.
        thread->wait();
        QGuiApplication::restoreOverrideCursor();
    }
    reloadFromCatalogue();
    if (!result.problems.isEmpty())
        warn(IQVaultCheckReport::recoverFailed(result));
}

// Collected until the export ends, by display name.
void IQLibraryFrame::onExportFailed(const QString& displayName, const QString& reason)
{
    exportFailures.append({displayName, reason});
}

// Reports an export. A complete one with files says how many went where, with a button to open the
// folder; a complete one with no files says nothing. Otherwise the message tells how far it came
// and what failed.
void IQLibraryFrame::onExportFinished(QList<std::shared_ptr<IQEncryptedFile>> files)
{
    const QList<QPair<QString, QString>> failures = exportFailures;
    exportFailures.clear();
    const int leftOut = jobLeftOut;
    jobLeftOut = 0;
    endJob();

    // A complete export says where the photos went; a cancelled one says how far it came.
    const QString folder = exportFolder;
    exportFolder.clear();
    if (leftOut == 0 && failures.isEmpty()) {
        if (!files.isEmpty()) {
            report(
                QMessageBox::Information,
                tr("IDS_EXPORT_DONE").arg(QLocale().toString(files.size()), QDir(folder).dirName()),
                folder);
        }
        return;
    }
    QString text;
    if (leftOut > 0)
        text = tr("IDS_EXPORT_CANCELLED").arg(number(files.size()), number(leftOut));
    if (!failures.isEmpty()) {
        if (!text.isEmpty())
            text += QStringLiteral("\n\n");
        text +=
            failureReport(tr("IDS_EXPORT_FAILED_MESSAGE").arg(number(failures.size())), failures);
    }
    // A negative left-out count without failures leaves no text, so nothing is reported.
    if (!text.isEmpty())
        report(failures.isEmpty() ? QMessageBox::Information : QMessageBox::Warning, text);
}

// A header followed by one line per failure, at most maxListedFailures of them, and one more line
// with the count of those not listed: with a cap of 10, 14 failures give 10 lines and one for the
// remaining 4.
QString IQLibraryFrame::failureReport(const QString& header,
                                      const QList<QPair<QString, QString>>& failures)
{
    QString report = header;
    const int listed = qMin(failures.size(), int(maxListedFailures));
    for (int i = 0; i < listed; ++i) {
        report += QLatin1Char('\n') +
                  tr("IDS_FAILED_ITEM").arg(failures.at(i).first, failures.at(i).second);
    }
    if (failures.size() > listed)
        report += QLatin1Char('\n') + tr("IDS_AND_MORE").arg(number(failures.size() - listed));
    return report;
}

// ---- Albums -------------------------------------------------------------------------------

QTreeWidgetItem* IQLibraryFrame::addAlbumEntry(const std::shared_ptr<IQEncryptedAlbum>& album)
{
    // Each album's remove button is named after the album, so on_remove_album_clicked can find the
    // album from the clicked button's name; it stays hidden until the album's entry is current.
    QWidget* row = makeRowWidget(
        album->albumName,
        makeRowButton(album->albumName, tr("IDS_REMOVE_ALBUM"),
                      imageButtonSheet(QStringLiteral("icon_remove_album_normal.png"),
                                       QStringLiteral("icon_remove_album_pressed.png"), false,
                                       false)));
    if (auto* button = row->findChild<QPushButton*>(album->albumName)) {
        connect(button, &QPushButton::clicked, this, &IQLibraryFrame::on_remove_album_clicked);
        button->hide();
    }
    // The album's photo count after its name; filled by updateCounts.
    addCountLabel(row, 1);
    auto* entry = new QTreeWidgetItem(albumsEntry, AlbumEntry);
    entry->setIcon(0, QIcon(albumIcon));
    // The name and id live in data roles, since the row widget, not the item's text, shows the
    // name.
    entry->setData(0, albumNameRole, album->albumName);
    entry->setData(0, albumIdRole, album->id);
    ui->libraryTreeWidget->setItemWidget(entry, 0, row);
    return entry;
}

// Inserts a dimmed count label into row's horizontal layout at position index + 1, after a 6 pixel
// gap at index; a row without a horizontal layout gets a label that is never shown.
QLabel* IQLibraryFrame::addCountLabel(QWidget* row, int index)
{
    // Dimmed, so the name stays what the eye finds first.
    auto* countLabel = new QLabel;
    countLabel->setObjectName(countLabelName);
    countLabel->setTextFormat(Qt::PlainText);
    // Disabled only to take the style's dimmed colour; it has no action to disable.
    countLabel->setEnabled(false);
    if (auto* layout = qobject_cast<QHBoxLayout*>(row->layout())) {
        // The gap is the layout's, which mirrors right to left (a label's margins do not).
        layout->insertSpacing(index, 6);
        layout->insertWidget(index + 1, countLabel);
    }
    return countLabel;
}

// Refreshes the Trash count and every album's count from the catalogue.
void IQLibraryFrame::updateCounts()
{
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    const QLocale locale;
    auto countLabel = [this](QTreeWidgetItem* entry) {
        QWidget* row = ui->libraryTreeWidget->itemWidget(entry, 0);
        return row ? row->findChild<QLabel*>(countLabelName) : nullptr;
    };
    // Counts that cannot be read are left as they were rather than shown as none.
    const int trashed = catalogue->trashedFileCount();
    // A negative count means the Trash could not be counted.
    if (QLabel* label = countLabel(trashEntry); label && trashed >= 0)
        label->setText(locale.toString(trashed));
    const QHash<int, int> counts = catalogue->albumPhotoCounts();
    if (catalogue->lastOperationFailed())
        return;
    for (int i = 0; i < albumsEntry->childCount(); ++i) {
        QTreeWidgetItem* entry = albumsEntry->child(i);
        if (QLabel* label = countLabel(entry))
            label->setText(locale.toString(counts.value(entry->data(0, albumIdRole).toInt())));
    }
}

// The Trash entry offers Empty Trash; album entries offer Rename; other entries have no menu.
void IQLibraryFrame::onTreeContextMenu(const QPoint& pos)
{
    QTreeWidgetItem* entry = ui->libraryTreeWidget->itemAt(pos);
    if (entry && entry->type() == TrashEntry) {
        QMenu menu(ui->libraryTreeWidget);
        QAction* empty = menu.addAction(tr("IDS_EMPTY_TRASH"));
        // A count that cannot be read (-1) leaves it to emptyTrash to say why.
        empty->setEnabled(IQDatabaseMgr::instance()->trashedFileCount() != 0);
        connect(empty, &QAction::triggered, this, &IQLibraryFrame::emptyTrash);
        menu.exec(ui->libraryTreeWidget->viewport()->mapToGlobal(pos));
        return;
    }
    if (!entry || entry->type() != AlbumEntry)
        return;
    QMenu menu(ui->libraryTreeWidget);
    QAction* rename = menu.addAction(tr("IDS_RENAME"));
    // The id, not the entry, is captured: the action may fire after the entry is gone.
    const int albumId = entry->data(0, albumIdRole).toInt();
    connect(rename, &QAction::triggered, this, [this, albumId] {
        // Looked up again: the entry may have gone while the menu was open.
        if (QTreeWidgetItem* album = albumEntryById(albumId))
            renameAlbum(album);
    });
    menu.exec(ui->libraryTreeWidget->viewport()->mapToGlobal(pos));
}

// Finds an album entry's remove button by the album's current name, which renameAlbum keeps in
// step with the button's object name.
QPushButton* IQLibraryFrame::removeAlbumButton(QTreeWidgetItem* entry) const
{
    QWidget* row = ui->libraryTreeWidget->itemWidget(entry, 0);
    return row ? row->findChild<QPushButton*>(entry->data(0, albumNameRole).toString()) : nullptr;
}

// Linear scans of the album entries: they are few.
QTreeWidgetItem* IQLibraryFrame::albumEntryByName(const QString& name) const
{
    for (int i = 0; i < albumsEntry->childCount(); ++i) {
        QTreeWidgetItem* entry = albumsEntry->child(i);
        if (entry->data(0, albumNameRole).toString() == name)
            return entry;
    }
    return nullptr;
}

QTreeWidgetItem* IQLibraryFrame::albumEntryById(int id) const
{
    for (int i = 0; i < albumsEntry->childCount(); ++i) {
        QTreeWidgetItem* entry = albumsEntry->child(i);
        if (entry->data(0, albumIdRole).toInt() == id)
            return entry;
    }
    return nullptr;
}

void IQLibraryFrame::removeAlbumEntry(QTreeWidgetItem* entry)
{
    // The row widget goes through deleteLater: its button may be the one being clicked.
    ui->libraryTreeWidget->removeItemWidget(entry, 0);
    delete entry;
}

// Refuses, with a warning, an empty name, a catalogue that cannot be read, or a name an album
// already has; names are compared exactly, case included.
bool IQLibraryFrame::albumNameUsable(const QString& name)
{
    if (name.isEmpty()) {
        warn(tr("IDS_ALBUM_NO_NAME_MESSAGE"));
        return false;
    }
    const QList<std::shared_ptr<IQEncryptedAlbum>> albums = IQDatabaseMgr::instance()->albums();
    if (IQDatabaseMgr::instance()->lastOperationFailed()) {
        warnCatalogue(tr("IDS_CATALOGUE_READ_FAILED"));
        return false;
    }
    for (const std::shared_ptr<IQEncryptedAlbum>& album : albums) {
        if (album->albumName == name) {
            warn(tr("IDS_SAME_ALBUM_NAME_MESSAGE"));
            return false;
        }
    }
    return true;
}

// Asks for a name, creates the album and adds its entry; returns it, or null when the user cancels
// or anything fails. Surrounding spaces are trimmed before the checks.
std::shared_ptr<IQEncryptedAlbum> IQLibraryFrame::newAlbum()
{
    bool accepted = false;
    const QString name = QInputDialog::getText(nullptr, tr("IDS_NEW_ALBUM"), tr("IDS_ALBUM_NAME"),
                                               QLineEdit::Normal, QString(), &accepted)
                             .trimmed();
    if (!accepted || !albumNameUsable(name))
        return nullptr;
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    std::shared_ptr<IQEncryptedAlbum> album;
    // Read back by name to get the catalogue's id for the new album.
    if (catalogue->insertAlbum(name))
        album = catalogue->albumByName(name);
    if (!album) {
        catalogueChangeFailed();
        return nullptr;
    }
    addAlbumEntry(album);
    updateCounts();
    // In the Albums view the new album is appended as a cell too.
    if (currentType() == AlbumsEntry) {
        appendToView({album});
        on_listWidget_itemSelectionChanged();
    }
    // Collapsed and expanded again, leaving Albums open with the new entry showing.
    albumsEntry->setExpanded(false);
    albumsEntry->setExpanded(true);
    return album;
}

void IQLibraryFrame::on_add_album_clicked()
{
    newAlbum();
}

// Double-clicking an album entry renames it; other entries do nothing here.
void IQLibraryFrame::on_libraryTreeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    Q_UNUSED(column)
    if (item && item->type() == AlbumEntry)
        renameAlbum(item);
}

// Renames an album: the catalogue is written first, then the label, tooltip, name data and the
// button's object name follow, so later lookups by name find this entry.
void IQLibraryFrame::renameAlbum(QTreeWidgetItem* entry)
{
    const QString oldName = entry->data(0, albumNameRole).toString();
    bool accepted = false;
    const QString name = QInputDialog::getText(this, tr("IDS_RENAME_ALBUM"), tr("IDS_ALBUM_NAME"),
                                               QLineEdit::Normal, oldName, &accepted)
                             .trimmed();
    if (!accepted || name == oldName || !albumNameUsable(name))
        return;
    QWidget* row = ui->libraryTreeWidget->itemWidget(entry, 0);
    auto* label = row ? row->findChild<QLabel*>(QStringLiteral("textLabel")) : nullptr;
    // An entry without its label is left alone, before anything is written.
    if (!label)
        return;
    QPushButton* button = removeAlbumButton(entry);
    if (!IQDatabaseMgr::instance()->renameAlbum(oldName, name)) {
        catalogueChangeFailed();
        return;
    }
    label->setText(name);
    label->setToolTip(name);
    entry->setData(0, albumNameRole, name);
    if (button)
        button->setObjectName(name);
}

// Deletes the album whose remove button was clicked, after a question. The sender is read first,
// before the question box runs an event loop of its own.
void IQLibraryFrame::on_remove_album_clicked()
{
    const QObject* button = sender();
    if (!askQuestion(tr("IDS_REMOVE_ALBUM_FROM_LIBRARY_MESSAGE")))
        return;
    const QString name = button ? button->objectName() : QString();
    QTreeWidgetItem* entry = nullptr;
    // Searches the whole tree for an entry with this name; only album entries carry name data.
    for (QTreeWidgetItemIterator it(ui->libraryTreeWidget); *it && !entry; ++it) {
        const QVariant value = (*it)->data(0, albumNameRole);
        if (value.isValid() && value.toString() == name)
            entry = *it;
    }
    if (!entry)
        return;
    if (!IQDatabaseMgr::instance()->deleteAlbums({entry->data(0, albumIdRole).toInt()})) {
        catalogueChangeFailed();
        return;
    }
    // Albums becomes current while the entry still stands, so the switch finds it whole; the
    // Albums view is read after the deletion and no longer lists the album.
    ui->libraryTreeWidget->setCurrentItem(albumsEntry);
    removeAlbumEntry(entry);
}

// Deletes the albums selected in the Albums view, their cells and their tree entries. Only the
// albums go; the catalogue call decides what happens to their photos.
void IQLibraryFrame::deleteSelectedAlbums()
{
    if (!askQuestion(tr("IDS_REMOVE_ALBUMS_FROM_LIBRARY_MESSAGE")))
        return;
    QList<int> ids;
    for (const std::shared_ptr<IQBaseImageItem>& object :
         objectsOf(ui->listWidget->selectedItems())) {
        if (auto album = std::dynamic_pointer_cast<IQEncryptedAlbum>(object))
            ids.append(album->id);
    }
    if (!IQDatabaseMgr::instance()->deleteAlbums(ids)) {
        catalogueChangeFailed();
        return;
    }
    removeSelectedCells();
    for (int id : qAsConst(ids)) {
        if (QTreeWidgetItem* entry = albumEntryById(id))
            removeAlbumEntry(entry);
    }
    on_listWidget_itemSelectionChanged();
}

// Takes the selected photos out of the current album after a question; counts are refreshed before
// the cells go.
void IQLibraryFrame::removeSelectedFromAlbum()
{
    if (!askQuestion(tr("IDS_REMOVE_PHOTOS_FROM_ALBUM_MESSAGE")))
        return;
    const int albumId = ui->libraryTreeWidget->currentItem()->data(0, albumIdRole).toInt();
    if (!IQDatabaseMgr::instance()->removeFilesFromAlbum(selectedPhotos(), albumId)) {
        catalogueChangeFailed();
        return;
    }
    updateCounts();
    removeSelectedCells();
    on_listWidget_itemSelectionChanged();
}

// Opening an album cell makes its tree entry current, which shows that album's photos.
void IQLibraryFrame::openAlbum(QListWidgetItem* item)
{
    auto album =
        std::dynamic_pointer_cast<IQEncryptedAlbum>(static_cast<IQListWidgetItem*>(item)->object);
    if (!album)
        return;
    if (QTreeWidgetItem* entry = albumEntryByName(album->albumName))
        ui->libraryTreeWidget->setCurrentItem(entry);
}

// The Add to Album submenu: a New Album entry, then every album but excludedName. The caller owns
// the returned menu, which parent deletes with itself.
QMenu* IQLibraryFrame::albumMenu(const QString& excludedName, QWidget* parent)
{
    auto* menu = new QMenu(tr("IDS_ADD_TO_ALBUM"), parent);
    QAction* fresh = menu->addAction(tr("IDS_NEW_ALBUM"));
    fresh->setShortcut(QKeySequence());
    connect(fresh, &QAction::triggered, this, &IQLibraryFrame::insertSelectedItemsToNewAlbum);
    const QList<std::shared_ptr<IQEncryptedAlbum>> albums = IQDatabaseMgr::instance()->albums();
    // An album list that could not be read is not an empty one, and no new album's name could
    // be checked against it: the whole submenu is greyed.
    if (IQDatabaseMgr::instance()->lastOperationFailed()) {
        menu->menuAction()->setEnabled(false);
        return menu;
    }
    if (albums.isEmpty())
        return menu;
    menu->addSeparator();
    for (const std::shared_ptr<IQEncryptedAlbum>& album : albums) {
        if (album->albumName == excludedName)
            continue;
        QAction* action = menu->addAction(menuText(album->albumName));
        // The name itself travels as data: the text has its "&" doubled for the menu.
        action->setData(album->albumName);
        action->setShortcut(QKeySequence());
        connect(action, &QAction::triggered, this,
                qOverload<>(&IQLibraryFrame::insertSelectedItemsToAlbum));
    }
    return menu;
}

// Adds the selected photos to album and refreshes the counts; returns false after a failed write,
// which has been warned about and reread.
bool IQLibraryFrame::insertSelectedItemsToAlbum(const std::shared_ptr<IQEncryptedAlbum>& album)
{
    if (IQDatabaseMgr::instance()->addFilesToAlbum(selectedPhotos(), album->id)) {
        updateCounts();
        return true;
    }
    catalogueChangeFailed();
    return false;
}

// Slot of a menu entry: the album is looked up by the name stored in the action's data. An album
// that no longer exists is ignored unless the lookup itself failed.
void IQLibraryFrame::insertSelectedItemsToAlbum()
{
    const auto* action = qobject_cast<const QAction*>(sender());
    if (!action)
        return;
    if (std::shared_ptr<IQEncryptedAlbum> album =
            IQDatabaseMgr::instance()->albumByName(action->data().toString()))
        insertSelectedItemsToAlbum(album);
    else if (IQDatabaseMgr::instance()->lastOperationFailed())
        catalogueChangeFailed();
}

// Creates an album through newAlbum's dialog and adds the selection to it; false when the album
// was not made or the addition failed.
bool IQLibraryFrame::insertSelectedItemsToNewAlbum()
{
    const std::shared_ptr<IQEncryptedAlbum> album = newAlbum();
    return album ? insertSelectedItemsToAlbum(album) : false;
}
