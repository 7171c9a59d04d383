#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::ChallengeLevelSpace {

class ChallengeLevelData;
class ChooseChallengeController;
class GameSubview;

// Runs the challenge grid: continue ends the level with its points, chosen card or not.
class GameController {
public:
    static constexpr int Points = 10;

    GameController(GameSubview* view, ChooseChallengeController* chooser) : View(view), ChooseChallengeController(chooser) {}

    GameSubview* View;
    ChallengeLevelSpace::ChooseChallengeController* ChooseChallengeController;

    Engine::Event<int> OnCompleted;

    // Once per screen: shows the subview and listens to continue.
    void Initialize();
    // At every show: the grid of that level's cards.
    void Setup(std::shared_ptr<ChallengeLevelData> data);

private:
    std::shared_ptr<ChallengeLevelData> _data;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::ChallengeLevelSpace
