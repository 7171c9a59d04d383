/*
 * Ties the GameController to the life of the screen. Initiliaze creates it and passes its outcomes
 * on as points, appearing starts the recording, and disappearing returns the music.
 */
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelState.h"

#include "app/Events/Scripts/EventChannels.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/GameSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::MeditationLevelSpace {

// Defined here, where GameController is a complete type, as the unique_ptr to it needs for its
// deletion.
MeditationLevelState::MeditationLevelState() = default;
MeditationLevelState::~MeditationLevelState() = default;

void MeditationLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview || !_eventChannels, *this, "the meditation screen has no player"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview, &_eventChannels->AudioCueEventChannel);
    // Subscribed before the controller is wired to the buttons, so no outcome is missed. The
    // subscriptions are declared after the controller and are therefore destroyed before it.
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this] {
        if (OnCompleted)
            OnCompleted(GameController::Points);
    }));
    _subscriptions.push_back(_gameController->OnSkipped.Subscribe([this] {
        if (OnCompleted)
            OnCompleted(0);
    }));
    _gameController->Initialize();
}

void MeditationLevelState::ViewDidAppear()
{
    LevelState::ViewDidAppear();
    if (_gameController)
        _gameController->PlayAudio();
}

void MeditationLevelState::ViewWillDisappear()
{
    LevelState::ViewWillDisappear();
    // After an end or a skip the music has already been returned, and this call then restores
    // nothing.
    if (_gameController)
        _gameController->GiveBackMusic();
}

} // namespace Sprout::Levels::MeditationLevelSpace
