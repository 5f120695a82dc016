#pragma once

#include <QDialog>
#include <QStringList>

#include <memory>

namespace Ui {
class IQFolderImportDialog;
}

// Asked before folders are imported: names them, says that everything below them comes in too,
// and offers to make an album of each folder. Import accepts, Cancel and Escape reject.
// Window-modal over its parent's window, titled with the application's display name.
class IQFolderImportDialog : public QDialog
{
    Q_OBJECT

public:
    // albums: whether the album option starts checked.
    IQFolderImportDialog(const QStringList& folders, bool albums, QWidget* parent);
    ~IQFolderImportDialog() override;

    bool albumsPerFolder() const;

private slots:
    void on_importButn_clicked();
    void on_cancelButn_clicked();

private:
    std::unique_ptr<Ui::IQFolderImportDialog> ui;
};
