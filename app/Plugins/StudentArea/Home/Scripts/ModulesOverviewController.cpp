/*
 * Decides what a tap on a module leads to: nothing while a level is loading, a notice if the
 * module is locked, a question if it was already completed, or else its current level. Start marks
 * the module as in progress and may show an information popup first; LoadProgression then picks
 * the level at the module's progression and loads it through the state channel. The
 * _isLoadingLevel flag keeps a second tap from loading twice and holds until Reset, which the home
 * calls when it appears and when it disappears.
 */
#include "app/Plugins/StudentArea/Home/Scripts/ModulesOverviewController.h"

#include <stdexcept>
#include <string>

#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModulesOverviewSubview.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Sprout {

void ModulesOverviewController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View, "ModulesOverviewController: no subview"))
        return;
    _moduleSelected = View->OnModuleSelected.Subscribe([this](const std::shared_ptr<Module>& module) { OnModuleSelected(module); });
    // The modules stay hidden until a theme is picked.
    View->Toggle(false);
}

void ModulesOverviewController::Reset()
{
    SubviewController::Reset();
    _isLoadingLevel = false;
}

void ModulesOverviewController::SetModules(const std::vector<std::shared_ptr<Module>>& modules)
{
    if (View)
        View->SetModules(modules);
}

void ModulesOverviewController::OnModuleSelected(const std::shared_ptr<Module>& module)
{
    if (Engine::Guard::Refuses(!module, "ModulesOverviewController: no module"))
        return;
    if (_isLoadingLevel) {
        Engine::Log::Info("A level is loading: the tap on " + module->Data->ID() + " is ignored");
        return;
    }
    if (!module->IsUnlocked) {
        A::Popup()->WithTitle(Localization::GetString("theme_locked")).WithBackButton().Request();
        return;
    }
    // The question comes only for a module completed before, not in progress and away from its
    // first level. One completion and a progression of 4 while idle asks; the same with a
    // progression of 0 starts at once.
    if (module->CompletionCount == 0 || module->IsInProgress || module->Progression == 0)
        Start(module);
    else
        AskRedo(module);
}

void ModulesOverviewController::Start(const std::shared_ptr<Module>& module)
{
    // A progression saved past the last level starts the module again.
    if (module->Progression > static_cast<int>(module->Levels.size()) - 1)
        module->Reset();
    if (!module->IsInProgress)
        module->SetIsInProgress(true);
    Engine::Log::Info("Module: " + module->Data->Prefix() + " ID: " + module->Data->ID() +
                      " Progression: " + std::to_string(module->Progression) + " Levels: " + std::to_string(module->Levels.size()) +
                      " Completions: " + std::to_string(module->CompletionCount));
    // Without a popup the level loads straight away; with one it waits for the button, and the
    // module already counts as in progress.
    if (!module->Data->HasPopupInfo) {
        LoadProgression(module);
        return;
    }
    const std::string& prefix = module->Data->Prefix();
    // The button's action refers to the popup weakly: a strong pointer would make the popup own an
    // action that owns the popup, and neither would be freed.
    auto popup = A::Popup();
    popup->WithWidth(InfoPopupWidth)
        .WithTitle(Localization::GetString(prefix + "_title"))
        .WithSeparator(30)
        .WithTitle(Localization::GetString(prefix + "_popup_description"))
        .WithSeparator(30)
        .WithButton(Localization::GetString("continue"), [this, module, weak = std::weak_ptr<PopupRequestor>(popup)] {
            LoadProgression(module);
            if (auto shown = weak.lock())
                shown->Dismiss();
        })
        .Request();
}

void ModulesOverviewController::LoadProgression(const std::shared_ptr<Module>& module)
{
    if (Engine::Guard::Refuses(!StateEventChannel, "ModulesOverviewController: no state channel"))
        return;
    // Tested again because the popup's button gets here without passing through OnModuleSelected.
    if (_isLoadingLevel)
        return;
    if (module->Levels.empty() || module->Progression < 0) {
        Engine::Log::Error("Module " + module->Data->ID() + " has no level at progression " + std::to_string(module->Progression));
        return;
    }
    // Relies on Start for the upper end: with 3 levels the last index is 2, so a progression of 3
    // is reset there before it gets here.
    Level& level = *module->Levels[static_cast<std::size_t>(module->Progression)];
    if (!level.ShowsAScreen()) {
        // Nothing will take the home off the display: it goes on taking taps.
        Engine::Log::Warning("Module " + module->Data->ID() + ": its level at progression " + std::to_string(module->Progression) +
                             " shows no screen");
        level.Load(*StateEventChannel, Animation::Classic);
        return;
    }
    // Set before the call: if the screen changed within Load, the home's disappearance would clear
    // the flag, and setting it afterwards would leave it stuck.
    _isLoadingLevel = true;
    try {
        level.Load(*StateEventChannel, Animation::Classic);
    } catch (const std::exception& error) { // the state machine has no template for the screen
        Engine::Log::Error("Module " + module->Data->ID() + ": its level at progression " + std::to_string(module->Progression) +
                           " has no screen: " + error.what());
        // The home stays on display after a failed load, so the flag is cleared by hand; otherwise
        // further taps would be ignored.
        _isLoadingLevel = false;
    }
}

void ModulesOverviewController::AskRedo(const std::shared_ptr<Module>& module)
{
    auto popup = A::Popup();
    popup->WithTitle(Engine::Text::Format(Localization::GetString("redo_module_title"), {module->Name()}))
        .WithDescription(Localization::GetString("redo_module_description1"))
        .WithSeparator(5)
        .WithImage(module->Data->Icon(), 0, 0)
        .WithSeparator(5)
        .WithDescription(Localization::GetString("redo_module_description2"))
        .WithSeparator(15)
        .WithButton(Localization::GetStringToUpper("yes"), [this, module, weak = std::weak_ptr<PopupRequestor>(popup)] {
            // The reset has to come before the module is selected again. Were it still idle at a
            // progression other than 0, the same question would come back.
            module->Reset();
            if (auto shown = weak.lock())
                shown->Dismiss();
            // Takes the whole path again rather than calling Start, so the loading and lock checks
            // apply here too.
            OnModuleSelected(module);
        })
        .WithBackButton()
        .Request();
}

} // namespace Sprout
