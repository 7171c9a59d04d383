#include "cloud/Database/OperationQueue.h"

namespace Cloud {

namespace {

// Bounds how long the first write of a run waits for the commit it shares with the others.
constexpr std::size_t MaxWritesTogether = 256;
// Another session is opened at once when this many operations wait.
constexpr std::size_t SpareSessionBacklog = 4;

} // namespace

OperationQueue::OperationQueue(std::shared_ptr<DatabaseBackend> backend, int threads)
    : _backend(std::move(backend)), _threadCount(threads < 1 ? 1 : threads)
{
}

OperationQueue::~OperationQueue() { Stop(); }

bool OperationQueue::Post(Operation operation)
{
    std::lock_guard lock(_mutex);
    if (_stopping)
        return false;
    operation.Posted = std::chrono::steady_clock::now();
    _waiting.push_back(std::move(operation));
    if (_threads.empty()) {
        for (int i = 0; i < _threadCount; ++i)
            _threads.emplace_back([this] { Work(); });
    }
    // Whichever worker is to take it (one with a session first) must hear of it.
    _changed.notify_all();
    return true;
}

void OperationQueue::Stop()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        threads.swap(_threads);
        _changed.notify_all();
    }
    for (std::thread& thread : threads)
        thread.join();
}

bool OperationQueue::CanStartNext() const
{
    if (_waiting.empty() || _writeRunning)
        return false;
    return _waiting.front().Mode == Kind::Read || _readsRunning == 0;
}

void OperationQueue::Work()
{
    // The session lives and dies on this thread, as a session must.
    std::unique_ptr<DatabaseSession> session;
    const std::chrono::milliseconds spareLifetime = _backend->SpareSessionLifetime();
    const std::chrono::milliseconds patience = _backend->SpareSessionPatience();
    std::unique_lock lock(_mutex);
    for (;;) {
        // A worker without a session opens one for a backlog, and otherwise leaves the next
        // operation to a worker that has one and is free, unless it has waited a while.
        auto ready = [&] {
            if (_stopping && _waiting.empty())
                return true;
            if (!CanStartNext())
                return false;
            if (session)
                return true;
            return _sessions + _connecting == 0 || _waiting.size() >= SpareSessionBacklog ||
                   (_idleWithSession == 0 && std::chrono::steady_clock::now() - _waiting.front().Posted >= patience);
        };
        bool idledOut = false;
        if (session)
            ++_idleWithSession;
        const auto idleSince = std::chrono::steady_clock::now();
        while (!ready()) {
            if (session && spareLifetime.count() > 0) {
                if (_changed.wait_until(lock, idleSince + spareLifetime) == std::cv_status::timeout && !ready()) {
                    idledOut = true;
                    break;
                }
            } else if (!session && !_waiting.empty()) {
                _changed.wait_for(lock, patience);
            } else {
                _changed.wait(lock);
            }
        }
        if (session)
            --_idleWithSession;
        if (idledOut) {
            // A spare session closes; the client's last one stays open.
            if (_sessions > 1) {
                --_sessions;
                lock.unlock();
                session.reset();
                lock.lock();
                // The others may take work that waited for a worker with a session.
                _changed.notify_all();
            }
            continue;
        }
        if (_waiting.empty())
            break;
        // The writes waiting in a row at the front go together, so that they share one commit.
        std::vector<Operation> operations;
        const bool write = _waiting.front().Mode == Kind::Write;
        do {
            operations.push_back(std::move(_waiting.front()));
            _waiting.pop_front();
        } while (write && operations.size() < MaxWritesTogether && !_waiting.empty() &&
                 _waiting.front().Mode == Kind::Write);
        if (write)
            _writeRunning = true;
        else
            ++_readsRunning;
        if (!session)
            ++_connecting;
        // The next read may start beside this one, on another worker.
        if (CanStartNext())
            _changed.notify_all();
        lock.unlock();

        if (!session) {
            // Trying again at the next operation lets a store that was busy or missing recover.
            auto connected = _backend->Connect();
            std::unique_lock counted(_mutex);
            --_connecting;
            if (connected.Ok()) {
                session = std::move(connected.Result());
                ++_sessions;
                counted.unlock();
            } else {
                counted.unlock();
                for (Operation& operation : operations)
                    operation.Fail(connected.Error());
            }
        }
        if (session && operations.size() > 1) {
            session->WriteTogether([&] {
                for (Operation& operation : operations)
                    operation.Run(*session);
            });
        } else if (session) {
            operations.front().Run(*session);
        }
        operations.clear();

        lock.lock();
        if (write)
            _writeRunning = false;
        else
            --_readsRunning;
        _changed.notify_all();
    }
    if (session)
        --_sessions;
    lock.unlock();
    session.reset();
}

} // namespace Cloud
