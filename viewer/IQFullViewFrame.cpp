#include "viewer/IQFullViewFrame.h"
#include "ui_IQFullViewFrame.h"

#include "app/IQAppSettings.h"
#include "app/IQFileDialogs.h"
#include "library/IQListWidgetItem.h"
#include "security/IQPasswordPrompt.h"
#include "storage/IQBaseImageItem.h"
#include "viewer/IQPhotoLoader.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QMessageBox>
#include <QShortcut>
#include <QWindow>

namespace {
const char* const lineStyle = "background-color: black;";
const char* const lockStyle =
    "QPushButton{background-color: skyblue;}QPushButton:pressed{background-color: gray;}";
} // namespace

IQFullViewFrame::IQFullViewFrame(QWidget* parent)
    : IQImageFrame(parent), ui(new Ui::IQFullViewFrame), loader(new IQPhotoLoader(this))
{
    ui->setupUi(this);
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

    setZoomSlider(ui->zoomSlider);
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
    addShortcut(Qt::Key_Escape, [this] { on_backButn_clicked(); });
}

IQFullViewFrame::~IQFullViewFrame()
{
    delete ui;
}

void IQFullViewFrame::openItems(const QList<std::shared_ptr<IQBaseImageItem>>& list, int index)
{
    ui->fileListWidget->setItems(list);
    ui->fileListWidget->setCurrentRow(index);
    ui->graphicsView->setFocus();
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
    ui->nameLabel->setText(object->displayName());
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
    ui->sizeLabel->setText(
        image.isNull()
            ? QString()
            : QString::asprintf("%d x %d ", fullSize.width(), fullSize.height()) + tr("IDS_PIX"));
    updateZoomActions();

    // The neighbours are decoded ahead, the next one first, so paging on shows them at once.
    QList<std::shared_ptr<IQBaseImageItem>> neighbours;
    const int row = ui->fileListWidget->currentRow();
    for (int next : {row + 1, row - 1}) {
        if (auto* item = dynamic_cast<IQListWidgetItem*>(ui->fileListWidget->item(next)))
            neighbours << item->object;
    }
    loader->prefetch(neighbours, decodeBox());
}

void IQFullViewFrame::on_backButn_clicked()
{
    // A decode still running belongs to the photo being left; its result must not show later.
    loader->clear();
    setImage(QImage());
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
    QString path;
    if (getSaveImageFile(this, path, gAppSettings->lastSaveDir(), QString()) != QDialog::Accepted)
        return;

    QImageWriter writer(path);
    const QImage* shown = image();
    if (!writer.write(shown ? *shown : QImage())) {
        QMessageBox::information(this, QGuiApplication::applicationDisplayName(),
                                 QObject::tr("Cannot write %1: %2")
                                     .arg(QDir::toNativeSeparators(path), writer.errorString()),
                                 QMessageBox::Ok);
    }
    gAppSettings->setLastSaveDir(QFileInfo(path).dir().path());
}
