#pragma once

#include <memory>

#include "app/Scripts/SubviewController.h"

namespace Sprout {
class DatabaseListenerEventChannel;
class Module;
}

namespace Sprout::ModuleOverview {

class ModuleOverviewSubview;

// The module overview's logic: hidden until the dashboard shows a module; the answers on show
// follow the student's module document as it changes.
class ModuleOverviewController : public Sprout::SubviewController {
public:
    // Set by the dashboard:
    ModuleOverviewSubview* View = nullptr;
    Sprout::DatabaseListenerEventChannel* DatabaseListenerEventChannel = nullptr;

    void Initialize() override;
    void SetModule(const std::shared_ptr<Sprout::Module>& module);

private:
    void OnModuleChanged(const std::shared_ptr<Sprout::Module>& module);
};

} // namespace Sprout::ModuleOverview
