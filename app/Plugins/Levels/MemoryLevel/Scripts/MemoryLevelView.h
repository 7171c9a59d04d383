#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/View.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"
#include "engine/Tween/Tweens.h"

namespace Engine {
class GridLayoutGroup;
class SceneObject;
} // namespace Engine

namespace Sprout {
class EventChannels;
}

namespace Sprout::Levels::MemoryLevelSpace {

class FlippableCard;
class MemoryLevelData;

// The memory screen, which holds the whole game: the grid of cards of the game on show, the
// turning up, the delayed check of a full selection, the next game and the end.
class MemoryLevelView : public Sprout::View {
public:
    // Seconds between the last card of a selection turning up and the check.
    static constexpr float CheckDelay = 2;
    // The cards' size before the grid shrinks them to fit the screen.
    static constexpr float CardSize = 420;

    // Set by the template:
    Engine::SceneObject* _cardsContainer = nullptr;
    Engine::GridLayoutGroup* _cardGridLayout = nullptr;
    Engine::Template _flipCardTemplate;

    static Engine::Template Template(Sprout::EventChannels* channels);

    // The level's data, set before StartQuestion.
    std::shared_ptr<MemoryLevelData> _data;

    // Raised with the level's points once the end popup is passed.
    Engine::Event<int> OnCompleted;
    // Raised with the title key of each game as it starts.
    Engine::Event<const std::string&> OnTitleRequested;

    // Starts the level's first game afresh.
    void StartQuestion();
    // Lays out game gameIndex, or gives the points after the last.
    void CreateGame(int gameIndex);
    void CreateGameCard();
    void CheckCardOpening(FlippableCard& card);
    void CheckCardCorrection();
    void VanishCardsAndContinue(const std::vector<FlippableCard*>& cards);

    int CurrentGameIndex() const { return _currentGameIndex; }
    bool IsCheckingProcess() const { return _isCheckingProcess; }
    const std::vector<FlippableCard*>& SelectedCards() const { return _selectedCardList; }
    // The cards of the game on show, in grid order.
    std::vector<FlippableCard*> Cards() const;

private:
    int FaceCount() const;
    int Points() const;

    int _currentGameIndex = 0;
    std::vector<FlippableCard*> _selectedCardList;
    int _cardPairCount = 0;
    bool _isCheckingProcess = false;
    int _uncoveredCardCount = 0;
    // Each game counts its own pictures; what arrives for an earlier one is dropped.
    int _gameLoads = 0;
    int _cardsMade = 0;
};

} // namespace Sprout::Levels::MemoryLevelSpace
