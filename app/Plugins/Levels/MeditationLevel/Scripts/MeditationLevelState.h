#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/MeditationLevel/Scripts/MeditationLevelView.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::MeditationLevelSpace {

class GameController;

// The meditation screen: every appearance plays the recording from its beginning, and leaving it
// in any way gives the music back as it was.
class MeditationLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    MeditationLevelView* _view = nullptr;

    MeditationLevelState();
    ~MeditationLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    void ViewDidAppear() override;
    void ViewWillDisappear() override;

    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<GameController> _gameController;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::MeditationLevelSpace
