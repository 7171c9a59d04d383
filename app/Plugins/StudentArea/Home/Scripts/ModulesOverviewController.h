#pragma once

#include <memory>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Subscription.h"

namespace Sprout {

class Module;
class ModulesOverviewSubview;
class StateEventChannel;

// The modules mode of the home and the rules by which a tapped module starts, resumes, asks to
// be redone or is refused.
class ModulesOverviewController : public Sprout::SubviewController {
public:
    static constexpr float InfoPopupWidth = 1000;

    ModulesOverviewSubview* View = nullptr;
    // Handed to the level that starts.
    Sprout::StateEventChannel* StateEventChannel = nullptr;

    // Listens to the entries and hides the subview.
    void Initialize() override;
    // Taps start a module again: the home is back on show.
    void Reset() override;
    void SetModules(const std::vector<std::shared_ptr<Module>>& modules);
    // The start rules.
    void OnModuleSelected(const std::shared_ptr<Module>& module);

private:
    void Start(const std::shared_ptr<Module>& module);
    void LoadProgression(const std::shared_ptr<Module>& module);
    void AskRedo(const std::shared_ptr<Module>& module);

    Engine::Subscription _moduleSelected;
    // A level is on its way (its pictures may still be loading): further taps would start it twice.
    bool _isLoadingLevel = false;
};

} // namespace Sprout
