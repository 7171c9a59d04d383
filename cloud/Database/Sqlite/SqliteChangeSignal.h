#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace Cloud {

// Tells every process sharing a store's file that a change was committed, and hears it: a commit
// touches the file's times, which the system's file notifications (inotify, on Linux and Android)
// report to each process that watches the file. Without them, or when they fail, the listener is
// woken at a short interval instead.
class SqliteChangeSignal {
public:
    // After a commit that changed something.
    static void Announce(const std::string& path);

    // Calls `changed` from a thread of its own after announcements on the file (several close
    // together may give one call), until it is destroyed.
    SqliteChangeSignal(const std::string& path, std::chrono::milliseconds fallbackInterval, std::function<void()> changed);
    ~SqliteChangeSignal();
    SqliteChangeSignal(const SqliteChangeSignal&) = delete;
    SqliteChangeSignal& operator=(const SqliteChangeSignal&) = delete;

private:
    // Waits for notifications; false when they cannot be had or stopped coming.
    bool Hear();
    void Tick();

    const std::string _path;
    const std::chrono::milliseconds _fallbackInterval;
    const std::function<void()> _changed;
    int _notifications = -1; // the file's notifications, when the system gives them
    int _stop = -1;          // readable once the signal is being destroyed
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};

} // namespace Cloud
