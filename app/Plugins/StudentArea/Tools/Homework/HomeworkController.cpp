/*
 * Keeps a plan of school subjects and counts the seconds spent on it. The view's three events lead
 * to the handlers here, which add subjects, start, pause and end the run, and push every change
 * back to the view. _subjects holds plain pointers to rows that live under the view, so it has to
 * change together with them. _isHomeworkStarted tells a first start from a resume, and _isPlaying
 * tells which way the next touch goes. View and TimerOwner must be set before Initialize, and
 * ViewWillAppearHandler then empties the plan for each showing.
 */
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkController.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/StudentArea/Tools/Homework/HomeworkSubview.h"
#include "app/Plugins/StudentArea/Tools/Homework/SchoolSubject.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Text.h"
#include "engine/Tween/Tweens.h"

namespace Sprout::StudentArea {

namespace {

constexpr int SubjectCount = 13;
constexpr float PopupWidth = 800;
// Tick adds one to _timerTime per call and that count is read as seconds, so another interval here
// would make the stopwatch run wrong.
constexpr float TickSeconds = 1;

// A picker's row read as a whole number; a column never moved reports nothing, which counts as 0.
int ReadNumber(const std::string& text)
{
    int value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "45" gives 45, while "45x" stops before the end and gives
    // 0, as does an empty text.
    return parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() ? value : 0;
}

// Both ends are included, so Numbers(59) gives 60 rows, "0" to "59".
std::vector<std::string> Numbers(int last)
{
    std::vector<std::string> values;
    for (int value = 0; value <= last; ++value)
        values.push_back(std::to_string(value));
    return values;
}

// A short word to the child, closed with the back button.
void Tell(const std::string& key)
{
    A::Popup()->WithTitle(Localization::GetString(key)).WithBackButton().WithWidth(PopupWidth).Request();
}

} // namespace

void HomeworkController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View, "The homework timer has no subview"))
        return;
    // Each call adds another set of subscriptions, so a second Initialize would handle every touch
    // twice: start/pause would start and at once pause. The handlers capture this, which is why
    // the subscriptions are kept with the controller.
    _viewEvents.push_back(View->OnAddSubjectSelected.Subscribe([this] { OnAddSubjectSelected(); }));
    _viewEvents.push_back(View->OnStartPauseSelected.Subscribe([this] { OnStartPauseSelected(); }));
    _viewEvents.push_back(View->OnCompleteSelected.Subscribe([this] { OnCompleteSelected(); }));
    View->Toggle(true);
}

void HomeworkController::ViewWillAppearHandler()
{
    if (!View)
        return;
    View->ClearSubjects();
    // The rows behind these pointers were just destroyed. The list must be emptied before Reset,
    // which walks it to show the delete buttons again.
    _subjects.clear();
    View->ToggleTotalTime(false);
    View->SetStartPauseButtonInteractable(false);
    Reset();
}

void HomeworkController::Reset()
{
    SubviewController::Reset();
    // The timer and the state go back first, before the view is checked, so the count is cleared
    // even without a view.
    StopTimer();
    _timerTime = 0;
    _isHomeworkStarted = false;
    _isPlaying = false;
    _plannedTimeTold = false;
    if (!View)
        return;
    View->ToggleCompleteButton(false);
    View->ToggleAddSubjectButton(true);
    View->SetTimerText(0, 0, 0);
    View->SetStartPauseText(Localization::GetStringToUpper("start"));
    for (SchoolSubject* subject : _subjects)
        subject->ToggleDeleteButton(true);
}

void HomeworkController::StopTimer()
{
    if (_ltTimer)
        _ltTimer->Kill();
    // Letting go of the killed call makes a repeated StopTimer harmless and leaves
    // PlayPauseHandler nothing dead to resume.
    _ltTimer.reset();
}

void HomeworkController::OnAddSubjectSelected()
{
    std::vector<std::string> choices;
    // The names come from the keys homework_1 to homework_13, so a new subject needs both its key
    // and a higher SubjectCount.
    for (int number = 1; number <= SubjectCount; ++number)
        choices.push_back(Localization::GetString(Engine::Text::Format("homework_{0}", {Engine::Text::Arg(number)})));
    // The picker reports only a column that was moved, so the first subject is the answer until
    // then. The string is shared because both callbacks run after this method has returned.
    auto pending = std::make_shared<std::string>(choices.front());
    auto popup = A::Popup();
    popup->WithTitle(Localization::GetString("homework_add_subject_title"))
        .WithPicker({{choices, "", [pending](const std::string& choice) { *pending = choice; }}})
        .WithButton(Localization::GetStringToUpper("choose"),
                    [this, pending, weak = std::weak_ptr<PopupRequestor>(popup)] {
                        OnSubjectAdded(*pending);
                        if (auto shown = weak.lock())
                            shown->Dismiss();
                    })
        .WithBackButton()
        .WithWidth(PopupWidth);
    popup->Request();
}

void HomeworkController::OnSubjectAdded(const std::string& subjectName)
{
    SchoolSubject* subject = View ? View->InstantiateSubject() : nullptr;
    if (!subject)
        return;
    subject->SetName(subjectName);
    // This overload only shows a word and leaves TotalMins at 0, so the new subject blocks the
    // start until a duration is chosen.
    subject->SetTimerText(Localization::GetStringToUpper("duration"));
    subject->Listen(subject->OnDestroyed, [this, subject] { OnSubjectDeleted(*subject); });
    subject->Listen(subject->OnTimerClicked, [this, subject] { SubjectTimerClicked(*subject); });
    _subjects.push_back(subject);
    View->SetStartPauseButtonInteractable(true);
}

