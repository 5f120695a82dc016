/*
 * Runs posted jobs one at a time on a thread started at construction. One mutex and condition
 * variable guard the pending job and its busy flag: post() blocks until the previous job is done,
 * and the destructor lets the last job finish before stopping the thread.
 */
#include "storage/IQPipelineStage.h"

IQPipelineStage::IQPipelineStage() : thread([this] { loop(); }) {}

IQPipelineStage::~IQPipelineStage()
{
    {
        std::unique_lock<std::mutex> lock(mutex);
        // Waiting for busy to clear first means a posted job is never dropped.
        changed.wait(lock, [this] { return !busy; });
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void IQPipelineStage::post(std::function<void()> job)
{
    {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return !busy; });
        pending = std::move(job);
        busy = true;
    }
    changed.notify_all();
}

void IQPipelineStage::wait()
{
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return !busy; });
}

void IQPipelineStage::loop()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return busy || stopping; });
        if (busy) {
            std::function<void()> job = std::move(pending);
            // The job runs without the mutex so that post() and wait() can take it while they wait
            // for busy to clear.
            lock.unlock();
            job();
            lock.lock();
            busy = false;
            changed.notify_all();
        } else {
            // Reached only when stopping with no job pending.
            return;
        }
    }
}
