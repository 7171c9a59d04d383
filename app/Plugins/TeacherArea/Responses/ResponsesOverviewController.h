/*
 * Passes programmes and a classroom on to its View, and does nothing while that is null. View must
 * be set before Initialize, which shows it; SetProgrammes changes what the view lists, not whether
 * it is shown.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/TeacherArea/Responses/ResponsesOverviewSubview.h"
#include "app/Scripts/SubviewController.h"

namespace Sprout::TeacherArea::Responses {

// Drives the programmes overview of the responses screen.
class ResponsesOverviewController : public Sprout::SubviewController {
public:
    ResponsesOverviewSubview* View = nullptr;

    void Initialize() override
    {
        SubviewController::Initialize();
        if (View)
            View->Toggle(true);
    }
    void SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes, const std::shared_ptr<Sprout::Classroom>& classroom)
    {
        if (View)
            View->SetProgrammes(programmes, classroom);
    }
};

} // namespace Sprout::TeacherArea::Responses
