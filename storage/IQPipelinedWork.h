#pragma once

#include <QThread>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Work on items while they are still being produced: the producer (a query reading rows) hands
// items over in runs, helper threads work on each full run (opening a protected vault's sealed
// values) as the producer goes on, and finish() works on what is left and waits. The helpers
// start only once a first run is full, so a short list costs no thread.
//
// Each run, once worked on, is settled on the producer's thread, in the order the runs were
// added: as the producer goes on adding, or at the latest in finish(). Settling is where results
// are taken and inputs freed: memory the producer allocated is best freed by it, since a helper
// freeing it would fight the producer for the allocator's lock on every value, and a list of
// 100,000 rows then never holds all of its inputs at once.
//
// work must only touch its own run's items (and what they point to exclusively). Used from one
// producer thread.
template <typename Item>
class IQPipelinedWork
{
public:
    using Run = std::vector<Item>;

    explicit IQPipelinedWork(std::function<void(Run&)> work, std::function<void(Item&)> settle = {},
                             int runLength = 256)
        : work(std::move(work)), settle(std::move(settle)), runLength(size_t(runLength))
    {
    }

    ~IQPipelinedWork() { finish(); }

    IQPipelinedWork(const IQPipelinedWork&) = delete;
    IQPipelinedWork& operator=(const IQPipelinedWork&) = delete;

    void add(Item item)
    {
        if (!current) {
            current = std::make_unique<Batch>();
            current->items.reserve(runLength);
        }
        current->items.push_back(std::move(item));
        if (current->items.size() >= runLength) {
            handOver();
            settleWorked();
        }
    }

    // Works on every item not yet worked on (helping the helpers), waits for the helpers, and
    // settles every run not settled yet.
    void finish()
    {
        if (current && !current->items.empty()) {
            // The producer works on the last run itself rather than waiting for a helper.
            work(current->items);
            current->worked.store(true, std::memory_order_release);
            batches.push_back(std::move(current));
        }
        current.reset();
        for (;;) {
            Batch* batch = nullptr;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (queue.empty())
                    break;
                batch = queue.front();
                queue.pop_front();
            }
            work(batch->items);
            batch->worked.store(true, std::memory_order_release);
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            closed = true;
        }
        ready.notify_all();
        for (std::thread& helper : helpers)
            helper.join();
        helpers.clear();
        settleWorked();
        batches.clear();
        settled = 0;
        closed = false;
    }

private:
    struct Batch
    {
        Run items;
        std::atomic_bool worked{false};
    };

    void handOver()
    {
        Batch* batch = current.get();
        batches.push_back(std::move(current));
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(batch);
        }
        ready.notify_one();
        // One core stays with the producer; at most three helpers.
        const int wanted = std::max(1, std::min(QThread::idealThreadCount(), 4) - 1);
        if (int(helpers.size()) < wanted)
            helpers.emplace_back([this] { help(); });
    }

    // Settles the runs worked on so far, in order, and frees them.
    void settleWorked()
    {
        while (settled < batches.size() &&
               batches[settled]->worked.load(std::memory_order_acquire)) {
            if (settle)
                for (Item& item : batches[settled]->items)
                    settle(item);
            batches[settled].reset();
            ++settled;
        }
    }

    void help()
    {
        for (;;) {
            Batch* batch = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex);
                ready.wait(lock, [this] { return closed || !queue.empty(); });
                if (queue.empty())
                    return;
                batch = queue.front();
                queue.pop_front();
            }
            work(batch->items);
            batch->worked.store(true, std::memory_order_release);
        }
    }

    const std::function<void(Run&)> work;
    const std::function<void(Item&)> settle;
    const size_t runLength;
    std::unique_ptr<Batch> current;
    // Every run handed over, in order, until settled; owned here so helpers never see one move.
    std::vector<std::unique_ptr<Batch>> batches;
    size_t settled = 0;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Batch*> queue;
    bool closed = false;
    std::vector<std::thread> helpers;
};
