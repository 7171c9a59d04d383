/*
 * Reports the steps of signing in and signing up, each as one property-free event through the base
 * logger. Attempt, success and failure are separate calls, and no check is made that an outcome
 * follows an attempt.
 */
#include "app/Plugins/Analytics/Scripts/Content/SignStateEvents.h"

#include "app/Scripts/Constants.h"

namespace Sprout::AnalyticsPlugin::Content {

using Tags = Constants::Tags;

void SignStateEvents::NavigationBack() const { Send("Navigation back selected", Tags::SignState::BACK); }
void SignStateEvents::SignUpSubviewRequested() const { Send("Sign up subview requested", Tags::SignState::SIGN_UP); }
// Sent under the tag for going back from the sign-up view, not under a sign-in tag.
void SignStateEvents::SignInSubviewRequested() const { Send("Sign in subview requested", Tags::SignState::SIGN_UP_VIEW_BACK); }
void SignStateEvents::SignInAttempt() const { Send("Sign in attempt", Tags::SignState::SIGN_IN_ATTEMPT); }
// The console says "validation" while the event carries the success tag; SignUpValidation does the
// same.
void SignStateEvents::SignInValidation() const { Send("Sign in validation", Tags::SignState::SIGN_IN_SUCCESS); }
void SignStateEvents::SignInFailure() const { Send("Sign in failure", Tags::SignState::SIGN_IN_FAILURE); }
void SignStateEvents::SignUpAttempt() const { Send("Sign up attempt", Tags::SignState::SIGN_UP_ATTEMPT); }
void SignStateEvents::SignUpValidation() const { Send("Sign up validation", Tags::SignState::SIGN_UP_SUCCESS); }
void SignStateEvents::SignUpFailure() const { Send("Sign up failure", Tags::SignState::SIGN_UP_FAILURE); }

} // namespace Sprout::AnalyticsPlugin::Content
