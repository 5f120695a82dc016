#pragma once

#include "storage/IQItemLists.h"

#include <QImage>
#include <QRunnable>
#include <QString>
#include <QThread>

// Encodes one picture into an image file off the interface thread, for the viewer's export. Run
// it on a thread pool (auto-delete on); it emits exportFinished exactly once.
//
// The format follows the file name's suffix, as QImageWriter chooses it for a file name. The
// file is written under a temporary name in the target's folder and renamed over the target only
// once it is complete and on the disk (QSaveFile), so a failed write (a full disk, a folder that
// takes no new files, a format nobody writes) leaves whatever had the target's name untouched
// and no temporary file behind. A replaced file keeps its permissions.
class IQImageExportThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    IQImageExportThread(const QImage& image, const QString& path);
    // Decodes the item's whole picture (upright) on the worker and writes that: the viewer may
    // show a copy reduced to the window, which must not be what is exported.
    IQImageExportThread(std::shared_ptr<IQBaseImageItem> item, const QString& path);
    ~IQImageExportThread() override;

    void run() override;

    // Writes image to path as described above; returns an empty text on success, else why it
    // failed in the system's or the writer's words.
    static QString writeImageFile(const QImage& image, const QString& path);

signals:
    void exportFinished(QString path, QString error);

private:
    QImage image;
    std::shared_ptr<IQBaseImageItem> item;
    QString path;
};
