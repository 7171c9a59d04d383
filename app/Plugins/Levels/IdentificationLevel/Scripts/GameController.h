#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout {
class PopupRequestor;
}

namespace Sprout::Levels::IdentificationLevelSpace {

class CardAssetData;
class CardWrapper;
class GameSubview;
class IdentificationAssetData;
class IdentificationLevelData;

// Plays the games one after the other. In a game the child opens each card and picks one of its
// choices; once every card has one, continue gives the game's drops and shows the correction:
// each card marked, and its popup showing the right and wrong choices with the explanation.
// Continue then goes on to the next game; after the last it reports the points.
class GameController : public Sprout::SubviewController {
public:
    static constexpr int PointsPerGame = 5;
    // A card's popup widens for an explanation longer than this many characters.
    static constexpr std::size_t LongExplanation = 200;

    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    // Raised with the points after the last game's correction.
    Engine::Event<int> OnCompleted;
    // The navigation bar's title: the level's, a game's own ("game2"), or the correction's.
    Engine::Event<> OnTitleRequested;
    Engine::Event<const std::string&> OnGameTitleRequested;
    Engine::Event<> OnExplanationTitleRequested;

    void Initialize() override;
    // Starts again from the first game.
    void Setup(std::shared_ptr<IdentificationLevelData> data);
    void OnCardSelected(std::size_t card);
    void OnContinueSelected();

    // Read by tests: where the level is.
    std::size_t GameIndex() const { return _gameIndex; }
    bool IsExplanation() const { return _isExplanation; }

private:
    IdentificationAssetData* CurrentGame() const;
    void SetupNextGame();
    void AddGameContent(PopupRequestor& popup, std::size_t card);
    void AddExplanationContent(PopupRequestor& popup, std::size_t card);
    void OnChoiceSelected(std::size_t card, std::size_t choice);
    bool EveryCardAnswered() const;
    void StartCorrection();

    std::shared_ptr<IdentificationLevelData> _data;
    std::size_t _gameIndex = 0;
    bool _isExplanation = false;
    // Per card of the game: it opens its explanation instead of its choices.
    std::vector<bool> _showCardExplanation;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::IdentificationLevelSpace
