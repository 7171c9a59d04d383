/*
 * Leads through the quiz page by page. Questions wait in a queue, ShowNextPage moves some of them
 * to the view, and each accepted press of continue appends that page's texts to _answers. Once the
 * queue is empty, the collected answers are handed over and the level is reported complete.
 */
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelState.h"

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"

namespace Sprout::Levels::QuizLevelSpace {

void QuizLevelState::Initiliaze()
{
    if (IsInitialized)
        return;
    LevelState::Initiliaze();
    if (_view)
        Listen(_view->OnContinueSelected, [this] { OnContinue(); });
}

void QuizLevelState::SetInitialQuestions(const std::vector<std::pair<std::string, std::string>>& questions)
{
    // Answers of an earlier run would otherwise end up in front of the new ones.
    _answers.clear();
    _remainingQuestions.assign(questions.begin(), questions.end());
    ShowNextPage();
}

void QuizLevelState::SetImage(std::shared_ptr<Engine::Sprite> picture)
{
    if (_view)
        _view->SetImage(std::move(picture));
}

void QuizLevelState::ShowNextPage()
{
    std::vector<std::pair<std::string, std::string>> page;
    // With two rows per page, five questions make pages of 2, 2 and 1.
    while (!_remainingQuestions.empty() && page.size() < static_cast<std::size_t>(QuizLevelView::RowsPerPage)) {
        page.push_back(_remainingQuestions.front());
        _remainingQuestions.pop_front();
    }
    if (_view)
        _view->SetQuestions(page);
}

void QuizLevelState::OnContinue()
{
    if (!_view)
        return;
    const std::vector<std::string> page = _view->GetAnswers();
    // The whole page is checked before any of it is stored, so a refused page can be sent again
    // without doubling answers.
    for (const std::string& answer : page) {
        if (answer.empty()) {
            A::Popup()->WithTitle(Sprout::Localization::GetString("invalid_answer")).WithBackButton().Request();
            return;
        }
    }
    _answers.insert(_answers.end(), page.begin(), page.end());
    if (!_remainingQuestions.empty()) {
        ShowNextPage();
        return;
    }
    // The answers go out before completion, so the level has handled them by the time it moves on.
    if (OnQuestionsAnswered)
        OnQuestionsAnswered(_answers);
    if (OnCompleted)
        OnCompleted(5);
}

} // namespace Sprout::Levels::QuizLevelSpace
