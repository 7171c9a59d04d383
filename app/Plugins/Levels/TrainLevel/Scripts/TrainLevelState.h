#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/TrainLevel/Scripts/TrainLevelView.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::TrainLevelSpace {

class CategoryItem;
class GameController;
class SelectionController;
class TrainLevelData;

// The train screen: first the picking, then the track game, on one screen.
class TrainLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    TrainLevelView* _view = nullptr;

    TrainLevelState();
    ~TrainLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    void ViewDidDisappear() override;

    // Shows the picking of that level afresh.
    void Setup(std::shared_ptr<TrainLevelData> data);
    void SelectionCompleted(const std::vector<CategoryItem*>& itemsSelected);
    // Tells the child that the game cannot be played, with the way back to the home.
    void ShowPicturesMissing();

    // Made at initialisation.
    SelectionController* GetSelectionController() const { return _selectionController.get(); }
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<SelectionController> _selectionController;
    std::unique_ptr<GameController> _gameController;
    std::shared_ptr<TrainLevelData> _data;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::TrainLevelSpace
