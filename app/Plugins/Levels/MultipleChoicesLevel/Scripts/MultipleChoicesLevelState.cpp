/*
 * Connects the screen to its game controller: titles go to the navigation bar and points to the
 * level's completion callback. Initiliaze must run before Setup, which does nothing without a
 * controller.
 */
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelState.h"

#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelData.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

void MultipleChoicesLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview, *this, "the multiple-choice screen has no game"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    // Both subscriptions are kept as members and made before the controller is initialised, so
    // nothing it raises from then on is missed.
    _titleSubscription = _gameController->OnRequestNavigationTitleChanged.Subscribe([this](const std::string& key) { SetNavigationTitleKey(key); });
    _completedSubscription = _gameController->OnCompleted.Subscribe([this](int points) {
        // Tested when the points arrive, so the callback may be set after initialisation.
        if (OnCompleted)
            OnCompleted(points);
    });
    _gameController->Initialize();
}

void MultipleChoicesLevelState::Setup(std::shared_ptr<MultipleChoicesLevelData> data, std::shared_ptr<Sprout::Module> module)
{
    if (_gameController)
        _gameController->Setup(std::move(data), std::move(module));
}

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
