#pragma once

// What the library frame's tests share: answering the modal widgets the frame opens, reading its
// context menus, reaching its widgets, and pictures and photos made for the vault.

#include "support/EnglishKeys.h"
#include "support/ModalDriver.h"

#include "library/IQFileListWidget.h"
#include "library/IQJobProgressDialog.h"
#include "library/IQLibraryFrame.h"
#include "library/IQListWidgetItem.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace libraryframe {

// English texts of the folder import's and the vault check's keys that take numbers or names.
class NewKeyTexts : public EnglishKeys
{
public:
    NewKeyTexts()
        : EnglishKeys({
              {"IQLibraryFrame", "IDS_IMPORT_NOT_PICTURES",
               "%1 file(s) that are not pictures were left out."},
              {"IQFolderImportDialog", "IDS_IMPORT_FOLDER_TEXT",
               "Every photo in %1 and in the folders below it will be encrypted and imported into "
               "the library. Hidden files and files that are not pictures are left out."},
              {"IQVaultCheckReport", "IDS_CHECK_MISSING",
               "%1 photo(s) whose file is missing from the vault"},
              {"IQVaultCheckReport", "IDS_CHECK_CUT", "%1 photo(s) whose file is cut short"},
              {"IQVaultCheckReport", "IDS_CHECK_WRONG_SIZE",
               "%1 photo(s) whose file does not have the photo's size"},
              {"IQVaultCheckReport", "IDS_CHECK_OUTSIDE",
               "%1 photo(s) whose entry names a file outside the vault"},
              {"IQVaultCheckReport", "IDS_CHECK_CONTENT_CHANGED",
               "%1 photo(s) whose content no longer matches the checksum taken at import"},
              {"IQVaultCheckReport", "IDS_CHECK_NO_THUMBNAIL",
               "%1 photo(s) whose thumbnail is missing"},
              {"IQVaultCheckReport", "IDS_CHECK_ORPHANS",
               "%1 file(s) in the vault without an entry in the library"},
              {"IQVaultCheckReport", "IDS_CHECK_STRAY_THUMBNAILS",
               "%1 thumbnail(s) without their photo (the next start removes them)"},
              {"IQVaultCheckReport", "IDS_CHECK_COUNTS",
               "%1 photo entries and %2 vault files were checked."},
              {"IQVaultCheckReport", "IDS_CHECK_HASH_COUNTS",
               "The contents of %1 photo(s) were compared with their checksums."},
              {"IQVaultCheckReport", "IDS_CHECK_STOPPED",
               "The check was stopped: the contents of %1 of %2 photo(s) were compared."},
              {"IQVaultCheckReport", "IDS_CHECK_AND_MORE", "and %1 more"},
              {"IQVaultCheckReport", "IDS_CHECK_RECOVER_QUESTION",
               "Recover the %1 file(s) without an entry into the album \"%2\"? Their names are "
               "lost: they are named \"Recovered 0001\" and so on."},
              {"IQVaultCheckReport", "IDS_CHECK_REMOVE_QUESTION",
               "Remove the %1 photo(s) whose files are missing from the library? Their thumbnails "
               "go with them."},
          })
    {
    }
};

// Long enough for an import or export on a loaded machine.
constexpr int slow = 30000;

// Answers the modal widgets the frame opens, one step after the other. A step returns false for
// a widget it does not handle (a progress dialog on the way to a message box), which is then
// only recorded and looked at again later.
class ModalScript
{
public:
    using Step = std::function<bool(QWidget*)>;

    void run(const QList<Step>& steps)
    {
        pending = steps;
        armNext();
    }
    bool finished() const { return pending.isEmpty(); }

    QStringList seen;  // class names of the widgets the steps handled
    QStringList texts; // message box texts, in order
    int progressMaximum = -1;

    Step messageBox(QMessageBox::StandardButton button = QMessageBox::Ok)
    {
        return [this, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            if (!box)
                return false;
            texts << box->text();
            box->button(button)->click();
            return true;
        };
    }
    static Step inputDialog(const QString& text, bool accept = true)
    {
        return [text, accept](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            if (!dialog)
                return false;
            dialog->setTextValue(text);
            accept ? dialog->accept() : dialog->reject();
            return true;
        };
    }
    // Chooses folder (an empty folder cancels the dialog).
    static Step folderDialog(const QString& folder)
    {
        return [folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return false;
            if (folder.isEmpty()) {
                dialog->reject();
            } else {
                dialog->setDirectory(folder);
                static_cast<QDialog*>(dialog)->accept();
            }
            return true;
        };
    }

