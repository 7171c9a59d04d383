/*
 * Creates the game controller over the screen's subview and passes its points on to the state's
 * OnCompleted.
 */
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelState.h"

#include "app/Plugins/Levels/VoteLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/GameSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::VoteLevelSpace {

VoteLevelState::VoteLevelState() = default;
// Defined here because the header only declares GameController, and unique_ptr needs the full type
// to delete it.
VoteLevelState::~VoteLevelState() = default;

void VoteLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview, *this, "the vote screen has no game"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this](int points) {
        // Looked up when the points come, so the callback may be set after initialisation.
        if (OnCompleted)
            OnCompleted(points);
    }));
    _gameController->Initialize();
}

} // namespace Sprout::Levels::VoteLevelSpace
