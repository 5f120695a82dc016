#include "viewer/IQFullViewFrame.h"
#include "ui_IQFullViewFrame.h"

#include "app/IQAppSettings.h"
#include "app/IQFileDialogs.h"
#include "app/IQTextDirection.h"
#include "library/IQListWidgetItem.h"
#include "security/IQPasswordPrompt.h"
#include "storage/IQBaseImageItem.h"
#include "storage/IQEncryptedFile.h"
#include "storage/IQExportThread.h"
#include "storage/IQImageExportThread.h"
#include "viewer/IQPhotoInfoPanel.h"
#include "viewer/IQPhotoLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMessageBox>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {
const char* const lineStyle = "background-color: black;";
const char* const lockStyle =
    "QPushButton{background-color: skyblue;}QPushButton:pressed{background-color: gray;}";

// The picture format of a photo: as the vault recorded it, else as its name says.
QString formatOf(IQBaseImageItem& item)
{
    if (auto* photo = dynamic_cast<IQEncryptedFile*>(&item); photo && !photo->fileUTI.isEmpty())
        return photo->fileUTI;
    return QFileInfo(item.displayName()).suffix();
}
} // namespace

IQFullViewFrame::IQFullViewFrame(QWidget* parent)
    : IQImageFrame(parent), ui(new Ui::IQFullViewFrame), loader(new IQPhotoLoader(this)),
      infoPanel(new IQPhotoInfoPanel(this))
{
    ui->setupUi(this);
    ui->viewLayout->addWidget(infoPanel, 0, 1);
    infoPanel->hide();
    connect(loader, &IQPhotoLoader::loaded, this, &IQFullViewFrame::on_item_read_finished);
    connect(this, &IQImageFrame::sharperImageWanted, loader, &IQPhotoLoader::requestFull);
    // The form does not connect slots by name: on_item_read_finished has no object in it (it
    // answers decode workers) and would be reported as unmatched.
    connect(ui->fileListWidget, &QListWidget::currentRowChanged, this,
            &IQFullViewFrame::on_fileListWidget_currentRowChanged);
    connect(ui->backButn, &QPushButton::clicked, this, &IQFullViewFrame::on_backButn_clicked);
    connect(ui->lockButn, &QPushButton::clicked, this, &IQFullViewFrame::on_lockButn_clicked);
    connect(ui->exportButn, &QPushButton::clicked, this, &IQFullViewFrame::on_exportButn_clicked);
    // Keys reach the photo view when the main window switches to this frame.
    setFocusProxy(ui->graphicsView);

    for (QFrame* line : {ui->lockLine, ui->toolbarLine, ui->workspaceLine})
        line->setStyleSheet(QString::fromLatin1(lineStyle));
    ui->graphicsView->setStyleSheet(QStringLiteral("QScrollArea {background-color:transparent;}"));
    ui->graphicsView->viewport()->setStyleSheet(QStringLiteral("background-color:transparent;"));

    ui->fileListWidget->setMovement(QListView::Static);
    ui->fileListWidget->setViewMode(QListView::IconMode);
    ui->fileListWidget->setWrapping(false);
    ui->fileListWidget->setMaximumHeight(80);
    ui->fileListWidget->hideNames = 1;
    // Lies over the view; the view keeps the mouse and the keys.
    ui->messageLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->messageLabel->setText(tr("IDS_CANNOT_SHOW"));
    ui->messageLabel->hide();
    exportPool.setMaxThreadCount(1);

    setZoomSlider(ui->zoomSlider);
    setZoomLabel(ui->zoomLabel);
    setDisplayView(ui->graphicsView);

    ui->backButn->setIcon(QIcon(QStringLiteral(":/qlc/icon/icon_back.png")));
    ui->backButn->setToolTip(tr("IDS_BACK"));
    ui->exportButn->setIcon(QIcon(QStringLiteral(":/qlc/icon/icon_export.png")));
    ui->exportButn->setToolTip(tr("IDS_EXPORT"));
    ui->lockButn->setText(tr("IDS_LOCK"));
    ui->lockButn->setStyleSheet(QString::fromLatin1(lockStyle));

    // Paging and going back from the keyboard, as photo viewers do.
    auto addShortcut = [this](const QKeySequence& key, auto handler) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, handler);
    };
    addShortcut(Qt::Key_Left, [this] { moveToRow(ui->fileListWidget->currentRow() - 1); });
    addShortcut(Qt::Key_Right, [this] { moveToRow(ui->fileListWidget->currentRow() + 1); });
    addShortcut(Qt::Key_Home, [this] { moveToRow(0); });
    addShortcut(Qt::Key_End, [this] { moveToRow(ui->fileListWidget->count() - 1); });
    addShortcut(Qt::Key_Space, [this] {
        if (!slideshow)
            return;
        if (slideTimer.isActive())
            slideTimer.stop();
        else
            slideTimer.start();
    });
    connect(&slideTimer, &QTimer::timeout, this, &IQFullViewFrame::showNextSlide);
    prefetchTimer.setSingleShot(true);
    prefetchTimer.setInterval(0);
    connect(&prefetchTimer, &QTimer::timeout, this, &IQFullViewFrame::prefetchNeighbours);
    addShortcut(Qt::Key_Escape, [this] {
        if (fullScreen)
            emit fullScreenLeaveRequested();
        else
            on_backButn_clicked();
    });
}

