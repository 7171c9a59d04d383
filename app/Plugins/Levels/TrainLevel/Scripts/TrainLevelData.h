#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/CategoryData.h"
#include "engine/Core/Template.h"

namespace Sprout::Levels::TrainLevelSpace {

class TrainTrack;

// The train level: the child picks pictures in each category, then routes them along a track to
// the station of their category.
class TrainLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    // Set by the catalogue:
    // The track the pictures travel on; it has a station per category.
    std::shared_ptr<const TrainTrack> _game;
    // How many pictures the child picks in every category (no more than its smallest category holds).
    int _itemSelectionCount = 0;
    // Category i is number i + 1 in text keys and goes to station i of the track.
    std::vector<CategoryData> _categoryList;

    // Run time, at every load: the text shown before the track game starts.
    std::string Instructions;

    // A builder of a new instance of the track.
    Engine::Template Game() const;
    int ItemSelectionCount() const { return _itemSelectionCount; }
    std::vector<CategoryData>& CategoryList() { return _categoryList; }
    const std::vector<CategoryData>& CategoryList() const { return _categoryList; }

    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::TrainLevelSpace
