#pragma once

#include "storage/IQItemLists.h"

#include <QByteArray>
#include <QRunnable>
#include <QString>
#include <QThread>

// Decrypts photos of the vault into plain files in a chosen directory, off the interface thread.
// Started once with QThread::start; the creator deletes it (finished -> deleteLater).
//
// Each exported file is byte-identical to the imported source. Files are only ever created
// inside directory: the display name is reduced to a plain file name, and a name that is taken
// (by a file, a directory or a symbolic link) moves on to name_1.ext, name_2.ext, ... Nothing is
// ever overwritten. Each file is written under a hidden name (".NAME.lumencache-part") and
// renamed only once complete and on the disk, so no file under a photo's name is ever partial;
// a failed write removes its hidden file, and only a killed export can leave one behind. Signals:
// exportBegin once, then for every photo in order either exporting alone (written) or exportFailed
// followed by exporting, then exportFinished with the photos written, in list order.
class QFile;

class IQExportThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    IQExportThread(const QList<std::shared_ptr<IQEncryptedFile>>& files, const QString& directory);
    ~IQExportThread() override;

    void run() override;

    // displayName as a plain file name of at most maxFileNameBytes UTF-8 bytes: the part after
    // the last separator, control characters replaced, surrounding spaces trimmed; "photo"
    // (with fallbackSuffix as extension, when given) when nothing usable is left. The extension
    // survives shortening where it can.
    static QString safeFileName(const QString& displayName, const QString& fallbackSuffix);
    // Leaves room for a counter ("_" and ten digits) within the usual 255-byte name limit.
    static constexpr int maxFileNameBytes = 255 - 11;

signals:
    void exportBegin(int count);
    void exporting(int index, QString file);
    void exportFailed(QString displayName, QString reason);
    void exportFinished(QList<std::shared_ptr<IQEncryptedFile>> files);

private:
    // Writes one photo; returns an empty text on success, else the reason it failed.
    QString exportPhoto(const IQEncryptedFile& photo) const;
    // Creates the hidden file a photo named name is written to before it gets its own name, and
    // opens it in file; empty when none could be made.
    QString createPartFile(const QString& name, QFile& file) const;
    // Writes the photo straight under the first free name from firstCounter on.
    bool writeInPlace(const QString& name, int firstCounter, const QByteArray& bytes,
                      qint64 size) const;

    QList<std::shared_ptr<IQEncryptedFile>> files;
    QString directory;
};
