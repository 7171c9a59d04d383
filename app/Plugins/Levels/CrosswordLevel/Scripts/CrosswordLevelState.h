#pragma once

#include <memory>

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelView.h"
#include "app/Plugins/Levels/LevelState.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::CrosswordLevelSpace {

class CrosswordLevelData;
class GameController;

// The crossword screen: the grid, its hints and the letters on offer.
class CrosswordLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    CrosswordLevelView* _view = nullptr;

    CrosswordLevelState();
    ~CrosswordLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    // From the first crossword.
    void Setup(std::shared_ptr<CrosswordLevelData> data);

    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<GameController> _gameController;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::CrosswordLevelSpace
