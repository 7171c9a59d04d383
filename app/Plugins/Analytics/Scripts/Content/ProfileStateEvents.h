#pragma once

#include <string>

#include "app/Plugins/Analytics/Scripts/Content/EventLogger.h"

namespace Sprout::AnalyticsPlugin::Content {

// The student's profile.
class ProfileStateEvents : public EventLogger {
public:
    using EventLogger::EventLogger;

    void ModifyAvatarSelected() const;
    void ChangeLanguagedSelected() const;
    void SignOutSelected() const;
    void SignOutSuccess() const;
    // language: the language's name, "English" or "French".
    void LanguageChanged(const std::string& language) const;
};

} // namespace Sprout::AnalyticsPlugin::Content
