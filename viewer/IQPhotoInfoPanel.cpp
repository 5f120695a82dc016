#include "viewer/IQPhotoInfoPanel.h"
#include "ui_IQPhotoInfoPanel.h"

#include "app/IQTextDirection.h"
#include "storage/IQDatabaseMgr.h"
#include "storage/IQEncryptedAlbum.h"
#include "storage/IQEncryptedFile.h"

#include <QLocale>

namespace {
// What a row of a vault photo shows for a fact the photo does not have.
const QString unknown = QStringLiteral("\u2013");
} // namespace

IQPhotoInfoPanel::IQPhotoInfoPanel(QWidget* parent) : QFrame(parent), ui(new Ui::IQPhotoInfoPanel)
{
    ui->setupUi(this);
    ui->nameCaption->setText(tr("IDS_INFO_NAME"));
    ui->dateTakenCaption->setText(tr("IDS_INFO_DATE_TAKEN"));
    ui->cameraCaption->setText(tr("IDS_INFO_CAMERA"));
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
    decodedSize = size;
    showDimensions();
}

void IQPhotoInfoPanel::updateFacts()
{
    showDimensions();
    if (isVisible())
        fill();
}

void IQPhotoInfoPanel::showDimensions()
{
    QSize size = decodedSize;
    const auto* file = dynamic_cast<const IQEncryptedFile*>(photo.get());
    // Until the photo is decoded (or when it cannot be), its header's size as read with its facts.
    if (!size.isValid() && file && file->facts.width > 0 && file->facts.height > 0)
        size = QSize(file->facts.width, file->facts.height);
    // In the locale's digits, without separators of thousands.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    setValue(ui->dimensionsValue, size.isValid() ? QStringLiteral("%1 x %2 ")
                                                           .arg(locale.toString(size.width()),
                                                                locale.toString(size.height())) +
                                                       tr("IDS_PIX")
                                                 : QString());
}

void IQPhotoInfoPanel::setValue(QLabel* label, const QString& text)
{
    // Values begin with names and numbers more often than with words of the interface's
    // language: they follow its direction rather than their first letter's, so that right to
    // left they all stand against their captions and read in the interface's order.
    label->setText(IQTextDirection::followInterface(text));
}

void IQPhotoInfoPanel::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    fill();
}

void IQPhotoInfoPanel::fill()
{
    setValue(ui->nameValue, photo ? photo->displayName() : QString());
    auto* file = dynamic_cast<IQEncryptedFile*>(photo.get());
    const QLocale locale;
    setValue(ui->dateTakenValue,
             !file ? QString()
                   : (file->facts.dateTaken.isValid()
                          ? locale.toString(file->facts.dateTaken, QLocale::ShortFormat)
                          : unknown));
    setValue(ui->cameraValue,
             !file ? QString() : (file->facts.camera.isEmpty() ? unknown : file->facts.camera));
    setValue(ui->sizeValue,
             file ? tr("IDS_INFO_BYTES").arg(locale.toString(file->fileSize)) : QString());
    setValue(ui->dateValue, file && file->fileModificationDate.isValid()
                                ? locale.toString(file->fileModificationDate, QLocale::ShortFormat)
                                : QString());
    QStringList albums;
    if (file && file->id > 0) {
        for (const auto& album : IQDatabaseMgr::instance()->albumsOfFile(file->id))
            albums << album->displayName();
    }
    // Each album a line of its own, each line with its direction.
    for (QString& album : albums)
        album = IQTextDirection::followInterface(album);
    ui->albumsValue->setText(albums.join(QLatin1Char('\n')));
}