    // Chooses path in the next file dialog (to open or to save).
    static Step fileDialog(const QString& path)
    {
        return [path](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            if (!dialog)
                return false;
            // Typed, as a person would: a name already suggested gives way.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            static_cast<QDialog*>(dialog)->accept();
            return true;
        };
    }
    // Types password (and repeated, when the dialog asks twice) into the backup's password
    // dialog and presses OK.
    static Step backupPassword(const QString& password, const QString& repeated = QString())
    {
        return [password, repeated](QWidget* modal) {
            if (!modal->inherits("IQBackupPasswordDialog"))
                return false;
            modal->findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText(password);
            modal->findChild<QLineEdit*>(QStringLiteral("repeatEdit"))->setText(repeated);
            modal->findChild<QPushButton*>(QStringLiteral("okButn"))->click();
            return true;
        };
    }

private:
    void armNext()
    {
        if (pending.isEmpty())
            return;
        driver.arm([this](QWidget* modal) {
            if (auto* progress = qobject_cast<IQJobProgressDialog*>(modal))
                progressMaximum = progress->count();
            if (pending.first()(modal)) {
                seen << QString::fromLatin1(modal->metaObject()->className());
                pending.removeFirst();
            }
            armNext();
        });
    }

    ModalDriver driver;
    QList<Step> pending;
};

// Runs trigger, which opens a context menu, and gives the menu's entries ("|" for a separator,
// "title>" for a submenu, whose entries follow in brackets); act, when given, runs on the menu
// before it closes.
inline QStringList menuEntries(const std::function<void()>& trigger,
                               const std::function<void(QMenu*)>& act = nullptr)
{
    QStringList entries;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        poll.stop();
        std::function<void(QMenu*)> list = [&](QMenu* current) {
            for (QAction* action : current->actions()) {
                if (action->isSeparator()) {
                    entries << QStringLiteral("|");
                } else if (action->menu()) {
                    entries << action->text() + QLatin1Char('>') << QStringLiteral("[");
                    list(action->menu());
                    entries << QStringLiteral("]");
                } else {
                    entries << action->text();
                }
            }
        };
        list(menu);
        if (act)
            act(menu);
        menu->close();
    });
    poll.start();
    trigger();
    return entries;
}

inline QAction* findAction(QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction* inner = findAction(action->menu(), text))
                return inner;
        }
    }
    return nullptr;
}

// Display names, in list order.
inline QStringList names(const IQEncryptedFileList& photos)
{
    QStringList result;
    for (const auto& photo : photos)
        result << photo->fileDisplayName;
    return result;
}

// The catalogue's album names, oldest first.
inline QStringList albumNames()
{
    QStringList result;
    for (const auto& album : IQDatabaseMgr::instance()->albums())
        result << album->albumName;
    return result;
}

// A 64 x 48 picture of color, written to folder/name (PNG when name ends in .png, else JPEG).
inline QString writePicture(const QString& folder, const QString& name, const QColor& color)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(color);
    const QString path = QDir(folder).filePath(name);
    image.save(path, name.endsWith(QLatin1String(".png")) ? "PNG" : "JPEG");
    return path;
}

// A picture of color stored in the vault and catalogued; favorite when rating is 1.
inline std::shared_ptr<IQEncryptedFile> addPhoto(const QString& folder, const QString& name,
                                                 const QColor& color, int rating = 0)
{
    auto photo = IQEncryptedFile::create(writePicture(folder, name, color));
    photo->fileRating = rating;
    IQDatabaseMgr::instance()->insertFiles({photo});
    return photo;
}

// A catalogued album holding photos; gives its id.
inline int addAlbum(const QString& name, const IQEncryptedFileList& photos = {})
{
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    catalogue->insertAlbum(name);
    const int id = catalogue->albumByName(name)->id;
    catalogue->addFilesToAlbum(photos, id);
    return id;
}

// Puts photos in the Trash as the library does, as trashed at when.
inline bool trashPhotos(const IQEncryptedFileList& photos,
                        const QDateTime& when = QDateTime::currentDateTime())
{
    return IQDatabaseMgr::instance()->setFilesTrashed(photos, when);
}

