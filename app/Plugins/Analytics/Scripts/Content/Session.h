#pragma once

#include <chrono>

#include "app/Plugins/Analytics/Scripts/Content/EventLogger.h"

namespace Sprout::AnalyticsPlugin::Content {

// The start of the application, with the day of the week.
class Session : public EventLogger {
public:
    using EventLogger::EventLogger;

    // Today, by the device's local date.
    void Record() const;
    void RecordOn(std::chrono::system_clock::time_point when) const;
};

} // namespace Sprout::AnalyticsPlugin::Content
