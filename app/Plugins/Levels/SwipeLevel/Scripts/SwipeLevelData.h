#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/CardData.h"
#include "engine/Assets/AssetReference.h"

namespace Sprout::Levels::SwipeLevelSpace {

// Cards shown one at a time, each swiped right (yes) or left (no), then reviewed: the cards the
// child kept (with cards of their own), or true and false cards side by side.
class SwipeLevelData : public Sprout::LevelData {
public:
    // One authored card; its texts are under the level's prefix + "_card" + its number from 1.
    class CardInfo {
    public:
        // Used when the level does not take its pictures from the shuffled pool.
        Engine::AssetReference _spriteReference;
        // Judged against in true-or-false mode.
        bool _isTrue = false;
    };

    // The game card has an info button that opens the card's info text.
    bool _hasInfo = false;
    // The review cells of authored cards have an info button that opens their review info.
    bool _hasReviewInfo = false;
    // Every answer is judged; the review shows all cards by truth; nothing is stored.
    bool _isTrueOrFalse = false;
    // Outside true-or-false mode: the kept cards and the others are reviewed side by side.
    bool _showTrueOrFalse = false;
    // The cards take their pictures from a shuffled copy of _spritesReferences.
    bool _useRandomSprites = false;
    // The game shows the planet that correct answers water instead of the swipe hand.
    bool _hasWaterPlanet = false;
    std::vector<CardInfo> _cards;
    std::vector<Engine::AssetReference> _spritesReferences;

    // Run time: the cards built by the last load, in play order.
    Cards CardsDefault;

    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::SwipeLevelSpace
