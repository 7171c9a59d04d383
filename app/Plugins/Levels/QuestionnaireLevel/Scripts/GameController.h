#pragma once

#include <memory>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

class GameSubview;
class QuestionData;
class QuestionWrapper;
class QuestionnaireLevelData;

// Lays out every question on the page with the options chosen before, lets the child choose one
// option per question, and once each has one, gives the points for answering.
class GameController : public Sprout::SubviewController {
public:
    static constexpr int PointsForAnswering = 5;

    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    // Raised with the points once the child continues past the points popup.
    Engine::Event<int> OnCompleted;

    void Initialize() override;
    // The page anew: each question shows the option of that index chosen (-1 or none: not yet).
    void Setup(std::shared_ptr<QuestionnaireLevelData> data, const std::vector<int>& selectedOptionList);
    void OnContinueSelected();

    // The questions on the page, in order.
    const std::vector<QuestionWrapper*>& QuestionWrappers() const { return _questionWrappers; }
    // Each question's chosen option, in page order (-1 where none is).
    std::vector<int> SelectedOptions() const;

private:
    void CreateQuestion(const QuestionData& question, int selected);
    bool EveryQuestionAnswered() const;
    void UpdateContinueButton();

    std::shared_ptr<QuestionnaireLevelData> _data;
    std::vector<QuestionWrapper*> _questionWrappers;
    int _totalPointsGained = 0;
    Engine::Subscription _continueSubscription;
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
