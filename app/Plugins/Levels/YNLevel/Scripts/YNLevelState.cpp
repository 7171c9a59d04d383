/*
 * Connects the level to the game controller, passing calls down and events up. Initiliaze has to
 * run before the other calls, since it makes the controller they forward to; without one they do
 * nothing.
 */
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelState.h"

#include "app/Plugins/Levels/YNLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelData.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::YNLevelSpace {

void YNLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    // Leaves the controller unmade, so later calls are ignored instead of reaching a missing view.
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview, *this, "the yes/no screen has no game"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    // The state's own handler is looked up when an answer comes, so it may be set or replaced
    // after initialisation.
    _gameController->OnAnswerSelected = [this](bool answer) {
        if (OnAnswerSelected)
            OnAnswerSelected(answer);
    };
    _gameController->OnCompleted = [this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    };
    _gameController->Initialize();
}

void YNLevelState::Setup(std::shared_ptr<YNLevelData> data, std::shared_ptr<Sprout::Module> module)
{
    if (_gameController)
        _gameController->Setup(std::move(data), std::move(module));
}

void YNLevelState::SetButtonsWithText(const std::string& yesText, const std::string& noText)
{
    if (_gameController)
        _gameController->SetButtonsWithText(yesText, noText);
}

void YNLevelState::SetButtonsWithIcon()
{
    if (_gameController)
        _gameController->SetButtonsWithIcon();
}

} // namespace Sprout::Levels::YNLevelSpace
