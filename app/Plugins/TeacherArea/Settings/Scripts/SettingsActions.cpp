/*
 * Carries out steps shared by settings screens: choosing a language, asking for a yes, and leaving
 * after a sign-out. The methods are static and keep no state, so whatever a popup's button needs
 * later travels inside its callback. ChooseLanguage and LeaveForRoleChoice close the popup
 * themselves.
 */
#include "app/Plugins/TeacherArea/Settings/Scripts/SettingsActions.h"

#include <utility>

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/AuthenticationState.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "engine/Platform/Device.h"

namespace Sprout::TeacherArea::Settings {

void SettingsActions::ChooseLanguage(std::function<void(int language)> chosen)
{
    // Makes one press handler per language. Each handler holds its own copy of chosen, since it
    // runs after this method has returned.
    auto choose = [chosen = std::move(chosen)](int language) {
        return [chosen, language] {
            if (chosen)
                chosen(language);
            Localization::SetCurrentLanguage(language);
            A::Popup()->Dismiss();
        };
    };
    A::Popup()
        ->WithTitle(Localization::GetString("change_language_popup_title"))
        .WithSeparator(15)
        // The names of the languages read the same in every language.
        .WithButton("ENGLISH", choose(Engine::SystemLanguage::English))
        .WithButton("FRANÇAIS", choose(Engine::SystemLanguage::French))
        .WithSeparator(30)
        .WithBackButton()
        .Request();
}

// Only one of the two branches runs, so yes is moved once.
void SettingsActions::Confirm(const std::string& title, std::function<void()> yes, bool destroys)
{
    const auto popup = A::Popup();
    popup->WithTitle(title);
    const std::string caption = Localization::GetStringToUpper("yes");
    if (destroys)
        popup->WithDestructiveButton(caption, std::move(yes));
    else
        popup->WithButton(caption, std::move(yes));
    popup->WithBackButton().Request();
}

void SettingsActions::LeaveForRoleChoice(StateEventChannel& states)
{
    // The state changes before the pool is cleared, so the screen being left is already hidden by
    // then.
    states.SetState<AuthenticationState>(Animation::None);
    states.ClearPool();
    A::Popup()->Dismiss();
}

} // namespace Sprout::TeacherArea::Settings
