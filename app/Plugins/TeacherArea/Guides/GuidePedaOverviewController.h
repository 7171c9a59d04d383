#pragma once

#include <memory>
#include <vector>

#include "app/Scripts/SubviewController.h"

namespace Sprout {
class Programme;
}

namespace Sprout::TeacherArea::Skills {

class GuidePedaOverviewSubview;

// Shows the guides and hands them the programmes to list.
class GuidePedaOverviewController : public Sprout::SubviewController {
public:
    GuidePedaOverviewSubview* View = nullptr;

    void Initialize() override;
    void SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes);
};

} // namespace Sprout::TeacherArea::Skills
