#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameData.h"
#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

// Games of questions shown one at a time in a drop box: the child drags the right answer card
// onto the box. Each game is worth 5 points; nothing is kept in the module document.
class DragAndDropLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    std::vector<GameData> _games;

    std::vector<GameData>& Games() { return _games; }
    const std::vector<GameData>& Games() const { return _games; }
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
