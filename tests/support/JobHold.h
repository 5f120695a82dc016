#pragma once

#include "storage/IQExportThread.h"
#include "storage/IQImportThread.h"

#include <QThread>

#include <atomic>
#include <functional>

// Holds an import's stores (or an export's writes) in flight from the item at index from on,
// until the job is cancelled or release() is called, so that a cancel, a close or a lock lands
// in the middle of a job however fast the machine is. Counts the items begun. While a hold
// exists it is the workers' only hook; the job must have ended before it goes.
class JobHold
{
public:
    explicit JobHold(int from) : from(from)
    {
        IQImportThread::beforeStore = [this](IQImportThread* worker, int index) {
            hold(index, [worker] { return worker->isCancelled(); });
        };
        IQExportThread::beforeWrite = [this](IQExportThread* worker, int index) {
            hold(index, [worker] { return worker->isCancelled(); });
        };
    }
    ~JobHold()
    {
        IQImportThread::beforeStore = nullptr;
        IQExportThread::beforeWrite = nullptr;
    }
    JobHold(const JobHold&) = delete;
    JobHold& operator=(const JobHold&) = delete;

    void release() { released = true; }
    int begun() const { return started.load(); }
    // Runs on the worker's thread while an item is held (at most once per item).
    std::function<void(int index)> whileHeld;

private:
    template <typename Cancelled>
    void hold(int index, Cancelled cancelled)
    {
        ++started;
        if (index < from)
            return;
        if (whileHeld)
            whileHeld(index);
        while (!released && !cancelled())
            QThread::msleep(1);
    }

    const int from;
    std::atomic<int> started{0};
    std::atomic<bool> released{false};
};
