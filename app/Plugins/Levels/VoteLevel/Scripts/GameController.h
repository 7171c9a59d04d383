#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::VoteLevelSpace {

class Card;
class GameSubview;
class VoteLevelData;

// The picking: a tap picks a card or puts it back, no more cards than the level's votes are
// picked, and continue waits for exactly that many. Continue then keeps the picks in the level's
// data and gives the points in a popup.
class GameController {
public:
    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    // Raised with the points when the child leaves the points popup.
    Engine::Event<int> OnCompleted;

    void Initialize();
    // Starts afresh: a card per picture, none picked.
    void Setup(std::shared_ptr<VoteLevelData> data);
    void OnCardSelected(Card& card);
    void Completed();

    // Read by tests: the cards in picture order and how many are picked.
    const std::vector<Card*>& Cards() const { return _cards; }
    int CardsSelected() const { return _cardsSelected; }

private:
    void CreateCards();

    std::shared_ptr<VoteLevelData> _data;
    std::vector<Card*> _cards;
    int _cardsSelected = 0;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<Engine::Subscription> _cardSubscriptions;
};

} // namespace Sprout::Levels::VoteLevelSpace
