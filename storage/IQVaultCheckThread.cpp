/*
 * Runs IQVaultCheck::examine on this thread, turning its callback into signals: the first call
 * announces the count, each later call reports a checked photo, and cancel() stops it.
 */
#include "storage/IQVaultCheckThread.h"

IQVaultCheckThread::IQVaultCheckThread() = default;

IQVaultCheckThread::~IQVaultCheckThread() = default;

void IQVaultCheckThread::run()
{
    const IQVaultCheck::Findings findings =
        IQVaultCheck::examine([this](int done, int count, const QString& name) {
            if (done == 0)
                emit checkBegin(count);
            else
                emit checking(done - 1, name);
            return !isCancelled();
        });
    emit checkFinished(findings);
}