// Deletes every photo and album, so a test starts from an empty catalogue.
inline bool emptyCatalogue()
{
    IQDatabaseMgr* catalogue = IQDatabaseMgr::instance();
    QList<int> ids;
    for (const auto& album : catalogue->albums())
        ids << album->id;
    return catalogue->deleteFiles(catalogue->allFiles()) && catalogue->deleteAlbums(ids);
}

// The frame's grid, tree, buttons (by object name) and count line.
inline IQFileListWidget* list(IQLibraryFrame& frame)
{
    return frame.findChild<IQFileListWidget*>(QStringLiteral("listWidget"));
}

inline QTreeWidget* tree(IQLibraryFrame& frame)
{
    return frame.findChild<QTreeWidget*>(QStringLiteral("libraryTreeWidget"));
}

inline QPushButton* button(IQLibraryFrame& frame, const char* name)
{
    return frame.findChild<QPushButton*>(QLatin1String(name));
}

inline QString info(IQLibraryFrame& frame)
{
    return frame.findChild<QLabel*>(QStringLiteral("infoLabel"))->text();
}

// The Trash's tree entry: the last top-level one.
inline QTreeWidgetItem* trashEntry(IQLibraryFrame& frame)
{
    QTreeWidget* entries = tree(frame);
    return entries->topLevelItem(entries->topLevelItemCount() - 1);
}

// The count a tree entry shows after its name (albums and the Trash).
inline QString countOf(IQLibraryFrame& frame, QTreeWidgetItem* entry)
{
    QWidget* row = tree(frame)->itemWidget(entry, 0);
    auto* label = row ? row->findChild<QLabel*>(QStringLiteral("countLabel")) : nullptr;
    return label ? label->text() : QStringLiteral("(no count)");
}

// Runs action and gives the class names of the modal widgets it opened; each is closed at once,
// so an unexpected question cannot hold the test up.
inline QStringList modalsDuring(const std::function<void()>& action)
{
    QStringList seen;
    ModalDriver driver;
    ModalDriver::Answer answer = [&](QWidget* modal) {
        seen << QString::fromLatin1(modal->metaObject()->className());
        driver.arm(answer);
        modal->close();
    };
    driver.arm(answer);
    action();
    return seen;
}

// Display names of the grid's cells, in order.
inline QStringList listedNames(IQLibraryFrame& frame)
{
    QStringList result;
    IQFileListWidget* grid = list(frame);
    for (int row = 0; row < grid->count(); ++row)
        result << static_cast<IQListWidgetItem*>(grid->item(row))->object->displayName();
    return result;
}

// Whether every cell has its icon and no thumbnail decode of the grid is still at it.
inline bool thumbnailsSettled(IQLibraryFrame& frame)
{
    IQFileListWidget* grid = list(frame);
    if (grid->decodesInFlight() > 0)
        return false;
    for (int row = 0; row < grid->count(); ++row) {
        if (!grid->item(row)->data(Qt::DecorationRole).isValid())
            return false;
    }
    return true;
}

// Clicks clicked (the delete button unless given), answers the question and gives its text.
inline QString answerRemove(IQLibraryFrame& frame, QMessageBox::StandardButton answer,
                            QPushButton* clicked = nullptr)
{
    ModalScript script;
    script.run({script.messageBox(answer)});
    (clicked ? clicked : button(frame, "removeButn"))->click();
    if (!QTest::qWaitFor([&] { return script.finished(); }))
        return QStringLiteral("(no question)");
    return script.texts.value(0);
}

// Shows the frame at the main window's size.
inline void show(IQLibraryFrame& frame)
{
    frame.resize(1171, 644);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
}

// Selects exactly the given rows of the grid.
inline void select(IQLibraryFrame& frame, const QList<int>& rows)
{
    IQFileListWidget* grid = list(frame);
    grid->clearSelection();
    for (int row : rows)
        grid->item(row)->setSelected(true);
}

// Where the cell of row is drawn, in grid viewport coordinates.
inline QPoint cellCentre(IQLibraryFrame& frame, int row)
{
    QCoreApplication::processEvents(); // the list lays its cells out on the next turn
    return list(frame)->visualItemRect(list(frame)->item(row)).center();
}

} // namespace libraryframe
