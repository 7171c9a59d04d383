#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/CollectibleData.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeStyle.h"

namespace Sprout::Levels::MazeLevelSpace {

// A maze generated for the screen, its collectibles hidden on the path, in the order the child
// finds them, and the exit that opens once all of them are found.
class MazeLevelData : public Sprout::LevelData {
public:
    std::shared_ptr<Sprout::Levels::MazeLevelSpace::MazeStyle> MazeStyle;
    std::vector<CollectibleData> Collectibles;
    // Each collectible's popup has a question mark that opens its definition.
    bool _havePopupsDefinitions = false;

    bool HavePopupsDefinitions() const { return _havePopupsDefinitions; }

    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::MazeLevelSpace
