/*
 * Joins the game controller to the level: initialisation makes the controller and passes its
 * events on to the handlers, then Setup gives it the data to play.
 */
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelState.h"

#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelData.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::IdentificationLevelSpace {

void IdentificationLevelState::Initiliaze()
{
    // A second call would make another controller and subscribe again.
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview, *this, "the identification screen has no game"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    // The handler is looked up when the event is raised, so the level can replace it at each load;
    // calling an empty std::function would throw.
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    }));
    _subscriptions.push_back(_gameController->OnTitleRequested.Subscribe([this] {
        if (OnTitleRequested)
            OnTitleRequested();
    }));
    _subscriptions.push_back(_gameController->OnExplanationTitleRequested.Subscribe([this] {
        if (OnExplanationTitleRequested)
            OnExplanationTitleRequested();
    }));
    _subscriptions.push_back(_gameController->OnGameTitleRequested.Subscribe([this](const std::string& id) {
        if (OnGameTitleRequested)
            OnGameTitleRequested(id);
    }));
    // Comes after the subscriptions, so an event raised during initialisation is passed on.
    _gameController->Initialize();
}

void IdentificationLevelState::Setup(std::shared_ptr<IdentificationLevelData> data)
{
    // Without a game subview no controller was made, and the data is dropped.
    if (_gameController)
        _gameController->Setup(std::move(data));
}

} // namespace Sprout::Levels::IdentificationLevelSpace
