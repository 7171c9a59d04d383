#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "engine/Assets/AssetReference.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::VoteLevelSpace {

// Pictures in a grid, of which the child picks exactly the authored number; nothing is judged.
class VoteLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    // How many pictures the child picks: from 1 to the number of pictures (the reader keeps it so).
    int _maximumVote = 1;
    // The pictures of content packages, in display order; at least one.
    std::vector<Engine::AssetReference> _spritesReferences;

    // Run time, at every load: the pictures by position (null for one that could not be had).
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;
    // Run time: per picture, whether it was picked when the child last continued.
    std::vector<bool> SelectedImageFlags;

    int MaximumVote() const { return _maximumVote; }
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::VoteLevelSpace
