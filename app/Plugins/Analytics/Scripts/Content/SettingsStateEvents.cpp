/*
 * Maps each settings action to one event, sent through the base class with a fixed console text
 * and a tag of the SettingsState group. The methods change no state and don't depend on one
 * another, so the order of events is the caller's.
 */
#include "app/Plugins/Analytics/Scripts/Content/SettingsStateEvents.h"

#include "app/Scripts/Constants.h"

namespace Sprout::AnalyticsPlugin::Content {

using Tags = Constants::Tags;

void SettingsStateEvents::AboutSelected() const { Send("About selected", Tags::SettingsState::ABOUT); }
// Reports the request only; the language itself travels with LanguageChanged, under the success
// tag.
void SettingsStateEvents::ChangeLanguageSelected() const { Send("Change language selected", Tags::SettingsState::CHANGE_LANGUAGE_SELECTION); }
void SettingsStateEvents::OpinionSelected() const { Send("Opinion selected", Tags::SettingsState::OPINION); }
void SettingsStateEvents::ShareSelected() const { Send("Share selected", Tags::SettingsState::SHARE); }
void SettingsStateEvents::TermsSelected() const { Send("Terms selected", Tags::SettingsState::TERMS); }
void SettingsStateEvents::PrivacySelected() const { Send("Privacy selected", Tags::SettingsState::PRIVACY); }
void SettingsStateEvents::SignOutSelected() const { Send("Sign out selected", Tags::SettingsState::SIGN_OUT_SELECTION); }
// Nothing links this to SignOutSelected, so a sign-out that is asked for but not completed shows
// up as a selection without a success.
void SettingsStateEvents::SignOutSuccess() const { Send("Sign out success", Tags::SettingsState::SIGN_OUT_SUCCESS); }

void SettingsStateEvents::LanguageChanged(const std::string& language) const
{
    Send("Language change to " + language, Tags::SettingsState::CHANGE_LANGUAGE_SUCCESS,
         {{Tags::EventProperty::VALUE, language}});
}

} // namespace Sprout::AnalyticsPlugin::Content
