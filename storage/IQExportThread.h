#pragma once

#include "storage/IQItemLists.h"

#include <QByteArray>
#include <QRunnable>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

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
//
// A photo whose facts carry the SHA-256 of its source is checked against it before anything of it
// is written: stored bytes that no longer hash to it (a damaged .TFO) fail as damaged, so a
// damaged photo is never exported as if it were the original. The hashes are taken from the
// photos when the export is made, on the interface thread, which alone reads the facts.
//
// cancel() may be called from any thread. The export then ends with the photo in flight: its
// file is removed again (even if it was written whole, since it was never reported), the files
// of the photos reported through exporting stay, exportCancelled tells how many photos were left
// out and exportFinished delivers the photos written before the cancel.
class QFile;

class IQExportThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    IQExportThread(const QList<std::shared_ptr<IQEncryptedFile>>& files, const QString& directory);
    ~IQExportThread() override;

    void run() override;

    // Asks the export to stop after the photo in flight; safe from any thread, at any time.
    void cancel() { cancelled.store(true); }
    bool isCancelled() const { return cancelled.load(); }

    // Tests only: runs on the worker thread while the file of the photo at index is created but
    // still empty, so a test can hold a write in flight. Set it while no export runs.
    static std::function<void(IQExportThread* worker, int index)> beforeWrite;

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
    // Emitted just before exportFinished when a cancel left count photos out.
    void exportCancelled(int count);
    void exportFinished(QList<std::shared_ptr<IQEncryptedFile>> files);

private:
    // Writes the photo at index into target; returns an empty text on success, else the reason
    // it failed (and no file is left).
    QString exportPhoto(int index, QString& target);
    // Creates the hidden file a photo named name is written to before it gets its own name, and
    // opens it in file; empty when none could be made.
    QString createPartFile(const QString& name, QFile& file) const;
    // Writes the photo straight under the first free name from firstCounter on.
    bool writeInPlace(const QString& name, int firstCounter, const QByteArray& bytes, qint64 size,
                      QString& target) const;

    QList<std::shared_ptr<IQEncryptedFile>> files;
    // The SHA-256 of each photo's source, by index; empty where it is unknown.
    QList<QByteArray> hashes;
    QString directory;
    std::atomic<bool> cancelled{false};
};
