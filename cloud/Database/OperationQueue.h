#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cloud/Database/DatabaseBackend.h"

namespace Cloud {

// Runs a database client's operations on a few worker threads, each with a session of its own,
// as if they ran one after the other: operations start in the order they were posted, a write
// runs alone (writes waiting in a row run together, in order, sharing one commit), and reads run
// side by side. So writes apply in the order issued, a read sees every
// write issued before it and none issued after it, and a tree of reads issued together is served
// by several connections at once. The threads start with the first operation. A worker with a
// session takes the next operation before one without; another session is opened only for a
// backlog of reads, or for one that has waited a while, and those beyond the first close after the
// backend's SpareSessionLifetime of idleness: a client doing a few things at a time holds one
// connection, and a tree of reads gets several.
class OperationQueue {
public:
    enum class Kind { Read, Write };
    struct Operation {
        Kind Mode = Kind::Read;
        std::function<void(DatabaseSession&)> Run;
        // Called instead of Run when no session can be had.
        std::function<void(const std::string&)> Fail;
        std::chrono::steady_clock::time_point Posted{}; // set by Post
    };

    OperationQueue(std::shared_ptr<DatabaseBackend> backend, int threads);
    ~OperationQueue();
    OperationQueue(const OperationQueue&) = delete;
    OperationQueue& operator=(const OperationQueue&) = delete;

    // False when the queue has stopped; the operation is then dropped.
    bool Post(Operation operation);
    // Lets every operation already posted finish, then ends the threads.
    void Stop();

private:
    void Work();
    bool CanStartNext() const;

    std::shared_ptr<DatabaseBackend> _backend;
    const int _threadCount;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Operation> _waiting;
    int _readsRunning = 0;
    int _sessions = 0;          // the workers' open sessions
    int _connecting = 0;        // workers opening one
    int _idleWithSession = 0;   // workers waiting with a session open
    bool _writeRunning = false;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace Cloud
