#pragma once

#include <memory>

#include "app/Scripts/SubviewController.h"

namespace Sprout {
class Module;
}

namespace Sprout::Levels::EndLevelSpace {

class StatsSubview;

// Fills the statistics page of a module and counts its points up.
class StatsController : public Sprout::SubviewController {
public:
    static constexpr float AnimationDuration = 3;

    explicit StatsController(StatsSubview* view) : View(view) {}

    StatsSubview* View;

    void Setup(const std::shared_ptr<Sprout::Module>& module);
    // The theme's progress bar fills to this module and the student's points count up from 0.
    void AnimateProgression();

private:
    std::weak_ptr<Sprout::Module> _module;
};

} // namespace Sprout::Levels::EndLevelSpace
