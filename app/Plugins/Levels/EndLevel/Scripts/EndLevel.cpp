/*
 * Runs the level that closes a module: it shows the End screen, then a popup that leads on. Load
 * fills the tree and the statistics from the module and passes OnCompleted as the screen's
 * completion. OnCompleted only prepares the popup; its continue button unlocks the next module,
 * completes this one and goes to the home screen.
 */
#include "app/Plugins/Levels/EndLevel/Scripts/EndLevel.h"

#include "app/Plugins/Levels/EndLevel/Scripts/EndLevelState.h"
#include "app/Plugins/Levels/ModulesHome.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::EndLevelSpace {

namespace {

std::string Formatted(const std::string& key, const std::string& argument)
{
    return Engine::Text::Format(Sprout::Localization::GetString(key), {Engine::Text::Arg(argument)});
}

} // namespace

void EndLevel::Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation)
{
    std::shared_ptr<Sprout::Module> module = Module();
    if (Engine::Guard::Refuses(!module, "The End level has no module"))
        return;
    ShowState<EndLevelState>(
        stateEventChannel, animation,
        [&](EndLevelState& state) {
            std::shared_ptr<Sprout::Programme> programme = Programme();
            state.SetNavigationTitleKey(programme ? programme->NameKey() : std::string(), true);
            if (state.GetTreeController())
                state.GetTreeController()->Setup(*module);
            if (state.GetStatsController())
                state.GetStatsController()->Setup(module);
        },
        [this, channel = &stateEventChannel](int) { OnCompleted(*channel); });
    if (module->Data && module->Data->ShowPointEndOfLevel && module->Point > 0)
        A::Popup()
            ->WithDropsAnimation(false)
            .WithTitle(Formatted("points_by_answering", std::to_string(module->Point)))
            .WithContinueButton()
            .Request();
}

void EndLevel::OnCompleted(Sprout::StateEventChannel& stateEventChannel)
{
    std::shared_ptr<Sprout::Module> module = Module();
    std::shared_ptr<Sprout::Theme> theme = Theme();
    if (Engine::Guard::Refuses(!module || !theme, "The End level has no module"))
        return;
    // With modules counted from 1, a module's number is also the zero-based index of the one after
    // it: number 2 gives Modules[2], the third. The last of five gives 5, which is not below the
    // size, so there is no next. A negative number is raised to 0 first, as the cast would turn it
    // into a huge index.
    const std::size_t position = static_cast<std::size_t>(std::max(module->FilteredModuleNo, 0));
    std::shared_ptr<Sprout::Module> next = position < theme->Modules.size() ? theme->Modules[position] : nullptr;

    // The module is completed only once the child has read what comes next.
    auto finish = [module, next, channel = &stateEventChannel] {
        // Both modules are held by shared pointer until the button is pressed, but the channel is
        // a bare pointer and has to outlive the popup.
        if (next)
            next->Unlock();
        // Unlocking and completing come before the home screen is looked for, so they take effect
        // even when it cannot be opened.
        module->Complete();
        A::Popup()->Dismiss();
        if (Engine::Guard::Refuses(!channel->HomeType, "No home screen to go back to"))
            return;
        channel->GetState(*channel->HomeType, [channel](Sprout::State* state) {
            auto* home = dynamic_cast<Sprout::ModulesHome*>(state);
            if (Engine::Guard::Refuses(!home, "The home screen could not be made"))
                return;
            // Refreshed after the unlock and the completion, and before the switch, so the home
            // does not appear with its earlier view.
            home->RefreshModulesView();
            channel->SetState(state, Sprout::Animation::Previous);
        });
    };
    auto popup = A::Popup();
    if (next) {
        popup->WithImage(next->Data ? next->Data->Icon() : nullptr, 0, 0)
            .WithDescription(Formatted("next_module_access", next->Name()));
    } else {
        popup->WithImage(theme->Data ? theme->Data->Icon() : nullptr, 0, 0)
            .WithTitle(Formatted("theme_completed_title", theme->Name()))
            .WithDescription(Sprout::Localization::GetString("theme_completed_description"));
    }
    popup->WithContinueButton(finish).Request();
}

} // namespace Sprout::Levels::EndLevelSpace
