#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/Level.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/CardData.h"
#include "engine/Core/Handle.h"

namespace Cloud {
class Value;
}

namespace Sprout::Levels::SwipeLevelSpace {

class SwipeLevelData;
class SwipeLevelState;

// Cards swiped yes or no, then reviewed. Outside true-or-false mode the cards kept (and those the
// child adds) are stored in the module document, and a later visit opens on the review.
class SwipeLevel : public Sprout::Level {
public:
    std::shared_ptr<SwipeLevelData> Data;
    // The authored cards kept, then the cards the child added; empty until the first game ends or
    // the module document is read.
    Cards CardsSelected;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;
    // The game is played again: the kept cards go, here and in the module document.
    void Reset() override;
    void UpdateCloudData(const Sprout::DatabaseConverter& converter) override;
    std::shared_ptr<Sprout::LevelData> GetLevelData() const override;

    // The module document's field of the kept cards: "level" + the level's number + "_cards".
    std::string CardsField() const;
    // What that field holds: the authored cards kept by position, then the added cards with their names.
    Cloud::Value StoredCards() const;

private:
    // Builds the cards in authored order and asks for their pictures; the screen shows once every
    // picture has answered.
    void SetData();
    void SetState();
    void ShowGame(SwipeLevelState& state);
    void ShowReview();
    void OnCardsSelected(const Cards& cards);
    void ShowPoints(int points);

    Sprout::StateEventChannel* _stateEventChannel = nullptr;
    Sprout::Animation _animation = Sprout::Animation::Classic;
    Engine::Handle<SwipeLevelState> _swipeLevelState;
    int _cardsToLoad = 0;
    int _spritesLoaded = 0;
    // Pictures asked for by an earlier load answer into nothing.
    int _loadNumber = 0;
};

} // namespace Sprout::Levels::SwipeLevelSpace
