#pragma once

#include <QThread>

#include <algorithm>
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
// Items stay in place until the object is destroyed; work must only touch its own run's items
// (and what they point to exclusively). Used from one producer thread.
template <typename Item>
class IQPipelinedWork
{
public:
    using Run = std::vector<Item>;

    explicit IQPipelinedWork(std::function<void(Run&)> work, int runLength = 256)
        : work(std::move(work)), runLength(size_t(runLength))
    {
    }

    ~IQPipelinedWork() { finish(); }

    IQPipelinedWork(const IQPipelinedWork&) = delete;
    IQPipelinedWork& operator=(const IQPipelinedWork&) = delete;

    void add(Item item)
    {
        if (!current) {
            current = std::make_unique<Run>();
            current->reserve(runLength);
        }
        current->push_back(std::move(item));
        if (current->size() >= runLength)
            handOver();
    }

    // Works on every item not yet worked on (helping the helpers), then waits for them. Then
    // visit, when given, sees every item in the order added, on the producer's thread.
    void finish(const std::function<void(Item&)>& visit = {})
    {
        if (current && !current->empty()) {
            // The producer works on the last run itself rather than waiting for a helper.
            work(*current);
            runs.push_back(std::move(current));
        }
        current.reset();
        for (;;) {
            Run* run = nullptr;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (queue.empty())
                    break;
                run = queue.front();
                queue.pop_front();
            }
            work(*run);
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            closed = true;
        }
        ready.notify_all();
        for (std::thread& helper : helpers)
            helper.join();
        helpers.clear();
        if (visit)
            for (const auto& run : runs)
                for (Item& item : *run)
                    visit(item);
        runs.clear();
        closed = false;
    }

private:
    void handOver()
    {
        Run* run = current.get();
        runs.push_back(std::move(current));
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(run);
        }
        ready.notify_one();
        // One core stays with the producer; at most three helpers.
        const int wanted = std::max(1, std::min(QThread::idealThreadCount(), 4) - 1);
        if (int(helpers.size()) < wanted)
            helpers.emplace_back([this] { help(); });
    }

    void help()
    {
        for (;;) {
            Run* run = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex);
                ready.wait(lock, [this] { return closed || !queue.empty(); });
                if (queue.empty())
                    return;
                run = queue.front();
                queue.pop_front();
            }
            work(*run);
        }
    }

    const std::function<void(Run&)> work;
    const size_t runLength;
    std::unique_ptr<Run> current;
    // Every run handed over, in order; owned here so helpers never see a run move.
    std::vector<std::unique_ptr<Run>> runs;
    std::mutex mutex;
    std::condition_variable ready;
    std::deque<Run*> queue;
    bool closed = false;
    std::vector<std::thread> helpers;
};
