#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "cloud/Database/Outcome.h"
#include "cloud/Database/SerialWorker.h"
#include "cloud/Database/Task.h"

namespace Cloud {

struct AnalyticsSettings {
    // Where the queue of events is kept (the device data folder).
    std::string Folder{};
    // The HTTP(S) address that takes batches of events; empty: events stay in the local file.
    std::string Endpoint{};
    std::size_t BatchSize = 20;
    // After a failed send, queued events wait this long before the next try (or a Flush).
    std::chrono::milliseconds RetryInterval{30000};
    std::chrono::milliseconds Timeout{10000};
};

// A product-analytics client. Each event is appended, as one JSON line, to a queue file named
// after the instance; once initialised with an API key and given an endpoint, the queue is sent in
// batches of BatchSize (as {"api_key": ..., "events": [...]}) and sent events leave the file.
// Events carry their name, string properties, time, session and a random insert id; outside
// child-privacy mode also a random identifier of the installation, which child-privacy mode
// leaves out. The key is never logged. Main thread only; the file and the network are a worker's.
class Analytics {
public:
    Analytics(std::string instanceName, AnalyticsSettings settings);
    // Records the end of the session (when tracked); queued events stay for the next run.
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    const std::string& InstanceName() const { return _instanceName; }
    void SetChildPrivacyMode(bool enabled) { _childPrivacy = enabled; }
    // When on, initialising starts a session with a "session_start" event and the end of the
    // client records "session_end".
    void SetSessionTracking(bool enabled) { _sessionTracking = enabled; }
    void Initialize(const std::string& apiKey);
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& properties = {});
    // Sends every queued event now, when an endpoint and a key are set; completes at once otherwise.
    Task<void> Flush();

private:
    std::string QueueFile() const;
    void Append(const std::string& name, const std::map<std::string, std::string>& properties, bool childPrivacy,
                std::int64_t sessionId);
    Outcome<void> SendQueued(bool now);

    std::string _instanceName;
    AnalyticsSettings _settings;
    bool _childPrivacy = false;
    bool _sessionTracking = false;
    bool _initialized = false;
    std::int64_t _sessionId = -1; // milliseconds since 1970 at the session's start; -1 outside one
    SerialWorker _worker;

    // The worker's.
    std::string _apiKey;
    std::string _deviceId;
    std::int64_t _queued = -1; // lines in the queue file; -1 until counted
    std::chrono::steady_clock::time_point _lastFailure{};
    bool _failedBefore = false;
};

} // namespace Cloud
