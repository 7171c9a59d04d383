#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Cloud {

// One background thread that runs posted jobs one at a time, in the order they were posted. The
// thread starts with the first job. Stop (also run by the destructor) lets every job already posted
// finish, then ends the thread; jobs posted after that are dropped.
class SerialWorker {
public:
    SerialWorker() = default;
    ~SerialWorker();
    SerialWorker(const SerialWorker&) = delete;
    SerialWorker& operator=(const SerialWorker&) = delete;

    // False when the worker has stopped and the job was dropped.
    bool Post(std::function<void()> job);
    void Stop();

private:
    void Run();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::thread _thread;
    bool _stopping = false;
};

} // namespace Cloud
