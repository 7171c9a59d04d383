#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Subscription.h"

namespace Sprout {
class Module;
}

namespace Sprout::Levels::YNLevelSpace {

class GameSubview;
class QuestionData;
class YNLevelData;

// Plays the questions one at a time: judges each answer by the level's mode, shows its popup and
// counts the points, then moves on; after the last question it reports the points.
class GameController : public Sprout::SubviewController {
public:
    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    // Raised with the points gained after the last question.
    std::function<void(int)> OnCompleted;
    // Raised for every answer: true for Yes.
    std::function<void(bool)> OnAnswerSelected;

    void Initialize() override;
    // Starts again from the first question with no points.
    void Setup(std::shared_ptr<YNLevelData> data, std::shared_ptr<Sprout::Module> module);
    void SetButtonsWithText(const std::string& yesText, const std::string& noText);
    void SetButtonsWithIcon();
    void OnYesSelected();
    void OnNoSelected();

private:
    enum class Popup { None, Explanation, Points, Correct, Incorrect };

    QuestionData* Current() const;
    void ShowQuestion();
    void Answer(bool answer);
    Popup Judge(bool answer, const QuestionData& question);
    void ShowPopup(Popup popup, bool answer);
    void ReportAndContinue(bool answer);

    std::shared_ptr<YNLevelData> _data;
    std::weak_ptr<Sprout::Module> _module;
    std::vector<QuestionData>* _questions = nullptr;
    int _currentIndex = 0;
    int _pointsGained = 0;
    Engine::Subscription _yesSubscription;
    Engine::Subscription _noSubscription;
};

} // namespace Sprout::Levels::YNLevelSpace
