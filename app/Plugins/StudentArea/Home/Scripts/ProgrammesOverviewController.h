#pragma once

#include "app/Plugins/StudentArea/Home/Scripts/ProgrammesOverviewSubview.h"
#include "app/Scripts/SubviewController.h"

namespace Sprout {

// Keeps the programmes list of the home hidden.
class ProgrammesOverviewController : public Sprout::SubviewController {
public:
    ProgrammesOverviewSubview* View = nullptr;

    void Initialize() override
    {
        SubviewController::Initialize();
        if (View)
            View->Toggle(false);
    }
};

} // namespace Sprout
