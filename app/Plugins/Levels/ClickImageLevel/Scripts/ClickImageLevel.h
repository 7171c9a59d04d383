#pragma once

#include <memory>

#include "app/Plugins/Levels/Level.h"

namespace Sprout::Levels::ClickImageLevelSpace {

class ClickImageLevelData;

// The click-on-the-picture level: its screen plays the pictures and gives their points to the
// next level.
class ClickImageLevel : public Sprout::Level {
public:
    std::shared_ptr<ClickImageLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
};

} // namespace Sprout::Levels::ClickImageLevelSpace
