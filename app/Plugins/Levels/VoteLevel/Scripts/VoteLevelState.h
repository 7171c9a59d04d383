#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/VoteLevel/Scripts/VoteLevelView.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::VoteLevelSpace {

class GameController;

// The vote screen: the pictures to pick from and the continue button.
class VoteLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    VoteLevelView* _view = nullptr;

    VoteLevelState();
    ~VoteLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<GameController> _gameController;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::VoteLevelSpace
