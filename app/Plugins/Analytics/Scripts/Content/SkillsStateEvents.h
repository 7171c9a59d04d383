#pragma once

#include "app/Plugins/Analytics/Scripts/Content/EventLogger.h"

namespace Sprout {
class ModuleData;
}

namespace Sprout::AnalyticsPlugin::Content {

// The skills and the guides screens.
class SkillsStateEvents : public EventLogger {
public:
    using EventLogger::EventLogger;

    void ModuleOverviewBackSelected() const;
    // The module's text-key prefix cut at every "_": programme, theme and module parts; the
    // programme's name is looked up by the first part.
    void ModuleSelected(const ModuleData& moduleData) const;
};

} // namespace Sprout::AnalyticsPlugin::Content
