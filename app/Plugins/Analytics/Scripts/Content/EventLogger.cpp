/*
 * Forwards one usage event to the shared sender, after an optional console line that is written
 * even when no sender is set.
 */
#include "app/Plugins/Analytics/Scripts/Content/EventLogger.h"

#include "app/Plugins/Analytics/Scripts/Analytics.h"
#include "engine/Core/Log.h"

namespace Sprout::AnalyticsPlugin::Content {

void EventLogger::Send(const std::string& debugLine, const std::string& event,
                       const IAnalyticsSender::Properties& properties) const
{
    if (_isDebugEnabled)
        Engine::Log::Info(debugLine);
    if (const auto& sender = Analytics::Sender) {
        // An event without properties goes through the name-only overload, so no empty map is
        // passed on.
        if (properties.empty())
            sender->LogEvent(event);
        else
            sender->LogEvent(event, properties);
    }
}

} // namespace Sprout::AnalyticsPlugin::Content
