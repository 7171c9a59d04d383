#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelWithNavigationTitle.h"

namespace Sprout::Levels::SortLevelSpace {

class SortLevelData;

// Builds the texts of every game and card from the level's keys and shows the sort screen at its
// first game.
class SortLevel : public Sprout::LevelWithNavigationTitle {
public:
    std::shared_ptr<SortLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;

private:
    void PrepareTexts();
};

} // namespace Sprout::Levels::SortLevelSpace
