#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelView.h"
#include "app/Plugins/Levels/LevelState.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::CarouselLevelSpace {

class GameController;

// The carousel screen: one picture at a time, the dots saying where the child is, back and continue.
class CarouselLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    CarouselLevelView* _view = nullptr;

    CarouselLevelState();
    ~CarouselLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<GameController> _gameController;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::CarouselLevelSpace
