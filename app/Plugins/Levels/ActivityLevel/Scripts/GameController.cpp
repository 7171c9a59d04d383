#include "app/Plugins/Levels/ActivityLevel/Scripts/GameController.h"

#include <algorithm>
#include <numeric>

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelData.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/Answer.h"
#include "app/Plugins/Levels/ActivityLevel/Scripts/GameSubview.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Random.h"
#include "engine/Core/Scene.h"

namespace Sprout::Levels::ActivityLevelSpace {

namespace {

constexpr float ExplanationWidth = 1000;
constexpr float ExplanationSpacing = 25;

} // namespace

std::vector<std::size_t> GameController::Shuffle(std::size_t count)
{
    std::vector<std::size_t> positions(count);
    std::iota(positions.begin(), positions.end(), std::size_t{0});
    // Sattolo's shuffle: every answer trades places with one drawn before it, so the order is a
    // single cycle and leaves no answer where it started.
    for (std::size_t i = count; i > 1; --i) {
        const auto j = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(i) - 1));
        std::swap(positions[i - 1], positions[j]);
    }
    return positions;
}

void GameController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The activity game has no subview"))
        return;
    _subscriptions.push_back(View->OnValidated.Subscribe([this] { Validate(); }));
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<ActivityLevelData> data)
{
    if (Engine::Guard::Refuses(!View || !data || data->Activities.empty(), "The activity game has nothing to show"))
        return;
    _data = std::move(data);
    _activityIndex = 0;
    _answerSelected = nullptr;
    SetupGame();
}

void GameController::SetupGame()
{
    View->ClearAnswers();
    _answers.clear();
    _answerSubscriptions.clear();
    for (std::size_t i = 0; i < _data->Activities.size(); ++i) {
        Answer* answer = View->InstantiateAnswer();
        if (!answer)
            return;
        answer->Index = i;
        answer->SetText(_data->Activities[i].AnswerText);
        answer->Unselect();
        _answerSubscriptions.push_back(answer->OnSelected.Subscribe([this](Answer& selected) { OnAnswerSelected(selected); }));
        _answers.push_back(answer);
    }
    // The answer of activity s goes to position positions[s]: moved to the end by position.
    const std::vector<std::size_t> positions = Shuffle(_answers.size());
    for (std::size_t position = 0; position < positions.size(); ++position) {
        const auto drawn = std::find(positions.begin(), positions.end(), position);
        _answers[static_cast<std::size_t>(drawn - positions.begin())]->Object().SetAsLastSibling();
    }
    // Shown once the strip holds its answers, which choose its rows.
    ShowActivity();
    View->PlaySwipeHint();
}

void GameController::ShowActivity()
{
    const ActivityData& activity = _data->Activities[_activityIndex];
    View->ShowActivity(activity.ActivitySprite, activity.ActivityText);
}

void GameController::OnAnswerSelected(Answer& answer)
{
    for (Answer* other : _answers)
        other->Unselect();
    answer.Select();
    _answerSelected = &answer;
}

void GameController::Validate()
{
    Answer* selected = _answerSelected.Get();
    if (!selected || !_data || _activityIndex >= _data->Activities.size())
        return;
    if (selected->Index != _activityIndex) {
        A::Popup()->WithIncorrectAnimation().Request();
        return;
    }
    // The right answer leaves the strip, and with it the selection: nothing is left to validate
    // until the child taps another answer.
    _answers.erase(std::remove(_answers.begin(), _answers.end(), selected), _answers.end());
    selected->Object().SetActive(false);
    selected->GetScene().Destroy(&selected->Object());
    _answerSelected = nullptr;

    const ActivityData& solved = _data->Activities[_activityIndex];
    ++_activityIndex;
    const bool last = _activityIndex >= _data->Activities.size();
    A::Popup()
        ->WithWidth(ExplanationWidth)
        .WithDescription(solved.ActivityText + ActivityLevelData::Separator + solved.AnswerText + ActivityLevelData::Separator + solved.ExplanationText)
        .WithContinueButton([this, last] {
            A::Popup()->Dismiss();
            if (last)
                OnCompleted.Raise();
        })
        .WithSpacing(ExplanationSpacing)
        .Request();
    // The next activity already waits behind the explanation.
    if (!last)
        ShowActivity();
}

} // namespace Sprout::Levels::ActivityLevelSpace
