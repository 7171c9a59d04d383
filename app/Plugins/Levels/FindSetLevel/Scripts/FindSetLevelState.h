#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/FindSetLevel/Scripts/FindSetLevelView.h"
#include "app/Plugins/Levels/LevelState.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::FindSetLevelSpace {

class FindSetLevelData;
class GameController;

// The find-the-set screen.
class FindSetLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    FindSetLevelView* _view = nullptr;

    FindSetLevelState();
    ~FindSetLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    // Starts that level's first game; the games' own titles are upper-cased as the level's is.
    void Setup(std::shared_ptr<FindSetLevelData> data, bool isUppercase);

    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<GameController> _gameController;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::FindSetLevelSpace
