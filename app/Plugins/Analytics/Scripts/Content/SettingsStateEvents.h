/*
 * Declares the settings events as const calls on the shared logger, whose inherited constructor
 * takes the debug flag.
 */
#pragma once

#include <string>

#include "app/Plugins/Analytics/Scripts/Content/EventLogger.h"

namespace Sprout::AnalyticsPlugin::Content {

// The teacher's settings.
class SettingsStateEvents : public EventLogger {
public:
    using EventLogger::EventLogger;

    void AboutSelected() const;
    void ChangeLanguageSelected() const;
    void OpinionSelected() const;
    void ShareSelected() const;
    void TermsSelected() const;
    void PrivacySelected() const;
    void SignOutSelected() const;
    // A separate event from SignOutSelected: calling one doesn't send the other.
    void SignOutSuccess() const;
    // language: the language's name, "English" or "French".
    void LanguageChanged(const std::string& language) const;
};

} // namespace Sprout::AnalyticsPlugin::Content
