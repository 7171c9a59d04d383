/*
 * Stands between the guides screen and its subview: Initialize runs the base set-up and then shows
 * the subview, SetProgrammes passes the list on, and without a View neither touches one.
 */
#include "app/Plugins/TeacherArea/Guides/GuidePedaOverviewController.h"

#include "app/Plugins/TeacherArea/Guides/GuidePedaOverviewSubview.h"

namespace Sprout::TeacherArea::Skills {

void GuidePedaOverviewController::Initialize()
{
    SubviewController::Initialize();
    if (View)
        View->Toggle(true);
}

void GuidePedaOverviewController::SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes)
{
    if (View)
        View->SetProgrammes(programmes);
}

} // namespace Sprout::TeacherArea::Skills
