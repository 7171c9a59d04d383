/*
 * Passes a chosen module on to the overview subview, which starts hidden; without a subview each
 * call does nothing beyond the base class's work.
 */
#pragma once

#include "app/Plugins/TeacherArea/Skills/ModuleOverviewSubview.h"
#include "app/Scripts/SubviewController.h"

namespace Sprout::TeacherArea::Skills {

// Drives the module overview of the skills screen.
class ModuleOverviewController : public Sprout::SubviewController {
public:
    ModuleOverviewSubview* View = nullptr;

    void Initialize() override
    {
        SubviewController::Initialize();
        // View has to be assigned before Initialize runs, or the subview is not hidden here.
        if (View)
            View->Toggle(false);
    }
    void SetModule(const ModuleData& moduleData)
    {
        if (View)
            View->SetModule(moduleData);
    }
};

} // namespace Sprout::TeacherArea::Skills
