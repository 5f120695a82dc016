#pragma once

#include "storage/IQCatalogueReader.h"
#include "storage/IQItemLists.h"
#include "storage/IQVaultCheck.h"

#include <QDateTime>
#include <QFrame>
#include <QMessageBox>
#include <QPair>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class IQBackupThread;
class IQEncryptedAlbum;
class IQExportThread;
class IQImportThread;
class IQRestoreThread;
class IQJobProgressDialog;
class IQVaultCheckThread;
class QAction;
class QEventLoop;
class QLabel;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QThread;
class QTimer;
class QTreeWidgetItem;

namespace Ui {
class IQLibraryFrame;
}

// The library screen: a tree of views on the left (Photos, Favorites, Albums and one entry per
// album, Trash), a toolbar and the thumbnail grid on the right. It shows the catalogue view by
// view and lets the user open, favour, delete, export and import photos, manage albums and lock.
//
// Contract:
// - Everything runs on the interface thread; the catalogue (IQDatabaseMgr) is used only here,
//   but for a restore, whose worker changes it on a connection of its own: the frame reads it
//   all again when the restore ends.
// - Tree entries carry their kind as item type (PhotosEntry ... AlbumEntry); an album entry holds
//   the album's name under role 257 and its id under role 258, and its row widget holds the name
//   as label text and as the object name of its remove button: the three are kept equal.
// - Import, export and the user's check of the vault run in their worker threads behind a
//   window-modal progress dialog whose Cancel button is the only way to close it; at most one job
//   runs at a time (a request while one runs is ignored), and the worker pointers are cleared
//   however a job ends. Cancel stops
//   after the photo in flight: an import catalogues and reports the photos stored before it, an
//   export keeps the files finished before it; nothing of the photo in flight stays. Backups
//   and restores are jobs of the same kind: a cancelled backup leaves no file, a cancelled
//   restore changes nothing.
// - While the frame is hidden (locked) its progress dialog is hidden too and the job goes on;
//   the reports at the end of jobs (they may name files) wait until the frame is shown again.
// - mayClose() is asked before the window closes: during a job the user chooses between going
//   on and stopping it, and a stopped job has ended (and its photos are catalogued) on return.
// - After an import only the photos that really entered the vault are catalogued and counted;
//   sources that failed are listed, with their reasons, in the same closing message. An export
//   that could not write some photos names them; a complete export says how many photos went
//   to which folder and offers to open it.
// - A catalogue change that fails changes nothing: the user is told why, and the tree and the
//   grid are read again from the catalogue rather than edited. A view that cannot be read keeps
//   the grid as it was and says so (an unreadable catalogue is not an empty library); when the
//   user switched to it, the tree goes back to the view the grid still shows. An import
//   whose rows cannot be written removes its stored copies and reports that nothing came in.
// - A folder import brings every picture below the folders (by content) through the same
//   import, after a dialog that offers an album per folder; the photos, the albums and their
//   links land in one transaction.
// - The check of the vault reports what it found (healthy or not) and then offers, each behind
//   a question whose default is No, to recover files without rows and to remove rows whose files
//   are gone. Nothing is changed unless the user agrees.
// - At the High security level every export asks for the password first.
// - Delete in Photos moves the photos to the Trash without a question: they leave every other
//   view (and the album counts) and come back unchanged, rating and albums included, when they
//   are restored. Only the Trash deletes for good, after the question (Empty Trash too), and
//   removeExpiredTrash() removes what has been there longer than the preferences allow.
class IQLibraryFrame : public QFrame
{
    Q_OBJECT

public:
    enum EntryType
    {
        PhotosEntry = 1001,
        FavoritesEntry = 1003,
        AlbumsEntry = 1004,
        AlbumEntry = 1005,
        TrashEntry = 1006
    };
    static constexpr int albumNameRole = Qt::UserRole + 1;
    static constexpr int albumIdRole = Qt::UserRole + 2;
    // Longest list of failed files a message shows before "and N more".
    static constexpr int maxListedFailures = 10;
    enum SortKey
    {
        SortByName = 0,
        SortByDateAdded = 1,
        SortByFileDate = 2,
        SortBySize = 3,
        // The date the photo was taken (EXIF), else its file's date.
        SortByDateTaken = 4
    };

