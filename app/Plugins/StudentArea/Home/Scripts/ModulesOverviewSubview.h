#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Sprout {

class Module;

namespace StudentArea {
class ModuleWrapper;
}

// The modules mode of the home: the entries of one theme's modules.
class ModulesOverviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _modulesContent = nullptr;
    Engine::Template _moduleWrapperTemplate;

    Engine::Event<std::shared_ptr<Module>> OnModuleSelected;

    // Replaces the entries with one per module, in order.
    void SetModules(const std::vector<std::shared_ptr<Module>>& modules);
    // Applies the locked look and the redo mark of every entry on show again.
    void RefreshModules();
    // Destroys every entry, the last first.
    void ClearModules();
    const std::vector<std::pair<std::shared_ptr<Module>, StudentArea::ModuleWrapper*>>& ModulesList() const
    {
        return _modulesList;
    }

private:
    static void ApplyLook(const Module& module, StudentArea::ModuleWrapper& entry);

    std::vector<std::pair<std::shared_ptr<Module>, StudentArea::ModuleWrapper*>> _modulesList;
};

} // namespace Sprout
