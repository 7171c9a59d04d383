#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameData.h"
#include "app/Plugins/Levels/LevelData.h"

namespace Sprout::Levels::CrosswordLevelSpace {

// Crosswords played one after the other, 5 points each.
class CrosswordLevelData : public Sprout::LevelData {
public:
    // In play order; at least one.
    std::vector<GameData> _games;

    std::vector<GameData>& Games() { return _games; }
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::CrosswordLevelSpace
