#pragma once

#include "storage/IQVaultCheck.h"

#include <QMetaType>
#include <QString>
#include <QThread>

#include <atomic>

Q_DECLARE_METATYPE(IQVaultCheck::Findings)

// Runs IQVaultCheck::examine off the interface thread, for the user's check of the running
// vault. Started once with QThread::start; the creator deletes it (finished -> deleteLater).
// Signals: checkBegin once the rows and files are checked and the photos whose contents will be
// compared are counted, then checking after each of those, then checkFinished with what was
// found. cancel() may be called from any thread: the check then ends after the photo in flight
// and delivers what it found so far (Findings::cancelled).
class IQVaultCheckThread : public QThread
{
    Q_OBJECT

public:
    IQVaultCheckThread();
    ~IQVaultCheckThread() override;

    void cancel() { cancelled.store(true); }
    bool isCancelled() const { return cancelled.load(); }

signals:
    void checkBegin(int count);
    void checking(int index, QString name);
    void checkFinished(IQVaultCheck::Findings findings);

protected:
    void run() override;

private:
    std::atomic<bool> cancelled{false};
};
