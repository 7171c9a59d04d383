#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Levels::ActivityLevelSpace {

class ActivityLevelData;
class Answer;
class GameSubview;

// Plays the activities in order: the child selects an answer of the strip and validates it. A
// wrong one shakes its head; the right one leaves the strip, its explanation shows in a popup
// and the next activity waits behind it. The last one's popup reports the game done.
class GameController {
public:
    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    // Raised when the child leaves the last activity's explanation.
    Engine::Event<> OnCompleted;

    // Where each answer stands in the strip, by its activity: no answer under its own activity
    // (a derangement, drawn in one pass), except a single one, which has nowhere else to go.
    static std::vector<std::size_t> Shuffle(std::size_t count);

    void Initialize();
    // Starts afresh on the first activity, nothing selected.
    void Setup(std::shared_ptr<ActivityLevelData> data);
    void OnAnswerSelected(Answer& answer);
    void Validate();

    // Read by tests.
    std::size_t ActivityIndex() const { return _activityIndex; }
    Answer* AnswerSelected() const { return _answerSelected.Get(); }
    const std::vector<Answer*>& Answers() const { return _answers; }

private:
    void SetupGame();
    void ShowActivity();

    std::shared_ptr<ActivityLevelData> _data;
    std::size_t _activityIndex = 0;
    // The answers still in the strip, in activity order.
    std::vector<Answer*> _answers;
    // Reads null once its answer is gone.
    Engine::Handle<Answer> _answerSelected;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<Engine::Subscription> _answerSubscriptions;
};

} // namespace Sprout::Levels::ActivityLevelSpace
