/*
 * Runs the two phases of the train screen and passes the result of one to the other. The pictures
 * picked arrive through the selection controller's event, which swaps the subviews and starts the
 * game with them; the game's points then go out through OnCompleted. Initiliaze has to succeed
 * before Setup, which otherwise does nothing.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelState.h"

#include <string>

#include "app/Plugins/Levels/TrainLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/SelectionController.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/SelectionSubview.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::TrainLevelSpace {

// Defined here because the header only declares the two controllers, and a unique_ptr needs the
// complete type to delete them.
TrainLevelState::TrainLevelState() = default;
TrainLevelState::~TrainLevelState() = default;

void TrainLevelState::Initiliaze()
{
    // A second run would replace the controllers and subscribe once more.
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_selectionSubview || !_view->_gameSubview, *this, "the train screen has no subviews"))
        return;
    _selectionController = std::make_unique<SelectionController>(_view->_selectionSubview);
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    // Listening starts before the controllers are initialised, so nothing they raise while doing
    // so is missed.
    _subscriptions.push_back(
        _selectionController->OnCompleted.Subscribe([this](const std::vector<CategoryItem*>& items) { SelectionCompleted(items); }));
    _subscriptions.push_back(_gameController->OnNavigationTitleRequested.Subscribe(
        [this](const std::string& key, int amount) { SetNavigationTitleKey(key, false, {std::to_string(amount)}); }));
    _subscriptions.push_back(_gameController->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    }));
    _selectionController->Initialize();
    _gameController->Initialize();
}

void TrainLevelState::Setup(std::shared_ptr<TrainLevelData> data)
{
    if (!_selectionController || !_gameController)
        return;
    // The game of an earlier visit goes, also when the screen stays on show for the next level.
    _gameController->DestroyTrainGame();
    _view->_gameSubview->Toggle(false);
    _view->_selectionSubview->Toggle(true);
    _data = std::move(data);
    if (_data)
        _selectionController->Setup(*_data);
}

void TrainLevelState::SelectionCompleted(const std::vector<CategoryItem*>& itemsSelected)
{
    // Uses the view unchecked: the subscription that leads here is made only after the view and
    // both subviews were found.
    _view->_selectionSubview->Toggle(false);
    _view->_gameSubview->Toggle(true);
    _gameController->Setup(_data, itemsSelected);
}

void TrainLevelState::ShowPicturesMissing()
{
    A::Popup()
        ->WithDescription(Sprout::Localization::GetString("train_pictures_missing"))
        .WithBackButton([this] {
            A::Popup()->Dismiss();
            if (OnClosed)
                OnClosed();
        })
        .Request();
}

void TrainLevelState::ViewDidDisappear()
{
    LevelState::ViewDidDisappear();
    // The controller is null when initialisation was refused or has not run.
    if (_gameController)
        _gameController->DestroyTrainGame();
}

} // namespace Sprout::Levels::TrainLevelSpace
