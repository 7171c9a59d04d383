#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/YNLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelView.h"

namespace Sprout {
class Module;
}

namespace Sprout::Levels::YNLevelSpace {

class YNLevelData;

// The yes/no screen: one question at a time and its two answer buttons.
class YNLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    YNLevelView* _view = nullptr;

    // Raised for every answer: true for Yes.
    std::function<void(bool)> OnAnswerSelected;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    void Setup(std::shared_ptr<YNLevelData> data, std::shared_ptr<Sprout::Module> module);
    void SetButtonsWithText(const std::string& yesText, const std::string& noText);
    void SetButtonsWithIcon();
    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<GameController> _gameController;
};

} // namespace Sprout::Levels::YNLevelSpace
