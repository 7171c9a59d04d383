/*
 * Joins the crossword screen to its game logic: Initiliaze makes a controller on the view's
 * subview and passes its title and completion events on, and Setup then hands it the level data.
 * Setup must come second, as it does nothing without a controller.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelState.h"

#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::CrosswordLevelSpace {

// Defined here, where GameController is a complete type: the unique_ptr member cannot be destroyed
// with the header's forward declaration alone.
CrosswordLevelState::CrosswordLevelState() = default;
CrosswordLevelState::~CrosswordLevelState() = default;

void CrosswordLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview, *this, "the crossword screen has no game"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    _subscriptions.push_back(_gameController->OnNavigationTitleRequested.Subscribe([this](const std::string& key) { SetNavigationTitleKey(key, false); }));
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    }));
    _gameController->Initialize();
}

void CrosswordLevelState::Setup(std::shared_ptr<CrosswordLevelData> data)
{
    if (_gameController)
        _gameController->Setup(std::move(data));
}

} // namespace Sprout::Levels::CrosswordLevelSpace
