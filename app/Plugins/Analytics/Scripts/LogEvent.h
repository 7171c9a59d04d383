#pragma once

#include "app/Plugins/Analytics/Scripts/Content/AuthenticationStateEvents.h"
#include "app/Plugins/Analytics/Scripts/Content/DashboardStateEvents.h"
#include "app/Plugins/Analytics/Scripts/Content/ProfileStateEvents.h"
#include "app/Plugins/Analytics/Scripts/Content/Session.h"
#include "app/Plugins/Analytics/Scripts/Content/SettingsStateEvents.h"
#include "app/Plugins/Analytics/Scripts/Content/SignStateEvents.h"
#include "app/Plugins/Analytics/Scripts/Content/SkillsStateEvents.h"
#include "app/Plugins/Analytics/Scripts/Content/StateEvents.h"

namespace Sprout::AnalyticsPlugin {

// Hands out a new logger per call, each carrying the debug flag as it is at that moment.
class LogEvent {
public:
    // Set by the scene's debug component before anything else is created.
    static inline bool IsDebugEnabled = false;

    static Content::AuthenticationStateEvents AuthenticationState() { return Content::AuthenticationStateEvents(IsDebugEnabled); }
    static Content::SignStateEvents SignState() { return Content::SignStateEvents(IsDebugEnabled); }
    static Content::DashboardStateEvents DashboardStateEvents() { return Content::DashboardStateEvents(IsDebugEnabled); }
    static Content::SettingsStateEvents SettingsState() { return Content::SettingsStateEvents(IsDebugEnabled); }
    static Content::SkillsStateEvents SkillsState() { return Content::SkillsStateEvents(IsDebugEnabled); }
    static Content::ProfileStateEvents ProfileState() { return Content::ProfileStateEvents(IsDebugEnabled); }
    static Content::StateEvents State() { return Content::StateEvents(IsDebugEnabled); }
    static Content::Session Session() { return Content::Session(IsDebugEnabled); }
};

} // namespace Sprout::AnalyticsPlugin
