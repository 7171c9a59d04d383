#pragma once

#include <functional>
#include <vector>

#include "app/Plugins/Levels/SwipeLevel/Scripts/CardData.h"
#include "app/Scripts/SubviewController.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::SwipeLevelSpace {

class GameSubview;
class SwipeLevelData;

// Plays the cards one at a time: a yes keeps the card, a no passes it; in true-or-false mode each
// answer is judged first, and a right one waters the planet. Previous goes back one card and takes
// its answer back. After the last card it reports the cards kept.
class GameController : public Sprout::SubviewController {
public:
    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    // Raised after the last card with the cards answered yes, in play order.
    std::function<void(const Cards&)> OnCompleted;

    // Wires the subview's answers and shows it.
    void Initialize() override;
    // Back to the first card, the subview shown, the planet at its first stage.
    void Reset() override;
    void Setup(const SwipeLevelData& data);

    int CurrentCardIndex() const { return _currentCardIndex; }

private:
    void LoadCard();
    void OnYes();
    void OnNo();
    void Answer(bool yes);
    void NextCard();
    void OnPrevious();
    void OnInfo() const;
    // Logs the answer and shows whether it was right, watering the planet when it was.
    void ShowTrueOrFalsePopup(bool answer);

    Cards _cards;
    int _currentCardIndex = 0;
    Cards _selectedCards;
    bool _isTrueOrFalse = false;
    // Per card: its answer watered the planet.
    std::vector<bool> _watered;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::SwipeLevelSpace
