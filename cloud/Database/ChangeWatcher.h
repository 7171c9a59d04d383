#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "cloud/Database/DatabaseBackend.h"
#include "cloud/Database/ListenerState.h"

namespace Cloud {

class DatabaseClient;

// Keeps a client's live listeners current. Its thread, with a session of its own, reads the store's
// change log when told of a change (a nudge: this client wrote; or the store notified, which the
// thread hears on that same session while it waits), or else at the backend's poll interval; it reads each changed document once, takes it into the results of
// the listeners it touches, and reports what differs from their last snapshot. It runs only while
// it has listeners.
class ChangeWatcher {
public:
    ChangeWatcher(DatabaseClient& client, std::shared_ptr<DatabaseBackend> backend);
    ~ChangeWatcher();
    ChangeWatcher(const ChangeWatcher&) = delete;
    ChangeWatcher& operator=(const ChangeWatcher&) = delete;

    // Reads what the listener watches through the session and posts what changed since its last
    // snapshot; the first snapshot is always posted. On a read error the listener reports it once
    // and stops.
    void Refresh(DatabaseSession& session, const std::shared_ptr<ListenerState>& listener);
    // Hands over a listener that has had its first snapshot.
    void Watch(std::shared_ptr<ListenerState> listener);
    // Looks for changes now instead of at the next interval: this client has just written.
    void Nudge();
    void Stop();
    // Stops the listener and reports the error to it once, on the main thread.
    static void Fail(const std::shared_ptr<ListenerState>& listener, const std::string& error);

private:
    // Makes the delivery the listener's pending one, posting it unless one is already waiting.
    // Called with the listener's pending mutex held.
    static void Hand(const std::shared_ptr<ListenerState>& listener, bool waiting, std::function<void()> delivery);
    // Post what differs between the listener's document or result as read now and what it heard.
    void ReportDocument(const std::shared_ptr<ListenerState>& listener, std::optional<Map> read);
    void ReportQuery(const std::shared_ptr<ListenerState>& listener, std::vector<DocumentSnapshot> now);
    // Takes changed documents of the query's collection into its last result, in the query's order.
    void Apply(const std::shared_ptr<ListenerState>& listener, const std::vector<DocumentSnapshot>& changed);
    // Wakes the thread, waiting on the condition or on its session. Called with the mutex held.
    void Wake();
    void Run();
    void Poll(DatabaseSession& session);

    DatabaseClient& _client;
    std::shared_ptr<DatabaseBackend> _backend;

    std::mutex _mutex;
    std::condition_variable _wake;
    std::vector<std::shared_ptr<ListenerState>> _handedOver;
    bool _nudged = false;
    bool _stopping = false;
    // The session the thread waits on for changes, while it does.
    DatabaseSession* _waitingOn = nullptr;
    std::thread _thread;

    // The watcher thread's own.
    std::vector<std::shared_ptr<ListenerState>> _listeners;
    std::optional<std::uint64_t> _cursor;
};

} // namespace Cloud
