/*
 * Joins the two halves of the screen, the game and its correction. The game controller asks for a
 * correction after each game; this class sets it up, hides the game and asks for the title, and
 * when the correction is continued it tells the game controller to move on. After the last
 * correction the points come back and pass to the completion callback. Initiliaze must come before
 * Setup.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelState.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/CorrectionController.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/CorrectionSubview.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelData.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/GameSubview.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

// Defined here, where the controller types are complete, as their unique pointers need for
// deletion.
DragAndDropLevelState::DragAndDropLevelState() = default;
DragAndDropLevelState::~DragAndDropLevelState() = default;

void DragAndDropLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    // On refusal the controllers stay null, which is what makes Setup do nothing.
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview || !_view->_correctionSubview, *this, "the drag-and-drop screen has no game"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    _correctionController = std::make_unique<CorrectionController>(_view->_correctionSubview);
    // The subscriptions are declared after the controllers, so they are destroyed before the
    // events they listen to.
    _subscriptions.push_back(_gameController->OnCorrectionRequested.Subscribe([this](const GameData& game) { OnCorrectionRequested(game); }));
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this](int points) { OnGamesCompleted(points); }));
    _subscriptions.push_back(_correctionController->OnContinued.Subscribe([this] { OnCorrectionContinued(); }));
    _gameController->Initialize();
    _correctionController->Initialize();
}

void DragAndDropLevelState::Setup(std::shared_ptr<DragAndDropLevelData> data, std::function<void(const std::string&)> titleAction)
{
    if (!_gameController)
        return;
    _correctionController->Hide();
    _gameController->Setup(std::move(data), std::move(titleAction));
}

void DragAndDropLevelState::OnCorrectionRequested(const GameData& game)
{
    _correctionController->Setup(game);
    if (_view->_gameSubview)
        _view->_gameSubview->Toggle(false);
    if (OnCorrectionTitleRequested)
        OnCorrectionTitleRequested();
}

void DragAndDropLevelState::OnGamesCompleted(int points)
{
    if (OnCompleted)
        OnCompleted(points);
}

void DragAndDropLevelState::OnCorrectionContinued() { _gameController->ManageNextGame(); }

} // namespace Sprout::Levels::DragAndDropLevelSpace
