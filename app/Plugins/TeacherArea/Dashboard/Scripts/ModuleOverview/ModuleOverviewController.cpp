/*
 * Fills the module overview and refreshes its answers when the database listener reports a change.
 * A change counts only while the subview is active and shows that same module object; others are
 * ignored.
 */
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/ModuleOverviewController.h"

#include "app/Events/Scripts/DatabaseListenerEventChannel.h"
#include "app/Plugins/TeacherArea/Dashboard/Scripts/ModuleOverview/ModuleOverviewSubview.h"
#include "engine/Core/SceneObject.h"

namespace Sprout::ModuleOverview {

// View and the channel must be set before this runs, since the subscription is made only here.
void ModuleOverviewController::Initialize()
{
    SubviewController::Initialize();
    if (!View)
        return;
    // Without a channel the answers stay as the last SetModule left them.
    if (DatabaseListenerEventChannel)
        View->Listen(DatabaseListenerEventChannel->OnModuleChanged,
                     [this](const std::shared_ptr<Sprout::Module>& module) { OnModuleChanged(module); });
    View->Toggle(false);
}

void ModuleOverviewController::OnModuleChanged(const std::shared_ptr<Sprout::Module>& module)
{
    // The live listener reads a changed document into the module object the overview shows.
    if (module && View && View->Object().ActiveSelf() && View->Module() == module)
        View->SetAnswers(*module);
}

void ModuleOverviewController::SetModule(const std::shared_ptr<Sprout::Module>& module)
{
    if (View)
        View->SetModule(module);
}

} // namespace Sprout::ModuleOverview
