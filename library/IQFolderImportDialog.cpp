#include "library/IQFolderImportDialog.h"
#include "ui_IQFolderImportDialog.h"

#include "storage/IQFolderWalk.h"

#include <QGuiApplication>
#include <QLocale>

IQFolderImportDialog::IQFolderImportDialog(const QStringList& folders, bool albums, QWidget* parent)
    : QDialog(parent), ui(new Ui::IQFolderImportDialog)
{
    ui->setupUi(this);
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowModality(Qt::WindowModal);
    // Named as the albums would be, each in the quotation marks of the language.
    QStringList names;
    const QLocale locale;
    for (const QString& folder : folders)
        names << locale.quoteString(IQFolderWalk::folderName(folder));
    ui->textLabel->setText(tr("IDS_IMPORT_FOLDER_TEXT").arg(locale.createSeparatedList(names)));
    ui->albumsCheck->setText(tr("IDS_FOLDER_ALBUMS"));
    ui->albumsCheck->setChecked(albums);
    // Space answers the one question here; Return imports.
    ui->albumsCheck->setFocus();
    ui->hintLabel->setText(tr("IDS_FOLDER_ALBUMS_HINT"));
    ui->importButn->setText(tr("IDS_IMPORT_BUTTON"));
    ui->cancelButn->setText(tr("IDS_CANCEL"));
    adjustSize();
    // The wrapped texts were measured at widths of their own choosing, narrower than the dialog
    // for Chinese and Japanese (which wrap between any two characters): measured again at the
    // dialog's width, they leave no empty band above the buttons.
    resize(width(), heightForWidth(width()));
}

IQFolderImportDialog::~IQFolderImportDialog() = default;

bool IQFolderImportDialog::albumsPerFolder() const
{
    return ui->albumsCheck->isChecked();
}

void IQFolderImportDialog::on_importButn_clicked()
{
    accept();
}

void IQFolderImportDialog::on_cancelButn_clicked()
{
    reject();
}
