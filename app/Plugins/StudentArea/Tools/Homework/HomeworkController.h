#pragma once

#include <string>
#include <vector>

#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class Component;
}

namespace Sprout::StudentArea {

class HomeworkSubview;
class SchoolSubject;

// The homework plan and its stopwatch: subjects with their planned times, then a count of the
// seconds spent, paused and resumed, until the child says it is done. Nothing is stored.
class HomeworkController : public Sprout::SubviewController {
public:
    HomeworkSubview* View = nullptr;
    // What the stopwatch's repeated call belongs to: it stops when that component goes.
    Engine::Component* TimerOwner = nullptr;

    void Initialize() override;
    // A new, empty plan.
    void ViewWillAppearHandler();
    // The stopwatch stopped and back to zero; the subjects and their times stay.
    void Reset() override;

    void OnAddSubjectSelected();
    void OnSubjectAdded(const std::string& subjectName);
    void SubjectTimerClicked(SchoolSubject& subject);
    void OnSubjectDeleted(SchoolSubject& subject);
    void OnStartPauseSelected();
    void StartHandler();
    void PlayPauseHandler();
    // False, with a word to the child, when a subject has no planned time yet.
    bool AreAllSubjectsTimerSet();
    void RefreshTotalTime();
    void OnCompleteSelected();

    // Elapsed whole seconds.
    int TimerTime() const { return _timerTime; }
    bool IsHomeworkStarted() const { return _isHomeworkStarted; }
    bool IsPlaying() const { return _isPlaying; }

private:
    void Tick();
    void StopTimer();
    int TotalPlannedMinutes() const;

    std::vector<SchoolSubject*> _subjects;
    bool _isHomeworkStarted = false;
    bool _isPlaying = false;
    Engine::TweenPtr _ltTimer;
    int _timerTime = 0;
    // The child was told that the planned time is over, once per run of the stopwatch.
    bool _plannedTimeTold = false;
    std::vector<Engine::Subscription> _viewEvents;
};

} // namespace Sprout::StudentArea
