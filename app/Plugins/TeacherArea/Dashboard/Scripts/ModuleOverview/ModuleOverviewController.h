#pragma once

#include <memory>

#include "app/Scripts/SubviewController.h"

namespace Sprout {
class Module;
}

namespace Sprout::ModuleOverview {

class ModuleOverviewSubview;

// The module overview's logic: hidden until the dashboard shows a module.
class ModuleOverviewController : public Sprout::SubviewController {
public:
    // Set by the dashboard:
    ModuleOverviewSubview* View = nullptr;

    void Initialize() override;
    void SetModule(const std::shared_ptr<Sprout::Module>& module);
};

} // namespace Sprout::ModuleOverview
