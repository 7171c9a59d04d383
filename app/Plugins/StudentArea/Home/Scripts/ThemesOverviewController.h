#pragma once

#include <memory>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"

namespace Sprout {

class Programme;
class Theme;
class ThemesOverviewSubview;

// Fills the themes mode of the home from the student's programmes.
class ThemesOverviewController : public Sprout::SubviewController {
public:
    ThemesOverviewSubview* View = nullptr;

    Engine::Event<std::shared_ptr<Theme>> OnThemeSelected;

    // Shows the subview.
    void Initialize() override;
    // Rebuilds the sections and tiles: the enabled programmes, each with the themes that keep a
    // module for the classroom's cycle.
    void SetThemes(const std::vector<std::shared_ptr<Programme>>& programmes);
};

} // namespace Sprout
