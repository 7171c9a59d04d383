/*
 * Passes the programmes to show on to the overview subview, which starts visible; without a
 * subview each call does nothing beyond the base class's work.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/TeacherArea/Skills/SkillsOverviewSubview.h"
#include "app/Scripts/SubviewController.h"

namespace Sprout::TeacherArea::Skills {

// Drives the programmes overview of the skills screen.
class SkillsOverviewController : public Sprout::SubviewController {
public:
    SkillsOverviewSubview* View = nullptr;

    void Initialize() override
    {
        SubviewController::Initialize();
        // Shown first, where the module overview's controller hides its own subview, so that the
        // two do not start on top of each other.
        if (View)
            View->Toggle(true);
    }
    void SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes)
    {
        if (View)
            View->SetProgrammes(programmes);
    }
};

} // namespace Sprout::TeacherArea::Skills
