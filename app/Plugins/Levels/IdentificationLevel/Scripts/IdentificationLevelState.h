#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/IdentificationLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelView.h"
#include "app/Plugins/Levels/LevelState.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::IdentificationLevelSpace {

class IdentificationLevelData;

// The identification screen: the cards of one game at a time and the continue button.
class IdentificationLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    IdentificationLevelView* _view = nullptr;

    // Set by the level at every load: the navigation bar's titles.
    std::function<void()> OnTitleRequested;
    std::function<void()> OnExplanationTitleRequested;
    std::function<void(const std::string&)> OnGameTitleRequested;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    void Setup(std::shared_ptr<IdentificationLevelData> data);
    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<GameController> _gameController;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace Sprout::Levels::IdentificationLevelSpace
