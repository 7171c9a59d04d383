/*
 * Keeps a mutex-guarded queue of work that any thread may add to and that runs in posting order
 * when drained.
 */
#include "engine/Core/MainThread.h"

#include <deque>
#include <exception>
#include <mutex>

#include "engine/Core/Log.h"

namespace Engine {

namespace {
std::mutex& QueueMutex()
{
    static std::mutex mutex;
    return mutex;
}
std::deque<std::function<void()>>& Queue()
{
    static std::deque<std::function<void()>> queue;
    return queue;
}
} // namespace

void MainThread::Post(std::function<void()> work)
{
    if (!work)
        return;
    std::lock_guard lock(QueueMutex());
    Queue().push_back(std::move(work));
}

void MainThread::Drain()
{
    std::deque<std::function<void()>> batch;
    {
        // The lock covers only the swap, so a task can call Post without deadlocking on the mutex.
        std::lock_guard lock(QueueMutex());
        batch.swap(Queue());
    }
    for (auto& work : batch) {
        // Caught per task, so one that throws a std::exception does not stop the rest of the
        // batch.
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error(std::string("Main-thread task failed: ") + error.what());
        }
    }
}

bool MainThread::HasPending()
{
    std::lock_guard lock(QueueMutex());
    return !Queue().empty();
}

} // namespace Engine
