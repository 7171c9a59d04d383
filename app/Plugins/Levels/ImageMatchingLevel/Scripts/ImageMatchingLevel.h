#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::ImageMatchingLevelSpace {

class ImageMatchingLevelData;

// Picture puzzles: the screen prepares the first question before it slides in, and gives five
// drops per question once the last picture is whole again. Nothing is saved.
class ImageMatchingLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<ImageMatchingLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
};

} // namespace Sprout::Levels::ImageMatchingLevelSpace
