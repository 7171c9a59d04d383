/*
 * Switches the sort screen between a game and its correction. The events of both controllers meet
 * here: a validated game opens the correction, a continued correction returns to the game, and the
 * points of a completed level are passed on to OnCompleted. Initiliaze has to run before Setup,
 * which does nothing while there is no game controller.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelState.h"

#include "app/Plugins/Levels/SortLevel/Scripts/CorrectionController.h"
#include "app/Plugins/Levels/SortLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameData.h"
#include "app/Plugins/Levels/SortLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelData.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::SortLevelSpace {

// Defined here, where the controllers' types are complete: the unique_ptr members could not delete
// types that the header only declares.
SortLevelState::SortLevelState() = default;
SortLevelState::~SortLevelState() = default;

void SortLevelState::Initiliaze()
{
    // A second pass would replace the controllers and add a second set of subscriptions.
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview || !_view->_correctionSubview, *this, "the sort screen has no game"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    _correctionController = std::make_unique<CorrectionController>(_view->_correctionSubview);
    _subscriptions.push_back(_gameController->OnNavigationTitleRequested.Subscribe([this](const std::string& key) { SetNavigationTitleKey(key, false); }));
    _subscriptions.push_back(_gameController->OnValidated.Subscribe([this](const GameData& gameData) { OpenCorrection(gameData); }));
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    }));
    _subscriptions.push_back(_correctionController->OnContinued.Subscribe([this] { CloseCorrection(); }));
    // Initialised after the subscriptions are in place, so that nothing the controllers raise
    // while starting is missed.
    _gameController->Initialize();
    _correctionController->Initialize();
}

void SortLevelState::Setup(std::shared_ptr<SortLevelData> data)
{
    if (!_gameController)
        return;
    ShowGame(true);
    _gameController->Setup(std::move(data));
}

void SortLevelState::ShowGame(bool game)
{
    _view->_gameSubview->Toggle(game);
    _view->_correctionSubview->Toggle(!game);
}

void SortLevelState::OpenCorrection(const GameData& gameData)
{
    // The correction is filled while it is still hidden; the title and the subviews change
    // afterwards.
    _correctionController->Setup(gameData);
    SetNavigationTitleKey(gameData.CorrectionNavigationTitleKey, false);
    ShowGame(false);
}

void SortLevelState::CloseCorrection()
{
    // The game is on show again before its controller moves on, so what it does next happens on a
    // visible subview.
    ShowGame(true);
    _gameController->OnCorrectionContinued();
}

} // namespace Sprout::Levels::SortLevelSpace
