#pragma once

#include <memory>

#include "app/Plugins/Levels/Level.h"

namespace Sprout::Levels::MemoryLevelSpace {

class MemoryLevelData;

// The memory level: its screen plays the games and gives their points to the next level.
class MemoryLevel : public Sprout::Level {
public:
    std::shared_ptr<MemoryLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
};

} // namespace Sprout::Levels::MemoryLevelSpace
