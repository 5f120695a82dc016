#pragma once

#include "storage/IQItemLists.h"

#include <QMutex>
#include <QRunnable>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <functional>

// Stores a list of source files in the vault, off the interface thread. Started once with
// QThread::start; the creator deletes it (finished -> deleteLater). It never touches the
// catalogue: the receiver inserts what importFinished delivers.
//
// The sources are stored in parallel on all cores, yet the signals keep source order: importBegin
// once, then for every source in order either importing alone (stored) or importFailed followed
// by importing (not stored, so progress still advances), then importFinished with the stored
// photos in source order (id 0, not yet catalogued). A failed source leaves no vault files.
//
// cancel() may be called from any thread. The import then stops at the first source not yet
// reported: that source and all later ones are left out (their stores are not begun, or their
// vault files are removed again once stored), importCancelled tells how many, and importFinished
// delivers exactly the photos reported through importing. Should the process die first, the
// vault journal still lists the stores no row owns, so nothing stays behind.
class IQImportThread : public QThread, public QRunnable
{
    Q_OBJECT

public:
    explicit IQImportThread(const QStringList& files);
    ~IQImportThread() override;

    void run() override;

    // Asks the import to stop after the source in flight; safe from any thread, at any time.
    void cancel();
    bool isCancelled() const { return cancelled.load(); }

    // Tests only: runs on a pool thread just before a source is stored (after the check for a
    // cancel), with the source's index, so a test can hold a store in flight. Set it while no
    // import runs.
    static std::function<void(IQImportThread* worker, int index)> beforeStore;

signals:
    void importBegin(int count);
    void importing(int index, QString file);
    void importFailed(QString file, QString reason);
    // Emitted just before importFinished when a cancel left count sources out.
    void importCancelled(int count);
    void importFinished(QList<std::shared_ptr<IQEncryptedFile>> files);

private:
    QStringList files;
    std::atomic<bool> cancelled{false};
    // Guards the outcomes of the stores; stored is signalled when one is done or on cancel.
    QMutex mutex;
    QWaitCondition stored;
};
