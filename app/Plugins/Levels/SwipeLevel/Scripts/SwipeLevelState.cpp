/*
 * Wires the swipe screen's game and its two reviews to two outgoing callbacks. Initiliaze makes
 * one controller per subview, and ResetState does nothing until it has. Kept cards leave through
 * OnCardsSelected, whether from the game or the review, and continue in either review leaves
 * through OnCompleted. SetReview and SetTrueOrFalseReview fill their subview first and then swap
 * it in for the other two.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelState.h"

#include "app/Plugins/Levels/SwipeLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewController.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/ReviewSubview.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/TrueOrFalseReviewController.h"
#include "app/Plugins/Levels/SwipeLevel/Scripts/TrueOrFalseReviewSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::SwipeLevelSpace {

SwipeLevelState::SwipeLevelState() = default;
SwipeLevelState::~SwipeLevelState() = default;

void SwipeLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview || !_view->_reviewSubview || !_view->_trueOrFalseReviewSubview, *this,
                               "the swipe screen lacks its game or a review"))
        return;
    // Controllers are made only past the guard, so a null _gameController marks a screen that was
    // never wired.
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    _reviewController = std::make_unique<ReviewController>(_view->_reviewSubview);
    _trueOrFalseReviewController = std::make_unique<TrueOrFalseReviewController>(_view->_trueOrFalseReviewSubview);
    // The callback is tested when the event comes, not here, so OnCardsSelected may be set after
    // initialisation.
    auto selected = [this](const Cards& cards) {
        if (OnCardsSelected)
            OnCardsSelected(cards);
    };
    _gameController->OnCompleted = selected;
    _subscriptions.push_back(_view->_reviewSubview->OnCardsAdded.Subscribe(selected));
    // Shared by both reviews, so the level ends with the same 10 points whichever one was shown.
    auto complete = [this] {
        if (OnCompleted)
            OnCompleted(Points);
    };
    _subscriptions.push_back(_view->_reviewSubview->OnContinueSelected.Subscribe(complete));
    _subscriptions.push_back(_view->_trueOrFalseReviewSubview->OnContinueSelected.Subscribe(complete));
    // The handlers are attached before the controllers start, so an event raised while they start
    // is already heard.
    _gameController->Initialize();
    _reviewController->Initialize();
    _trueOrFalseReviewController->Initialize();
}

void SwipeLevelState::ResetState()
{
    // One test covers all three controllers, since Initiliaze makes them together.
    if (!_gameController)
        return;
    _gameController->Reset();
    _reviewController->Reset();
    _trueOrFalseReviewController->Reset();
}

void SwipeLevelState::SetReview(const Cards& selectedCards, const std::string& gamePrefixTitle, bool hasReviewInfo,
                                int authoredCards)
{
    if (!_view || !_view->_reviewSubview)
        return;
    _view->_reviewSubview->SetCards(selectedCards, gamePrefixTitle, hasReviewInfo, authoredCards);
    ShowOnly(_view->_reviewSubview);
}

void SwipeLevelState::SetTrueOrFalseReview(const Cards& trueCards, const Cards& falseCards, const std::string& trueTitle,
                                           const std::string& falseTitle, bool hasReviewInfo)
{
    if (!_view || !_view->_trueOrFalseReviewSubview)
        return;
    _view->_trueOrFalseReviewSubview->SetTitles(trueTitle, falseTitle);
    _view->_trueOrFalseReviewSubview->SetTrueOrFalseCards(trueCards, falseCards, hasReviewInfo);
    ShowOnly(_view->_trueOrFalseReviewSubview);
}

void SwipeLevelState::ShowOnly(Sprout::Subview* subview)
{
    // The casts give the list a single element type, which could not be deduced from three
    // different pointer types.
    for (Sprout::Subview* each : {static_cast<Sprout::Subview*>(_view->_gameSubview), static_cast<Sprout::Subview*>(_view->_reviewSubview),
                                  static_cast<Sprout::Subview*>(_view->_trueOrFalseReviewSubview)})
        if (each)
            each->Toggle(each == subview);
}

} // namespace Sprout::Levels::SwipeLevelSpace
