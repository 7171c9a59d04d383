/*
 * Declares the sign-in and sign-up events, which take no arguments and so carry no details of the
 * user.
 */
#pragma once

#include "app/Plugins/Analytics/Scripts/Content/EventLogger.h"

namespace Sprout::AnalyticsPlugin::Content {

// The teacher's sign-in and sign-up.
class SignStateEvents : public EventLogger {
public:
    using EventLogger::EventLogger;

    void NavigationBack() const;
    void SignUpSubviewRequested() const;
    void SignInSubviewRequested() const;
    // An attempt is one event and its outcome another, so the caller makes two calls.
    void SignInAttempt() const;
    void SignInValidation() const;
    void SignInFailure() const;
    void SignUpAttempt() const;
    void SignUpValidation() const;
    void SignUpFailure() const;
};

} // namespace Sprout::AnalyticsPlugin::Content
