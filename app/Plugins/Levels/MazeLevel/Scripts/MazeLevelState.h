#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/CollectibleData.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelView.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Avatar {
class AvatarChoices;
}

namespace Sprout::Levels::MazeLevelSpace {

class MazeStyle;

// The maze screen. Every appearance builds a new maze for the board's size at the end of the
// frame it appears in; until then the board is hidden, the last maze with it.
class MazeLevelState : public Sprout::LevelState {
public:
    // The points of a maze left by its exit.
    static constexpr int Points = 10;

    // Set by the template:
    MazeLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    void ViewWillAppear() override;
    void ViewDidAppear() override;

    void Setup(std::shared_ptr<MazeStyle> mazeStyle, std::vector<CollectibleData> collectibles,
               std::shared_ptr<Sprout::Avatar::AvatarChoices> avatarChoices);
    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<GameController> _gameController;
    Engine::Subscription _completed;
};

} // namespace Sprout::Levels::MazeLevelSpace
