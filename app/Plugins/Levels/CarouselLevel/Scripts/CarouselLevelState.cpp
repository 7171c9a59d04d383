/*
 * Starts the carousel screen and passes the points of its game on to the level.
 */
#include "app/Plugins/Levels/CarouselLevel/Scripts/CarouselLevelState.h"

#include "app/Plugins/Levels/CarouselLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/CarouselLevel/Scripts/GameSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::CarouselLevelSpace {

// Constructor and destructor are defined here because the header merely declares GameController,
// and unique_ptr needs the full type to delete it.
CarouselLevelState::CarouselLevelState() = default;
CarouselLevelState::~CarouselLevelState() = default;

void CarouselLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview, *this, "the carousel screen has no game"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    // Subscribed before the controller starts; the base state's callback may be unset, hence the
    // test.
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    }));
    _gameController->Initialize();
}

} // namespace Sprout::Levels::CarouselLevelSpace
