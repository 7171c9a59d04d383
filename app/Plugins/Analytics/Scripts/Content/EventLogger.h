#pragma once

#include <string>

#include "app/Plugins/Analytics/Scripts/IAnalyticsSender.h"

namespace Sprout::AnalyticsPlugin::Content {

// What every logger does: with debugging on, one console line; then the event through
// Analytics.Sender (nothing when there is no sender). Nothing is returned or awaited.
class EventLogger {
public:
    explicit EventLogger(bool isDebugEnabled) : _isDebugEnabled(isDebugEnabled) {}

protected:
    void Send(const std::string& debugLine, const std::string& event,
              const IAnalyticsSender::Properties& properties = {}) const;

    bool _isDebugEnabled;
};

} // namespace Sprout::AnalyticsPlugin::Content
