#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Plugins/Levels/LevelState.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelView.h"

namespace Sprout::Levels::QuizLevelSpace {

// The quiz screen: pages of at most two questions; every field of a page must be filled to go on.
class QuizLevelState : public Sprout::LevelState {
public:
    // Set by the template:
    QuizLevelView* _view = nullptr;

    // Raised with every answer, in question order, when the last page is done.
    std::function<void(const std::vector<std::string>&)> OnQuestionsAnswered;

    Sprout::View* View() const override { return _view; }
    void Initiliaze() override;

    // Pairs of title and placeholder; starts again from the first page with no answers.
    void SetInitialQuestions(const std::vector<std::pair<std::string, std::string>>& questions);
    void SetImage(std::shared_ptr<Engine::Sprite> picture);

private:
    void ShowNextPage();
    void OnContinue();

    std::vector<std::string> _answers;
    std::deque<std::pair<std::string, std::string>> _remainingQuestions;
};

} // namespace Sprout::Levels::QuizLevelSpace
