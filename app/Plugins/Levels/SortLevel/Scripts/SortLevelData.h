#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameData.h"

namespace Sprout::Levels::SortLevelSpace {

// Columns of cards that the child puts in the right order, one game after the other; each game is
// worth 5 points, and nothing is kept in the module document.
class SortLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    static constexpr int PointsPerGame = 5;

    std::vector<GameData> _games;

    // Run time, at every load: the points popup's text, with one placeholder for the points.
    std::string GainPointsText;

    std::vector<GameData>& Games() { return _games; }
    const std::vector<GameData>& Games() const { return _games; }
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::SortLevelSpace
