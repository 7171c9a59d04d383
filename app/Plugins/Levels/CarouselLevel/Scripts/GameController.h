#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::CarouselLevelSpace {

class CarouselLevelData;
class GameSubview;

// Browses the slideshow: continue goes to the next picture, back to the one before; continue on
// the last picture gives the points in a popup.
class GameController {
public:
    static constexpr int Points = 5;

    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    // Raised with the points when the child leaves the points popup.
    Engine::Event<int> OnCompleted;

    void Initialize();
    // Starts afresh on the first picture.
    void Setup(std::shared_ptr<CarouselLevelData> data);
    void OnContinue();
    void OnBack();

    // Read by tests: the picture on show.
    std::size_t CurrentCard() const { return _currentCard; }

private:
    std::shared_ptr<CarouselLevelData> _data;
    std::size_t _currentCard = 0;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::CarouselLevelSpace
