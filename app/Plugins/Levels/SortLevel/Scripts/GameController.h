#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::SortLevelSpace {

class DraggableCard;
class GameSubview;
class SortLevelData;
struct GameData;

// Plays the games in order: lays out each game's cards as authored, marks the cards on their
// right rows after every release, and lets the child validate once all are right; after each
// game's correction the next game, after the last the points (5 a game).
class GameController {
public:
    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    Engine::Event<const GameData&> OnValidated;
    Engine::Event<int> OnCompleted;
    Engine::Event<const std::string&> OnNavigationTitleRequested;

    void Initialize();
    void Setup(std::shared_ptr<SortLevelData> data);
    void OnCardMoved();
    void GameCompleted();
    void OnCorrectionContinued();

    // Read by tests: the cards in their right order, and the game on show.
    std::vector<DraggableCard*> Cards() const;
    int GameIndex() const { return _gameIndex; }

private:
    GameData& Game() const;
    void SetupNextGame();
    void CreateCards();
    void ShuffleCards();

    std::shared_ptr<SortLevelData> _data;
    int _gameIndex = 0;
    std::vector<Engine::Handle<DraggableCard>> _cards;
    std::vector<Engine::Subscription> _cardSubscriptions;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::SortLevelSpace
