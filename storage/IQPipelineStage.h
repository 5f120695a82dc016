#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// One thread that runs jobs one at a time beside the thread that posts them, for streams that
// pass through two stages: while this thread seals and writes one chunk (or decrypts the next, or
// hashes a block), the poster prepares the following one, as the two ends of a shell pipe would.
// post() waits for the job before; wait() for the last one. Whatever a job touches belongs to it
// until wait() (or the next post()) returns. The thread ends with the object.
class IQPipelineStage
{
public:
    IQPipelineStage();
    ~IQPipelineStage();
    IQPipelineStage(const IQPipelineStage&) = delete;
    IQPipelineStage& operator=(const IQPipelineStage&) = delete;

    void post(std::function<void()> job);
    void wait();

private:
    void loop();

    std::mutex mutex;
    std::condition_variable changed;
    std::function<void()> pending;
    bool busy = false;
    bool stopping = false;
    std::thread thread;
};
