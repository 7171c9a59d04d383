/*
 * Connects the maze screen to the GameController that runs the maze. Initiliaze makes the
 * controller, Setup gives it the style, collectibles and avatar, and each appearance asks it for a
 * maze. Setup must follow Initiliaze: without a controller it sets only the background and drops
 * the rest.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelState.h"

#include "app/Plugins/Levels/MazeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeStyle.h"
#include "app/Scripts/ActionMaker.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Handle.h"

namespace Sprout::Levels::MazeLevelSpace {

void MazeLevelState::Initiliaze()
{
    // A second run would replace the controller and lose what Setup had given it.
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview, *this, "the maze screen has no board"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    // OnCompleted is read when the maze ends, so it can be set after this subscription.
    _completed = _gameController->OnCompleted.Subscribe([this] {
        if (OnCompleted)
            OnCompleted(Points);
    });
    _gameController->Initialize();
}

void MazeLevelState::ViewWillAppear()
{
    LevelState::ViewWillAppear();
    if (_view && _view->_gameSubview)
        _view->_gameSubview->SetAlpha(0);
}

void MazeLevelState::ViewDidAppear()
{
    State::ViewDidAppear();
    // Built once the screen is laid out, for the board's size then.
    ActionMaker::ActionsForEndOfFrame.push_back([self = Engine::Handle<MazeLevelState>(this)] {
        // The screen may be gone by the end of the frame. A controller exists only if the view and
        // its board did at initialisation, so they are not tested again.
        if (!self || !self->_gameController)
            return;
        self->_gameController->CreateMaze();
        self->_view->_gameSubview->SetAlpha(1);
    });
}

void MazeLevelState::Setup(std::shared_ptr<MazeStyle> mazeStyle, std::vector<CollectibleData> collectibles,
                           std::shared_ptr<Sprout::Avatar::AvatarChoices> avatarChoices)
{
    // The style is read here before it is moved into the controller below.
    if (_view)
        _view->SetBackground(mazeStyle ? mazeStyle->Background : nullptr);
    if (_gameController)
        _gameController->Setup(std::move(mazeStyle), std::move(collectibles), std::move(avatarChoices));
}

} // namespace Sprout::Levels::MazeLevelSpace
