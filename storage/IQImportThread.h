#pragma once

#include "storage/IQItemLists.h"

#include <QRunnable>
#include <QStringList>
#include <QThread>

// Stores a list of source files in the vault, off the interface thread. Started once with
// QThread::start; the creator deletes it (finished -> deleteLater). It never touches the
// catalogue: the receiver inserts what importFinished delivers.
//
// The sources are stored in parallel on all cores, yet the signals keep source order: importBegin
// once, then for every source in order either importing alone (stored) or importFailed followed
// by importing (not stored, so progress still advances), then importFinished with the stored
// photos in source order (id 0, not yet catalogued). A failed source leaves no vault files.
class IQImportThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit IQImportThread(const QStringList& files);
    ~IQImportThread() override;

    void run() override;

signals:
    void importBegin(int count);
    void importing(int index, QString file);
    void importFailed(QString file, QString reason);
    void importFinished(QList<std::shared_ptr<IQEncryptedFile>> files);

private:
    QStringList files;
};