IQFullViewFrame::~IQFullViewFrame()
{
    exportPool.waitForDone();
    delete ui;
}

void IQFullViewFrame::openItems(const QList<std::shared_ptr<IQBaseImageItem>>& list, int index)
{
    ui->fileListWidget->setItems(list);
    ui->fileListWidget->setCurrentRow(index);
    ui->graphicsView->setFocus();
}

void IQFullViewFrame::setFullScreen(bool on)
{
    fullScreen = on;
    // A row whose widgets are all hidden takes no room, margins included.
    const QList<QWidget*> chrome{ui->backButn,  ui->nameLabel,     ui->exportButn,
                                 ui->lockLine,  ui->lockButn,      ui->toolbarLine,
                                 ui->sizeLabel, ui->warningLabel,  ui->zoomSlider,
                                 ui->zoomLabel, ui->workspaceLine, ui->fileListWidget};
    for (QWidget* widget : chrome)
        widget->setVisible(!on);
    infoPanel->setVisible(infoWanted && !on);
    ui->graphicsView->setBackgroundBrush(on ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
    // The frame itself too: the view may not cover it all while the window changes its size.
    setStyleSheet(on ? QStringLiteral("IQFullViewFrame {background-color: black;}") : QString());
    ui->graphicsView->setFocus();
}

void IQFullViewFrame::updateFacts(const IQEncryptedFileList& photos)
{
    QHash<int, const IQPhotoFacts*> read;
    read.reserve(photos.size());
    for (const auto& photo : photos)
        read.insert(photo->id, &photo->facts);
    const auto* current = dynamic_cast<IQListWidgetItem*>(ui->fileListWidget->currentItem());
    bool currentChanged = false;
    for (const std::shared_ptr<IQBaseImageItem>& object : qAsConst(ui->fileListWidget->objects)) {
        auto* photo = dynamic_cast<IQEncryptedFile*>(object.get());
        const auto found = photo ? read.constFind(photo->id) : read.constEnd();
        if (found == read.constEnd())
            continue;
        photo->facts = **found;
        currentChanged = currentChanged || (current && current->object == object);
    }
    if (currentChanged)
        infoPanel->updateFacts();
}

void IQFullViewFrame::setInfoPanelVisible(bool on)
{
    infoWanted = on;
    infoPanel->setVisible(on && !fullScreen);
}

void IQFullViewFrame::startSlideshow(int intervalMs)
{
    slideshow = true;
    slideTimer.start(intervalMs);
    // The photo due next may not have been decoded ahead yet (the last one wraps to the first).
    const int row = ui->fileListWidget->currentRow();
    if (row >= 0)
        on_fileListWidget_currentRowChanged(row);
}

void IQFullViewFrame::setSlideshowInterval(int intervalMs)
{
    slideTimer.setInterval(intervalMs);
}

void IQFullViewFrame::stopSlideshow()
{
    slideshow = false;
    slideTimer.stop();
}

void IQFullViewFrame::showNextSlide()
{
    const int count = ui->fileListWidget->count();
    if (count > 0)
        moveToRow((ui->fileListWidget->currentRow() + 1) % count);
}

void IQFullViewFrame::moveToRow(int row)
{
    if (row >= 0 && row < ui->fileListWidget->count())
        ui->fileListWidget->setCurrentRow(row);
}

void IQFullViewFrame::on_fileListWidget_currentRowChanged(int currentRow)
{
    auto* item = dynamic_cast<IQListWidgetItem*>(ui->fileListWidget->item(currentRow));
    if (!item || !item->object)
        return;
    ui->fileListWidget->scrollToItem(item);
    showItem(item->object);
}

void IQFullViewFrame::showItem(const std::shared_ptr<IQBaseImageItem>& object)
{
    prefetchTimer.stop();
    ui->nameLabel->setText(object->displayName());
    infoPanel->showPhoto(object);
    ui->messageLabel->hide();
    loader->request(object, decodeBox());
}

QSize IQFullViewFrame::decodeBox() const
{
    // The view's own size may be stale while the frame is being switched in; the window bounds
    // it. A larger window later asks for the whole photo through the zoom's sharpness check.
    const qreal ratio = window()->devicePixelRatioF();
    return window()->size() * ratio;
}

void IQFullViewFrame::on_item_read_finished(QImage image, QSize fullSize, bool full)
{
    if (full) {
        setSharperImage(image);
        return;
    }
    setImage(image, fullSize);
    ui->messageLabel->setVisible(image.isNull());
    // Beginning with a number, the line is told the interface's direction (else Arabic would
    // read "pixels" first).
    ui->sizeLabel->setText(
        image.isNull() ? QString()
                       : IQTextDirection::followInterface(
                             QString::asprintf("%d x %d ", fullSize.width(), fullSize.height()) +
                             tr("IDS_PIX")));
    updateZoomActions();
    infoPanel->setDimensions(image.isNull() ? QSize() : fullSize);
    // Once the photo has been painted: a decode started now would take a core from the paint.
    prefetchTimer.start();
}

void IQFullViewFrame::prefetchNeighbours()
{
    // The neighbours are decoded ahead, the next one first, so paging on shows them at once.
    QList<std::shared_ptr<IQBaseImageItem>> neighbours;
    const int row = ui->fileListWidget->currentRow();
    // A slideshow goes on from the last photo to the first.
    const int count = ui->fileListWidget->count();
    const int ahead = slideshow && count > 0 ? (row + 1) % count : row + 1;
    for (int next : {ahead, row - 1}) {
        if (auto* item = dynamic_cast<IQListWidgetItem*>(ui->fileListWidget->item(next)))
            neighbours << item->object;
    }
    loader->prefetch(neighbours, decodeBox());
}

void IQFullViewFrame::on_backButn_clicked()
{
    // A decode still running belongs to the photo being left; its result must not show later.
    prefetchTimer.stop();
    loader->clear();
    stopSlideshow();
    // An export still running reports here, before the library hides the frame.
    exportPool.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    setImage(QImage());
    ui->messageLabel->hide();
    ui->fileListWidget->clearItems();
    emit browserFinished(this);
}

void IQFullViewFrame::on_lockButn_clicked()
{
    emit lock(this);
}

bool IQFullViewFrame::confirmPassword()
{
    return confirmPasswordAtHighLevel(this, tr("IDS_PASSWORD"), tr("IDS_PASSWORD_INCORRECT"));
}

void IQFullViewFrame::on_exportButn_clicked()
{
    if (!confirmPassword())
        return;
    QString filter;
    QString suggested;
    if (auto* item = dynamic_cast<IQListWidgetItem*>(ui->fileListWidget->currentItem());
        item && item->object) {
        filter = saveImageFilterFor(formatOf(*item->object));
        // A name from the catalogue is not trusted to stay inside the chosen folder.
        suggested = saveImageFileName(
            IQExportThread::safeFileName(item->object->displayName(), QString()), filter);
    }
    QString path;
    if (getSaveImageFile(this, path, gAppSettings->lastSaveDir(), filter, suggested) !=
        QDialog::Accepted)
        return;
    gAppSettings->setLastSaveDir(QFileInfo(path).dir().path());

    // The view may hold a copy reduced to the window: the worker decodes the whole photo.
    auto* current = dynamic_cast<IQListWidgetItem*>(ui->fileListWidget->currentItem());
    const QImage* shown = image();
    auto* worker = current && current->object
                       ? new IQImageExportThread(current->object, path)
                       : new IQImageExportThread(shown ? *shown : QImage(), path);
    connect(worker, &IQImageExportThread::exportFinished, this, &IQFullViewFrame::onExportFinished);
    exportPool.start(worker);
}

void IQFullViewFrame::onExportFinished(const QString& path, const QString& error)
{
    if (error.isEmpty())
        return;
    pendingFailures.append(
        QObject::tr("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), error));
    // A hidden frame is locked away or left: the path is told only where the user can see it.
    if (isVisible())
        showExportFailures();
}

void IQFullViewFrame::showEvent(QShowEvent* event)
{
    IQImageFrame::showEvent(event);
    if (!pendingFailures.isEmpty())
        QTimer::singleShot(0, this, &IQFullViewFrame::showExportFailures);
}

void IQFullViewFrame::showExportFailures()
{
    // One box at a time: a failure arriving while one is up waits for this loop.
    if (failureShown)
        return;
    const QScopedValueRollback<bool> showing(failureShown, true);
    while (!pendingFailures.isEmpty() && isVisible()) {
        QMessageBox::information(this, QGuiApplication::applicationDisplayName(),
                                 pendingFailures.first(), QMessageBox::Ok);
        // A lock took the box away unread: it is told again once the frame shows again.
        if (!isVisible())
            return;
        pendingFailures.removeFirst();
    }
}