void HomeworkController::SubjectTimerClicked(SchoolSubject& subject)
{
    auto hours = std::make_shared<std::string>();
    auto minutes = std::make_shared<std::string>();
    auto popup = A::Popup();
    popup->WithTitle(Localization::GetString("homework_add_subject_time"))
        .WithPicker({{Numbers(24), Engine::Text::ToLower(Localization::GetString("hours")), [hours](const std::string& value) { *hours = value; }},
                     {Numbers(59), Engine::Text::ToLower(Localization::GetString("minutes")),
                      [minutes](const std::string& value) { *minutes = value; }}})
        .WithButton(Localization::GetStringToUpper("choose"),
                    [this, hours, minutes, row = Engine::Handle<SchoolSubject>(&subject), weak = std::weak_ptr<PopupRequestor>(popup)] {
                        // The picker closes before the values are checked, so a zero duration
                        // closes it too and the explanation comes as a popup of its own.
                        if (auto shown = weak.lock())
                            shown->Dismiss();
                        const int h = ReadNumber(*hours);
                        const int m = ReadNumber(*minutes);
                        // No time is no plan: the subject keeps what it had and the child is told why.
                        if (h == 0 && m == 0) {
                            Tell("homework_duration_zero");
                            return;
                        }
                        if (!row)
                            return;
                        // With 1 and 30 chosen the row plans 90 minutes, and the total is then
                        // summed again over all the rows.
                        row->SetTimerText(h, m);
                        RefreshTotalTime();
                    })
        .WithBackButton()
        .WithWidth(PopupWidth);
    popup->Request();
}

int HomeworkController::TotalPlannedMinutes() const
{
    int total = 0;
    for (const SchoolSubject* subject : _subjects)
        total += subject->TotalMins;
    return total;
}

void HomeworkController::RefreshTotalTime()
{
    if (!View)
        return;
    // A total of 0 hides the label and leaves its old text alone; 135 minutes are shown as 2 hours
    // and 15 minutes.
    const int total = TotalPlannedMinutes();
    if (total != 0)
        View->SetTotalTimeText(total / 60, total % 60);
    View->ToggleTotalTime(total != 0);
}

void HomeworkController::OnSubjectDeleted(SchoolSubject& subject)
{
    // The row leaves the list before it is destroyed, so the new total no longer reads it.
    std::erase(_subjects, &subject);
    subject.Destroy();
    RefreshTotalTime();
    // An empty plan would pass AreAllSubjectsTimerSet, as there is no subject to fail it. The
    // disabled button is what keeps it from being started.
    if (_subjects.empty() && View)
        View->SetStartPauseButtonInteractable(false);
}

void HomeworkController::OnStartPauseSelected()
{
    // Only the first touch of a run checks the plan and creates the timer; later ones pause or
    // resume it until Reset clears the flag.
    if (!_isHomeworkStarted)
        StartHandler();
    else
        PlayPauseHandler();
}

bool HomeworkController::AreAllSubjectsTimerSet()
{
    for (const SchoolSubject* subject : _subjects) {
        if (subject->TotalMins == 0) {
            // Returning at the first subject without a time gives the child one popup, however
            // many are missing.
            Tell("homework_add_subject_time_missing");
            return false;
        }
    }
    return true;
}

void HomeworkController::StartHandler()
{
    if (!View || !AreAllSubjectsTimerSet())
        return;
    // During a run the set of subjects is fixed: adding and deleting are hidden until Reset brings
    // them back.
    View->ToggleCompleteButton(true);
    View->ToggleAddSubjectButton(false);
    for (SchoolSubject* subject : _subjects)
        subject->ToggleDeleteButton(false);
    // A repeated call left running beside the new one would count every second twice.
    StopTimer();
    _ltTimer = Engine::Tweens::RepeatedCall(TickSeconds, [this] { Tick(); });
    _ltTimer->SetOwner(TimerOwner);
    _isHomeworkStarted = true;
    _isPlaying = true;
    View->SetStartPauseText(Localization::GetStringToUpper("pause"));
}

void HomeworkController::Tick()
{
    ++_timerTime;
    // 3725 seconds are passed on as 1, 2 and 5.
    if (View)
        View->SetTimerText(_timerTime / 3600, (_timerTime / 60) % 60, _timerTime % 60);
    // The plan is summed again at each tick because a subject's duration can still be changed
    // during a run. For the same reason the test is "at least": a shortened plan may already lie
    // behind the elapsed time. A plan of 30 minutes is reached at 1800.
    const int planned = TotalPlannedMinutes() * 60;
    if (!_plannedTimeTold && planned > 0 && _timerTime >= planned) {
        _plannedTimeTold = true;
        A::Popup()->WithTitle(Localization::GetString("homework_time_reached")).WithContinueButton().WithWidth(PopupWidth).Request();
    }
}

void HomeworkController::PlayPauseHandler()
{
    if (!View)
        return;
    // _isPlaying still holds the state before the touch here and is flipped at the end. Pausing
    // keeps both the repeated call and _timerTime, so the count goes on from where it stood.
    if (_isPlaying) {
        if (_ltTimer)
            _ltTimer->Pause();
        View->SetStartPauseText(Localization::GetStringToUpper("continue"));
    } else {
        if (_ltTimer)
            _ltTimer->Play();
        View->SetStartPauseText(Localization::GetStringToUpper("pause"));
    }
    _isPlaying = !_isPlaying;
}

void HomeworkController::OnCompleteSelected()
{
    A::Popup()->WithTitle(Localization::GetString("homework_end_popup_title")).WithContinueButton().WithWidth(PopupWidth).Request();
    // The popup carries no callback, so the stopwatch goes back to zero without waiting for an
    // answer. The subjects stay and can be started again.
    Reset();
}

} // namespace Sprout::StudentArea
