/*
 * Turns each profile action into one Send call of the base logger, pairing a console text with a
 * tag constant; the language change also carries a property.
 */
#include "app/Plugins/Analytics/Scripts/Content/ProfileStateEvents.h"

#include "app/Scripts/Constants.h"

namespace Sprout::AnalyticsPlugin::Content {

using Tags = Constants::Tags;

void ProfileStateEvents::ModifyAvatarSelected() const { Send("Modify avatar selected", Tags::ProfileState::MODIFY_AVATAR); }
void ProfileStateEvents::ChangeLanguagedSelected() const { Send("Change language selected", Tags::ProfileState::CHANGE_LANGUAGE_SELECTION); }
void ProfileStateEvents::SignOutSelected() const { Send("Sign out selected", Tags::ProfileState::SIGN_OUT_SELECTION); }
void ProfileStateEvents::SignOutSuccess() const { Send("Sign out success", Tags::ProfileState::SIGN_OUT_SUCCESS); }

void ProfileStateEvents::LanguageChanged(const std::string& language) const
{
    // The language goes into both outputs: "French" gives the console line "Language change to
    // French" and a VALUE property of "French".
    Send("Language change to " + language, Tags::ProfileState::CHANGE_LANGUAGE_SUCCESS,
         {{Tags::EventProperty::VALUE, language}});
}

} // namespace Sprout::AnalyticsPlugin::Content
