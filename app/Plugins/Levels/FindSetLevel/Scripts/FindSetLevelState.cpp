/*
 * Joins the screen to its pairing game: initialisation makes the controller and passes its
 * completion on as the level's points, and only after that can Setup start a game.
 */
#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelState.h"

#include "app/Plugins/Levels/FindSetLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/FindSetLevel/Scripts/GameSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::FindSetLevelSpace {

FindSetLevelState::FindSetLevelState() = default;
// Defined here, where GameController is a complete type, because the unique_ptr to it could not be
// destroyed from the header.
FindSetLevelState::~FindSetLevelState() = default;

void FindSetLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview, *this, "the find-the-set screen has no game"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this] {
        if (OnCompleted)
            OnCompleted(GameController::Points);
    }));
    _gameController->Initialize();
}

void FindSetLevelState::Setup(std::shared_ptr<FindSetLevelData> data, bool isUppercase)
{
    // Without a controller, as when the view had no game subview, this does nothing.
    if (_gameController)
        _gameController->Setup(std::move(data), [this, isUppercase](const std::string& key) { SetNavigationTitleKey(key, isUppercase); });
}

} // namespace Sprout::Levels::FindSetLevelSpace
