/*
 * Runs the screen in two stages, the game and then the correction list, with one subview shown at
 * a time. Initiliaze makes a controller for each and subscribes to their events; Setup then starts
 * the game. The game's completion leads to ShowCorrection, and the list's continue button to
 * OnCorrectionContinued, which reports the points. Setup has no effect until the controllers have
 * been made.
 */
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelState.h"

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelData.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionController.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/GameSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::ActivityLevelSpace {

// Defined here, where the controllers are complete types, because their unique pointers need that
// to delete them.
ActivityLevelState::ActivityLevelState() = default;
ActivityLevelState::~ActivityLevelState() = default;

void ActivityLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview || !_view->_correctionSubview, *this,
                               "the activity screen has no game or correction"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    _correctionController = std::make_unique<CorrectionController>(_view->_correctionSubview);
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this] { ShowCorrection(); }));
    _subscriptions.push_back(_correctionController->OnContinued.Subscribe([this] { OnCorrectionContinued(); }));
    _gameController->Initialize();
    _correctionController->Initialize();
}

void ActivityLevelState::Setup(std::shared_ptr<ActivityLevelData> data)
{
    // A null game controller means that initialisation has not run or was refused for want of a
    // subview.
    if (!_gameController || Engine::Guard::Refuses(!data, *this, "no activities to show"))
        return;
    _data = std::move(data);
    _view->_gameSubview->Toggle(true);
    _view->_correctionSubview->Toggle(false);
    _gameController->Setup(_data);
    _view->_gameSubview->MeasureLater();
}

void ActivityLevelState::ShowCorrection()
{
    if (!_data)
        return;
    // Built while the list is still hidden, so that it appears with its rows.
    _correctionController->Build(*_data);
    SetNavigationTitleKey(_data->CorrectionNavigationTitleKey);
    _view->_gameSubview->Toggle(false);
    _view->_correctionSubview->Toggle(true);
}

void ActivityLevelState::OnCorrectionContinued()
{
    // The subviews return to the arrangement Setup gives them before the listener hears of the
    // points.
    _view->_gameSubview->Toggle(true);
    _view->_correctionSubview->Toggle(false);
    if (OnCompleted)
        OnCompleted(ActivityLevelData::Points);
}

} // namespace Sprout::Levels::ActivityLevelSpace
