/*
 * Connects the parts of the challenge screen and reports its completion to whoever shows it.
 * Initiliaze finds the chooser, creates the game controller and forwards its points; Setup then
 * hands over the data of the level to show. Initiliaze has to come first, since without a game
 * controller Setup changes only the title.
 */
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelState.h"

#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelData.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChooseChallengeController.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/ChallengeLevel/Scripts/GameSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::ChallengeLevelSpace {

ChallengeLevelState::ChallengeLevelState() = default;
// Defined here, where GameController is a complete type, as the unique_ptr needs in order to
// delete it.
ChallengeLevelState::~ChallengeLevelState() = default;

void ChallengeLevelState::Initiliaze()
{
    // A second run would replace the game controller that is already connected.
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    SetNavigationTitleKey("tools_title", true);
    // The chooser is built with the grid, below the view.
    if (!_chooseChallengeController && _view)
        _chooseChallengeController = _view->Object().GetComponentInChildren<ChooseChallengeController>(true);
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview || !_chooseChallengeController, *this, "the challenge screen has no grid"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview, _chooseChallengeController);
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    }));
    _gameController->Initialize();
}

void ChallengeLevelState::Setup(std::shared_ptr<ChallengeLevelData> data)
{
    if (!data)
        return;
    // Has to read the data before the move below leaves this pointer null.
    SetNavigationTitleKey(*data, true);
    if (_gameController)
        _gameController->Setup(std::move(data));
}

} // namespace Sprout::Levels::ChallengeLevelSpace
