#pragma once

#include <string>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Label;
class Scene;
class SceneObject;
}

namespace Sprout {
class SproutButton;
}

namespace Sprout::StudentArea {

class SchoolSubject;

// The homework timer's screen: the stopwatch with the total planned time, the list of subjects,
// and the buttons that add a subject, start or pause the stopwatch and end the homework.
class HomeworkSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _subjectsContainer = nullptr;
    Engine::Template _subjectTemplate;
    // Shown or hidden as a whole.
    Engine::Label* _totalTime = nullptr;
    SproutButton* _addSubjectButton = nullptr;
    Engine::Label* _timerText = nullptr;
    SproutButton* _startPauseButton = nullptr;
    SproutButton* _completeButton = nullptr;

    Engine::Event<> OnAddSubjectSelected;
    Engine::Event<> OnStartPauseSelected;
    Engine::Event<> OnCompleteSelected;

    // The subview filling its parent.
    static HomeworkSubview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    // "1 hour 2 minutes ", "1 minute 01 second": hours and minutes when there are any (singular
    // for 1), then, below an hour, the seconds on two digits; seconds -1 leaves them out.
    static std::string GetLengthText(int hours, int mins, int seconds);

    void SetDefaultTexts() override;
    void AddListeners() override;

    // A new row under the subjects, null when the template makes none.
    SchoolSubject* InstantiateSubject();
    void ClearSubjects();
    void SetTimerText(int hours, int mins, int seconds);
    void SetTotalTimeText(int hours, int mins);
    void ToggleTotalTime(bool value);
    void ToggleCompleteButton(bool value);
    void ToggleAddSubjectButton(bool value);
    void SetStartPauseButtonInteractable(bool value);
    void SetStartPauseText(const std::string& text);
};

} // namespace Sprout::StudentArea
