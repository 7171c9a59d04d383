#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelView.h"
#include "app/Plugins/Levels/LevelState.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::ActivityLevelSpace {

class ActivityLevelData;
class CorrectionController;
class GameController;

// The activity screen: the activities one by one, then the correction list, whose continue
// ends the level with its points.
class ActivityLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    ActivityLevelView* _view = nullptr;

    ActivityLevelState();
    ~ActivityLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    // Starts afresh on the first activity.
    void Setup(std::shared_ptr<ActivityLevelData> data);

    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }
    CorrectionController* GetCorrectionController() const { return _correctionController.get(); }

private:
    void ShowCorrection();
    void OnCorrectionContinued();

    std::unique_ptr<GameController> _gameController;
    std::unique_ptr<CorrectionController> _correctionController;
    std::shared_ptr<ActivityLevelData> _data;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::ActivityLevelSpace
