/*
 * Passes word of commits between processes through the database file's timestamps. Announce
 * touches the file, and a listener thread runs Hear, which blocks on inotify, then falls back to
 * Tick, which calls back at a fixed interval. The destructor wakes the thread through an eventfd
 * and joins it.
 */
#include "cloud/Database/Sqlite/SqliteChangeSignal.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef __linux__
#include <sys/eventfd.h>
#include <sys/inotify.h>
#endif

#include "engine/Core/Log.h"

namespace Cloud {

namespace {

std::string SystemError() { return std::strerror(errno); }

} // namespace

// Null times set both timestamps to the current time, which inotify reports as IN_ATTRIB, the one
// event the watch asks for.
void SqliteChangeSignal::Announce(const std::string& path)
{
    // A failure costs the other processes only the wait until their next look.
    if (utimensat(AT_FDCWD, path.c_str(), nullptr, 0) != 0)
        Engine::Log::Warning("Cannot announce a change of " + path + ": " + SystemError());
}

SqliteChangeSignal::SqliteChangeSignal(const std::string& path, std::chrono::milliseconds fallbackInterval,
                                       std::function<void()> changed)
    : _path(path), _fallbackInterval(fallbackInterval), _changed(std::move(changed))
{
#ifdef __linux__
    // The watch is in place before this returns: an announcement made after it is never missed.
    _stop = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Without the eventfd no notifications are set up, as Hear waits with no timeout and could not
    // be woken to stop.
    _notifications = _stop < 0 ? -1 : inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    if (_notifications >= 0 && inotify_add_watch(_notifications, _path.c_str(), IN_ATTRIB) < 0) {
        close(_notifications);
        _notifications = -1;
    }
    if (_notifications < 0)
        Engine::Log::Warning("Listeners cannot be told of changes of " + path + ", they look for them instead: " +
                             SystemError());
#endif
    // Started last, because the thread reads both descriptors without a lock.
    _thread = std::thread([this] {
        if (!Hear())
            Tick();
    });
}

SqliteChangeSignal::~SqliteChangeSignal()
{
    _stopping = true;
#ifdef __linux__
    // Nothing reads the eventfd, so it stays readable and the wake-up is not lost if the thread
    // polls only later.
    if (_stop >= 0) {
        const std::uint64_t one = 1;
        if (write(_stop, &one, sizeof one) != sizeof one)
            Engine::Log::Warning("Cannot wake the change listener of " + _path + ": " + SystemError());
    }
#endif
    // Joining comes before closing, since the thread still uses the descriptors. It also waits for
    // a running callback, so the signal must not be destroyed from within one.
    _thread.join();
    if (_notifications >= 0)
        close(_notifications);
    if (_stop >= 0)
        close(_stop);
}

bool SqliteChangeSignal::Hear()
{
#ifdef __linux__
    if (_notifications < 0)
        return false;
    for (;;) {
        pollfd waits[] = {{_notifications, POLLIN, 0}, {_stop, POLLIN, 0}};
        if (poll(waits, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            Engine::Log::Warning("Listeners stopped hearing of changes of " + _path + ": " + SystemError());
            return false;
        }
        if (waits[1].revents != 0)
            return true;
        bool gone = false;
        alignas(inotify_event) char events[4096];
        // Empties the queue until the non-blocking read finds nothing, so three announcements
        // waiting together give one callback.
        for (ssize_t got; (got = read(_notifications, events, sizeof events)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                // The file went (or its watch did): there is nothing more to hear from it.
                gone = gone || (event->mask & (IN_IGNORED | IN_DELETE_SELF)) != 0;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        // Called even when the file has gone, so changes read along with that event are not lost;
        // Tick then takes over.
        _changed();
        if (gone)
            return false;
    }
#else
    return false;
#endif
}

void SqliteChangeSignal::Tick()
{
    while (!_stopping) {
#ifdef __linux__
        if (_stop >= 0) {
            pollfd wait{_stop, POLLIN, 0};
            // A timeout gives 0 and leads to a callback; a positive result means the destructor
            // has signalled.
            if (poll(&wait, 1, static_cast<int>(_fallbackInterval.count())) > 0)
                break;
        } else {
            std::this_thread::sleep_for(_fallbackInterval);
        }
#else
        std::this_thread::sleep_for(_fallbackInterval);
#endif
        if (!_stopping)
            _changed();
    }
}

} // namespace Cloud
