#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "engine/Assets/AssetReference.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::FindSetLevelSpace {

// One set: its first half shows in the left column, its second in the right, each a text with an
// optional picture.
struct SetData {
    bool _hasPair1Srite = false;
    Engine::AssetReference _pair1Sprite;
    bool _hasPair2Srite = false;
    Engine::AssetReference _pair2Sprite;

    // Run time, at every load: the two halves' texts and pictures (null when none could be had).
    std::string Pair1Text;
    std::string Pair2Text;
    std::shared_ptr<Engine::Sprite> Pair1Sprite;
    std::shared_ptr<Engine::Sprite> Pair2Sprite;

    bool HasPair1Srite() const { return _hasPair1Srite; }
    bool HasPair2Srite() const { return _hasPair2Srite; }
};

// One game: three pairs to find among its first three sets.
struct GameData {
    // Sets 1 to 3 are played; at least three.
    std::vector<SetData> _sets;

    // Run time, at every load: the columns' titles, and the game's title key (empty for none).
    std::string Choices1Title;
    std::string Choices2Title;
    std::string TitleKey;

    std::vector<SetData>& Sets() { return _sets; }
    const std::vector<SetData>& Sets() const { return _sets; }
};

// The find-the-set level: in each game the child pairs the three items of the left column with
// their partners on the right.
class FindSetLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    // Set by the catalogue: the games in play order, at least one.
    std::vector<GameData> _games;

    std::vector<GameData>& Games() { return _games; }
    const std::vector<GameData>& Games() const { return _games; }
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::FindSetLevelSpace
