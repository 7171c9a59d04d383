/*
 * Passes a module and a classroom on to its View, and does nothing while that is null. View must
 * be set before Initialize, which hides it; SetModule fills the view but leaves showing it to the
 * caller.
 */
#pragma once

#include "app/Plugins/TeacherArea/Responses/ResponseModuleOverviewSubview.h"
#include "app/Scripts/SubviewController.h"

namespace Sprout::TeacherArea::Responses {

// Drives the module overview of the responses screen.
class ResponseModuleOverviewController : public Sprout::SubviewController {
public:
    ResponseModuleOverviewSubview* View = nullptr;

    void Initialize() override
    {
        SubviewController::Initialize();
        if (View)
            View->Toggle(false);
    }
    void SetModule(const ModuleData& moduleData, const Sprout::Classroom& classroom)
    {
        if (View)
            View->SetModule(moduleData, classroom);
    }
};

} // namespace Sprout::TeacherArea::Responses