    // How long switching to a photo view may hold the interface for the catalogue's read before
    // the view is shown once read instead; tests set -1 to take the later path always.
    static int viewWaitMs;

    // photosRead: a reader with a read of the Photos view under way, begun while the password
    // was checked and with no change to the catalogue since. The frame takes the reader over
    // and shows that read first instead of reading the view again.
    explicit IQLibraryFrame(QWidget* parent = nullptr, IQCatalogueReader* photosRead = nullptr);
    ~IQLibraryFrame() override;

    // Asks for image files (last import folder) and imports them.
    void importPhotos();
    // Imports the given files without asking.
    void importFiles(const QStringList& paths);
    // Asks where to save a backup of the whole vault and for its password, then writes it.
    void backUpVault();
    // Asks for a backup and its password, then merges it into the library.
    void restoreFromBackup();

    // Asks for a folder (last import folder), then imports it as importFolders does.
    void importFolder();
    // Asks whether to make an album per folder (the answer is remembered), then imports files
    // as they are and every picture below folders.
    void importFolders(const QStringList& folders, const QStringList& files = QStringList());
    // Checks the vault (IQVaultCheck::examine) and reports what it found.
    void checkVault();

    // Whether an import, an export, a backup, a restore or a check is running.
    bool jobRunning() const;
    // Whether the window may close now. With a job running it asks whether to stop it: No (the
    // default) keeps the job running and gives false; Yes cancels it and returns true only once
    // it has ended and what it finished is catalogued. Events keep flowing meanwhile.
    bool mayClose();
    // Actions of the window that stay at hand while a progress dialog is up (its shortcuts
    // reach them from the dialog).
    void setProgressActions(const QList<QAction*>& actions);
    // Deletes for good the photos that went to the Trash longer ago than the preferences keep
    // them (trashRetentionDays before now; never when that is 0). Says nothing unless something
    // failed, and then only once the frame is shown.
    void removeExpiredTrash(const QDateTime& now);

    // The photos' facts were read (in the background): the photos of the view shown take them
    // over, matched by id. A view sorted by date taken is sorted again a moment later (longer
    // for a large view), once for all the batches that arrive meanwhile, keeping the selection
    // and the scroll position.
    void updateFacts(const IQEncryptedFileList& photos);

    // "header" followed by one line per failure ("name: reason"), at most maxListedFailures of
    // them, then "and N more" for the rest.
    static QString failureReport(const QString& header,
                                 const QList<QPair<QString, QString>>& failures);

signals:
    void browserItems(QFrame* frame, QList<std::shared_ptr<IQBaseImageItem>> list, int index);
    void lock(QFrame* frame);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_libraryTreeWidget_currentItemChanged(QTreeWidgetItem* current,
                                                 QTreeWidgetItem* previous);
    void on_libraryTreeWidget_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_listWidget_itemDoubleClicked(QListWidgetItem* item);
    void on_listWidget_itemSelectionChanged();
    void on_listWidget_customContextMenuRequested(const QPoint& pos);
    void on_favButn_clicked();
    void on_removeButn_clicked();
    void on_exportButn_clicked();
    void on_lockButn_clicked();

    // Context-menu and tree-button targets, connected explicitly.
    void addSelectedItemsToFavorites();
    void removeSelectedItems();
    void openSelectedItems();
    // The Trash.
    void restoreSelectedItems();
    void emptyTrash();
    // Return in the grid, and Delete.
    void openFromKeyboard();
    void deleteFromKeyboard();
    void on_add_album_clicked();
    void on_remove_album_clicked();

    // Album management.
    std::shared_ptr<IQEncryptedAlbum> newAlbum();
    bool insertSelectedItemsToAlbum(const std::shared_ptr<IQEncryptedAlbum>& album);
    void insertSelectedItemsToAlbum();
    bool insertSelectedItemsToNewAlbum();

