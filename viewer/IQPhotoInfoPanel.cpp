#include "viewer/IQPhotoInfoPanel.h"
#include "ui_IQPhotoInfoPanel.h"

#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"

#include <QLocale>

IQPhotoInfoPanel::IQPhotoInfoPanel(QWidget* parent) : QFrame(parent), ui(new Ui::IQPhotoInfoPanel)
{
    ui->setupUi(this);
    ui->nameCaption->setText(tr("IDS_INFO_NAME"));
    ui->sizeCaption->setText(tr("IDS_INFO_SIZE"));
    ui->dimensionsCaption->setText(tr("IDS_INFO_DIMENSIONS"));
    ui->dateCaption->setText(tr("IDS_INFO_FILE_DATE"));
    ui->albumsCaption->setText(tr("IDS_INFO_ALBUMS"));
}

IQPhotoInfoPanel::~IQPhotoInfoPanel()
{
    delete ui;
}

void IQPhotoInfoPanel::showPhoto(const std::shared_ptr<IQBaseImageItem>& item)
{
    photo = item;
    setDimensions(QSize());
    if (isVisible())
        fill();
}

void IQPhotoInfoPanel::setDimensions(const QSize& size)
{
    ui->dimensionsValue->setText(
        size.isValid()
            ? QStringLiteral("%1 x %2 ").arg(size.width()).arg(size.height()) + tr("IDS_PIX")
            : QString());
}

void IQPhotoInfoPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    fill();
}

void IQPhotoInfoPanel::fill()
{
    ui->nameValue->setText(photo ? photo->displayName() : QString());
    auto* file = dynamic_cast<IQEncryptedFile*>(photo.get());
    const QLocale locale;
    ui->sizeValue->setText(file ? tr("IDS_INFO_BYTES").arg(locale.toString(file->fileSize))
                                : QString());
    ui->dateValue->setText(file && file->fileModificationDate.isValid()
                               ? locale.toString(file->fileModificationDate, QLocale::ShortFormat)
                               : QString());
    QStringList albums;
    if (file && file->id > 0) {
        for (const auto& album : IQDatabaseMgr::instance()->albumsOfFile(file->id))
            albums << album->displayName();
    }
    ui->albumsValue->setText(albums.isEmpty() ? QString() : albums.join(QLatin1Char('\n')));
}
