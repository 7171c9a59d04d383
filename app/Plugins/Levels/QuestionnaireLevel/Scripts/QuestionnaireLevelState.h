#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/GameController.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelView.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

class QuestionnaireLevelData;

// The questionnaire screen: every question on one page, then the continue button.
class QuestionnaireLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    QuestionnaireLevelView* _view = nullptr;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    void Setup(std::shared_ptr<QuestionnaireLevelData> data, const std::vector<int>& selectedOptionList);
    // Made at initialisation.
    GameController* GetGameController() const { return _gameController.get(); }

private:
    std::unique_ptr<GameController> _gameController;
    Engine::Subscription _completedSubscription;
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
