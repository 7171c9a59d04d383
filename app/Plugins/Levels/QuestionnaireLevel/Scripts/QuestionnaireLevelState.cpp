/*
 * Puts a game controller behind the questionnaire page and passes its completion on to whoever set
 * OnCompleted. Initiliaze has to run before Setup, which does nothing while there is no
 * controller.
 */
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelState.h"

#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionnaireLevelData.h"
#include "engine/Core/Guard.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

void QuestionnaireLevelState::Initiliaze()
{
    // A second run would replace the controller already in use.
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (Engine::Guard::Refuses(!_view || !_view->_gameSubview, *this, "the questionnaire screen has no page"))
        return;
    _gameController = std::make_unique<GameController>(_view->_gameSubview);
    // OnCompleted is looked up when the event is raised, so it may be assigned after this
    // subscription.
    _completedSubscription = _gameController->OnCompleted.Subscribe([this](int points) {
        if (OnCompleted)
            OnCompleted(points);
    });
    _gameController->Initialize();
}

void QuestionnaireLevelState::Setup(std::shared_ptr<QuestionnaireLevelData> data, const std::vector<int>& selectedOptionList)
{
    if (_gameController)
        _gameController->Setup(std::move(data), selectedOptionList);
}

} // namespace Sprout::Levels::QuestionnaireLevelSpace
