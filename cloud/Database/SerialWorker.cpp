/*
 * Runs posted jobs on one thread: Post queues and wakes, Run takes and executes, and both share
 * the queue and the stop flag under one mutex.
 */
#include "cloud/Database/SerialWorker.h"

namespace Cloud {

SerialWorker::~SerialWorker() { Stop(); }

bool SerialWorker::Post(std::function<void()> job)
{
    std::lock_guard lock(_mutex);
    if (_stopping)
        return false;
    _jobs.push_back(std::move(job));
    if (!_thread.joinable())
        _thread = std::thread([this] { Run(); });
    _wake.notify_one();
    return true;
}

void SerialWorker::Stop()
{
    std::thread thread;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        // Moved out so that the join happens without the mutex, which Run still needs to drain the
        // queue.
        thread = std::move(_thread);
        _wake.notify_one();
    }
    if (thread.joinable())
        thread.join();
}

void SerialWorker::Run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
            if (_jobs.empty())
                return;
            job = std::move(_jobs.front());
            _jobs.pop_front();
        }
        // Runs unlocked, so a job may itself call Post.
        job();
    }
}

} // namespace Cloud
