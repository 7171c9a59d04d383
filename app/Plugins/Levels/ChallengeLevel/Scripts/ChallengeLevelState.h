/*
 * Declares the state that owns the challenge screen's game controller and gives it the data of the
 * level shown.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelView.h"
#include "app/Plugins/Levels/LevelState.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::ChallengeLevelSpace {

class ChallengeLevelData;
class ChooseChallengeController;
class GameController;

// The challenge screen: the grid of challenge cards and continue.
class ChallengeLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    ChallengeLevelView* _view = nullptr;
    // When this is still null, Initiliaze looks for the chooser below the view's object.
    ChooseChallengeController* _chooseChallengeController = nullptr;

    ChallengeLevelState();
    ~ChallengeLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    void Setup(std::shared_ptr<ChallengeLevelData> data);

private:
    std::unique_ptr<GameController> _gameController;
    // Declared after the controller, so it is destroyed first and the handler that captures this
    // state goes before the event's owner.
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::ChallengeLevelSpace