    // Sorts the view again after new dates taken, keeping the selection, the current cell and
    // the scroll position.
    void resortForNewDates();

private:
    QMenu* albumMenu(const QString& excludedName, QWidget* parent);
    void renameAlbum(QTreeWidgetItem* entry);
    // Shows each album entry's photo count and the Trash's as the catalogue has them.
    void updateCounts();
    void moveSelectedToTrash();
    void deleteSelectedPermanently();
    // A dimmed count after the row's name, at index in its layout.
    QLabel* addCountLabel(QWidget* row, int index);
    void onTreeContextMenu(const QPoint& pos);
    void openAlbum(QListWidgetItem* item);
    void deleteSelectedAlbums();
    void removeSelectedFromAlbum();
    // Whether name may be given to an album: not empty, not taken (warns when it may not).
    bool albumNameUsable(const QString& name);
    QTreeWidgetItem* addAlbumEntry(const std::shared_ptr<IQEncryptedAlbum>& album);
    QTreeWidgetItem* albumEntryByName(const QString& name) const;
    QTreeWidgetItem* albumEntryById(int id) const;
    // The tree entry of that kind (for an album entry, of that album); null when there is none.
    QTreeWidgetItem* entryOf(int type, int albumId) const;
    void removeAlbumEntry(QTreeWidgetItem* entry);
    QPushButton* removeAlbumButton(QTreeWidgetItem* entry) const;

    // Import and export.
    bool confirmPassword();
    // Ends the job when its thread ends, and deletes the worker then.
    void watchJobThread(QThread* worker);
    void showProgress(const QString& label, const QStringList& names);
    // Connects an import's signals and starts it behind a progress dialog (label, and the names
    // of the files when they are known up front).
    void startImport(IQImportThread* worker, const QString& label, const QStringList& names);
    void updateProgress(int index);
    void closeProgress();
    void cancelJob();
    void onJobCancelled(int count);
    // Clears the worker pointers; the one place a job is over for the frame.
    void endJob();
    void onImportFailed(const QString& file, const QString& reason);
    void onImportFinished(QList<std::shared_ptr<IQEncryptedFile>> files);
    void onCheckFinished(const IQVaultCheck::Findings& findings);
    // The questions after a check's report, and what the user agreed to.
    void offerRepairs(const IQVaultCheck::Findings& findings);
    void recoverOrphans(const QStringList& names);
    void onExportFailed(const QString& displayName, const QString& reason);
    void onExportFinished(QList<std::shared_ptr<IQEncryptedFile>> files);
    // Backups and restores name their items as they go.
    void setJobProgress(int done, int count, const QString& name);
    void updateJobProgress(int index, const QString& name);
    void onJobFailed(const QString& reason);
    void onBackupFinished(int photos, int leftOut);
    void onRestoreFinished(int restored, int alreadyThere);
    // The worker of the running job; null when none runs.
    QThread* currentWorker() const;
    // Gives the report of a job's end now, or once the frame is shown (and no close question
    // is up).
    // folder: the box also offers to open that folder. details: the box's details. after: runs
    // once the box was read and closed.
    void report(QMessageBox::Icon icon, const QString& text, const QString& folder = QString(),
                const QString& details = QString(), const std::function<void()>& after = nullptr);
    void showPendingReports();
    bool shownInWindow() const;

