#pragma once

#include "app/Plugins/Analytics/Scripts/Content/EventLogger.h"

namespace Sprout {
class State;
}

namespace Sprout::AnalyticsPlugin::Content {

// The display of a screen, sent for the screens that users come back to; for the others (the
// levels, the avatar designer) only a console line says that nothing was sent.
class StateEvents : public EventLogger {
public:
    using EventLogger::EventLogger;

    void DidAppear(const State& state) const;
};

} // namespace Sprout::AnalyticsPlugin::Content
