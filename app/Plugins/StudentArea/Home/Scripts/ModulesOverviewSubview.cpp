/*
 * Turns a list of modules into entries under the content object and passes each tap on as an event
 * that carries the module. SetModules builds the entries and keeps each one paired with its
 * module; RefreshModules walks those pairs to redo the looks from the modules' current state,
 * without building anything again.
 */
#include "app/Plugins/StudentArea/Home/Scripts/ModulesOverviewSubview.h"

#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/StudentArea/Home/Scripts/ModuleWrapper.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"

namespace Sprout {

void ModulesOverviewSubview::ClearModules() { GetScene().DestroyChildren(_modulesContent); }

void ModulesOverviewSubview::SetModules(const std::vector<std::shared_ptr<Module>>& modules)
{
    ClearModules();
    // The pairs hold plain pointers to the entries just destroyed, so they go before the guard
    // below can return.
    _modulesList.clear();
    if (Engine::Guard::Refuses(!_modulesContent || !_moduleWrapperTemplate, *this, "no content or entry template"))
        return;
    for (const std::shared_ptr<Module>& module : modules) {
        auto* entry = GetScene().InstantiateWith<StudentArea::ModuleWrapper>(_moduleWrapperTemplate, _modulesContent);
        if (!entry)
            continue;
        // The handler holds its module weakly: it does not prolong the module's life, and a tap
        // after the module is gone raises nothing.
        std::weak_ptr<Module> selected = module;
        entry->Listen(entry->OnModuleSelected, [this, selected] {
            if (auto chosen = selected.lock())
                OnModuleSelected.Raise(chosen);
        });
        entry->SetIcon(module->Data->Icon());
        entry->SetTitle(module->Name());
        ApplyLook(*module, *entry);
        _modulesList.emplace_back(module, entry);
    }
}

void ModulesOverviewSubview::RefreshModules()
{
    Engine::Log::Info("RefreshModules");
    for (const auto& [module, entry] : _modulesList)
        ApplyLook(*module, *entry);
}

void ModulesOverviewSubview::ApplyLook(const Module& module, StudentArea::ModuleWrapper& entry)
{
    // A module completed twice and started again shows no redo mark; completed twice and idle, it
    // does.
    entry.ToggleRedoIcon(module.CompletionCount > 0 && !module.IsInProgress);
    entry.ToggleLockStyle(!module.IsUnlocked);
}

} // namespace Sprout
