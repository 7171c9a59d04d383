#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/SortLevel/Scripts/SortLevelView.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::SortLevelSpace {

class CorrectionController;
class GameController;
class SortLevelData;
struct GameData;

// The sort screen: the game, and after each game its correction, never both at once.
class SortLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    SortLevelView* _view = nullptr;

    SortLevelState();
    ~SortLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    // A visit starts at the first game with its correction hidden, whatever the last visit left.
    void Setup(std::shared_ptr<SortLevelData> data);

    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    void OpenCorrection(const GameData& gameData);
    void CloseCorrection();
    void ShowGame(bool game);

    std::unique_ptr<GameController> _gameController;
    std::unique_ptr<CorrectionController> _correctionController;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::SortLevelSpace
