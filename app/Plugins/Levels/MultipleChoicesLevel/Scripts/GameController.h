#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"
#include "engine/Core/Subscription.h"

namespace Sprout {
class Module;
}

namespace Sprout::Levels::MultipleChoicesLevelSpace {

class ChoiceData;
class ChoiceWrapper;
class GameSubview;
class MultipleChoicesLevelData;
class QuestionData;

// Plays the questions one at a time: the child ticks rows and continues; in correction mode each
// question is judged (feedback popup, correction view, one point per right row ticked), otherwise
// the ticked rows feed the teacher score and the conditional feedback. After the last question it
// reports the points.
class GameController : public Sprout::SubviewController {
public:
    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    // The navigation bar shows this key: the question, or the correction view's title.
    Engine::Event<const std::string&> OnRequestNavigationTitleChanged;
    // Raised with the level's points after the last question.
    Engine::Event<int> OnCompleted;

    void Initialize() override;
    // Starts again from the first question with no points and no feedback.
    void Setup(std::shared_ptr<MultipleChoicesLevelData> data, std::shared_ptr<Sprout::Module> module);
    void OnChoiceSelected(ChoiceWrapper& row);
    void OnContinueSelected();

    // Read by tests and the screen: the rows of the question on show.
    const std::vector<ChoiceWrapper*>& ChoiceWrappers() const { return _choiceWrappers; }
    bool IsCorrectionBeingShown() const { return _isCorrectionBeingShown; }

private:
    QuestionData* Current() const;
    bool CountsAsCorrect(const ChoiceData& choice) const;
    bool PointsWaitForTheEnd() const;
    void ShowQuestion();
    void Judge(const QuestionData& question);
    void ShowCorrection();
    void EvaluateTeacherScore(const QuestionData& question);
    // The teacher score and the feedback of the question on show, then the next question.
    void Conclude();
    void NextQuestion();

    std::shared_ptr<MultipleChoicesLevelData> _data;
    std::weak_ptr<Sprout::Module> _module;
    std::vector<QuestionData>* _questions = nullptr;
    int _currentQuestionIndex = 0;
    std::vector<ChoiceWrapper*> _choiceWrappers;
    bool _isCorrectionBeingShown = false;
    int _totalPointsGained = 0;
    // -1, 0 or 1: how the child's answers compare with what the level hoped for.
    int _feedbackMessage = 0;
    bool _feedbackMessageEvaluated = false;
    Engine::Subscription _continueSubscription;
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