    void buildToolbar();
    void buildTree();
    QWidget* makeRowWidget(const QString& text, QPushButton* button);
    int currentType() const;
    // Shows the entry's view as the catalogue has it; when the catalogue cannot be read the grid
    // keeps what it shows (and the user is told, if warnOnFailure).
    // Photo views are read off the interface thread: one that takes longer than viewWaitMs
    // shows once read (onViewRead), and the call returns true meanwhile.
    bool showView(QTreeWidgetItem* entry, bool warnOnFailure = true);
    bool applyView(QTreeWidgetItem* entry, const IQCatalogueReader::Result& result,
                   bool warnOnFailure);
    void onViewRead(int ticket);
    void restoreShownView();
    // Shows those of viewItems whose names contain the search text (all without one).
    void applyFilter();
    // Orders viewItems as the sort menu says; ties keep the catalogue's order.
    void sortView();
    void buildSortMenu();
    void setSort(int key, bool descending);
    bool matchesFilter(const std::shared_ptr<IQBaseImageItem>& object) const;
    // Adds objects to the view, and those that match the search to the grid.
    void appendToView(const QList<std::shared_ptr<IQBaseImageItem>>& objects);
    // Removes the selected cells from the grid and their objects from the view.
    void removeSelectedCells();
    // text, then why the catalogue failed.
    void warnCatalogue(const QString& text);
    // After a change the catalogue refused: says so and shows the tree and the grid again as
    // the catalogue has them.
    void catalogueChangeFailed();
    void reloadFromCatalogue();
    // Gives every album of the catalogue its tree entry, and only those.
    void syncAlbumEntries();
    // Names deleted photos whose vault files stayed behind.
    void reportFilesLeft(const IQEncryptedFileList& photos);
    QString filesLeftText(const IQEncryptedFileList& photos);
    IQEncryptedFileList selectedPhotos() const;
    QList<std::shared_ptr<IQBaseImageItem>> objectsOf(const QList<QListWidgetItem*>& cells) const;
    bool askQuestion(const QString& text);
    void warn(const QString& text);

    std::unique_ptr<Ui::IQLibraryFrame> ui;
    IQCatalogueReader* catalogueReader = nullptr;
    // The photo view being read, shown when its read comes.
    struct PendingView
    {
        int ticket = 0;
        int type = 0;
        int albumId = 0;
        bool warnOnFailure = false;
    };
    PendingView pendingView;
    // The read handed over at construction, taken by the first showing of Photos only.
    int earlyPhotosTicket = 0;
    // The view the grid stands for; the tree returns to it when a later read fails.
    int shownType = 0;
    int shownAlbumId = 0;
    // Every object of the view shown, before the search narrows it.
    QList<std::shared_ptr<IQBaseImageItem>> viewItems;
    int sortKey = SortByName;
    bool sortDescending = false;
    QTimer* resortTimer = nullptr;
    QTreeWidgetItem* photosEntry = nullptr;
    QTreeWidgetItem* favoritesEntry = nullptr;
    QTreeWidgetItem* albumsEntry = nullptr;
    QTreeWidgetItem* trashEntry = nullptr;
    QPointer<IQJobProgressDialog> progressDialog;
    QPointer<IQImportThread> importWorker;
    QPointer<IQExportThread> exportWorker;
    QPointer<IQVaultCheckThread> checkWorker;
    QPointer<IQBackupThread> backupWorker;
    QPointer<IQRestoreThread> restoreWorker;
    // Why the running backup or restore failed, whether it was cancelled, where a backup goes.
    QString jobFailure;
    bool jobCancelled = false;
    QString backupTarget;
    QList<QAction*> progressActions;
    QList<QPair<QString, QString>> importFailures;
    // Sources of the running import not stored because their content is in the library, and
    // why the library could not be searched for them (empty when it could).
    QList<QPair<QString, QString>> importDuplicates;
    QString duplicateCheckError;
    QList<QPair<QString, QString>> exportFailures;
    // Of a folder import: the album of each photo delivered, and the files that were no pictures.
    QStringList importAlbums;
    int importNotPictures = 0;
    // Sources or photos the last cancel left out (-1: not known).
    int jobLeftOut = 0;
    struct Report
    {
        QMessageBox::Icon icon;
        QString text;
        QString folder;
        QString details;
        std::function<void()> after;
    };
    // Where the running export writes.
    QString exportFolder;
    QList<Report> pendingReports;
    // The report box on screen, and whether hiding the frame took it away unread.
    QPointer<QMessageBox> reportBox;
    bool reportInterrupted = false;
    // Reports wait while the window asks whether to stop a job, and while it stops one to close.
    bool holdReports = false;
    // Runs while mayClose waits for a stopped job to end.
    QEventLoop* closeWait = nullptr;

    friend class TestLibraryFrame;
};
