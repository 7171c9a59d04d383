#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/CardData.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelView.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::SwipeLevelSpace {

class GameController;
class ReviewController;
class TrueOrFalseReviewController;

// The swipe screen: the card game, then one of its reviews, whose continue gives the points.
class SwipeLevelState : public Sprout::LevelState {
public:
    // The points of every finished swipe level, whatever the answers.
    static constexpr int Points = 10;

    // Set by the template:
    SwipeLevelView* _view = nullptr;

    // Raised with the cards kept when the game ends, and with the longer list after the child
    // adds a card in the review.
    std::function<void(const Cards&)> OnCardsSelected;

    SwipeLevelState();
    ~SwipeLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    // The game from its first card, both reviews empty and hidden.
    void ResetState() override;

    // The cards the child adds there are numbered above the level's authoredCards.
    void SetReview(const Cards& selectedCards, const std::string& gamePrefixTitle, bool hasReviewInfo, int authoredCards);
    void SetTrueOrFalseReview(const Cards& trueCards, const Cards& falseCards, const std::string& trueTitle,
                              const std::string& falseTitle, bool hasReviewInfo);
    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    void ShowOnly(Sprout::Subview* subview);

    std::unique_ptr<GameController> _gameController;
    std::unique_ptr<ReviewController> _reviewController;
    std::unique_ptr<TrueOrFalseReviewController> _trueOrFalseReviewController;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::SwipeLevelSpace
