#pragma once

#include <memory>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/MultipleChoicesLevelView.h"
#include "engine/Core/Subscription.h"

namespace Sprout {
class Module;
}

namespace Sprout::Levels::MultipleChoicesLevelSpace {

class MultipleChoicesLevelData;

// The multiple-choice screen: one question at a time, its rows and the continue button.
class MultipleChoicesLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    MultipleChoicesLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    void Setup(std::shared_ptr<MultipleChoicesLevelData> data, std::shared_ptr<Sprout::Module> module);
    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<GameController> _gameController;
    Engine::Subscription _titleSubscription;
    Engine::Subscription _completedSubscription;
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
