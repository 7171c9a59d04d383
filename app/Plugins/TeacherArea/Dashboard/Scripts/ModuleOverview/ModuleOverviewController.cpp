#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/ModuleOverviewController.h"

#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/ModuleOverviewSubview.h"

namespace Sprout::ModuleOverview {

void ModuleOverviewController::Initialize()
{
    SubviewController::Initialize();
    if (View)
        View->Toggle(false);
}

void ModuleOverviewController::SetModule(const std::shared_ptr<Sprout::Module>& module)
{
    if (View)
        View->SetModule(module);
}

} // namespace Sprout::ModuleOverview
