#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelView.h"
#include "app/Plugins/Levels/LevelState.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

class CorrectionController;
class DragAndDropLevelData;
class GameController;
struct GameData;

// The drag-and-drop screen: the game, and after each game its correction, never both at once.
class DragAndDropLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    DragAndDropLevelView* _view = nullptr;

    // Raised when a game's correction opens; the level sets the title.
    std::function<void()> OnCorrectionTitleRequested;

    DragAndDropLevelState();
    ~DragAndDropLevelState() override;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;
    // A visit starts at the first game with its correction hidden, whatever the last visit left.
    void Setup(std::shared_ptr<DragAndDropLevelData> data, std::function<void(const std::string&)> titleAction);

    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }
    CorrectionController* GetCorrectionController() const { return _correctionController.get(); }

private:
    void OnCorrectionRequested(const GameData& game);
    void OnGamesCompleted(int points);
    void OnCorrectionContinued();

    std::unique_ptr<GameController> _gameController;
    std::unique_ptr<CorrectionController> _correctionController;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
