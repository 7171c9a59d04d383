/*
 * Lets a test read back the analytics events sent so far, by flushing the sender's client and
 * parsing its queue file, one JSON object per line. The sender must exist and the data folder must
 * still be the one the client writes to. Every call reads the file from its start.
 */
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/Plugins/Analytics/Scripts/Analytics.h"
#include "app/Plugins/Analytics/Scripts/AnalyticsServiceManager.h"
#include "cloud/Analytics/Analytics.h"
#include "engine/Platform/DataFolder.h"
#include "tests/support/MainThreadWait.h"

namespace Testing {

struct SentEvent {
    std::string name;
    std::map<std::string, std::string> properties;
    bool operator==(const SentEvent&) const = default;
};

// What the scene's analytics sender gave its client so far, in order, read back from the queue
// it writes in the data folder; without the client's own session events unless asked.
inline std::vector<SentEvent> SentEvents(bool withSessionEvents = false)
{
    namespace Plugin = Sprout::AnalyticsPlugin;
    auto* manager = dynamic_cast<Plugin::AnalyticsServiceManager*>(Plugin::Analytics::Sender.get());
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded here
    // and the null case returns separately.
    EXPECT_NE(manager, nullptr);
    if (!manager)
        return {};
    auto flushed = manager->Client()->Flush();
    // The flush finishes through main-thread work, so the queue is drained before the file is
    // read; reading earlier could miss events.
    EXPECT_TRUE(DrainMainThreadUntil([&] { return flushed.IsCompleted(); }));
    std::vector<SentEvent> events;
    std::ifstream queue(Engine::DataFolder::Path() + "/analytics-" + Plugin::AnalyticsServiceManager::DefaultInstanceName +
                        ".jsonl");
    for (std::string line; std::getline(queue, line);) {
        const nlohmann::json event = nlohmann::json::parse(line);
        EXPECT_FALSE(event.contains("device_id")) << "child-privacy mode: no device identifier";
        const std::string name = event.at("event_type");
        // Finding the prefix at position 0 means that "session_start" is skipped but
        // "my_session_x" is kept.
        if (!withSessionEvents && name.rfind("session_", 0) == 0)
            continue;
        // The conversion throws if a property is not a JSON string, which fails the test.
        events.push_back({name, event.at("event_properties").get<std::map<std::string, std::string>>()});
    }
    return events;
}

// The names only.
inline std::vector<std::string> SentEventNames()
{
    std::vector<std::string> names;
    for (const SentEvent& event : SentEvents())
        names.push_back(event.name);
    return names;
}

} // namespace Testing
