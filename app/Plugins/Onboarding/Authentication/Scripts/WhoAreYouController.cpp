/*
 * Drives the role choice: a teacher is sent to the sign-in screen, while a student types a class
 * code, picks their name and confirms it. The code is normalised, checked for form and looked up,
 * possibly after a wait, and the answer leads to the class list or to an error popup that returns
 * to the code entry. Timers and fetch answers arrive later, so each carries the lookup number it
 * was started with and is ignored once _lookup has moved on. The confirmed student is stored in
 * the settings and announced on the channels.
 */
#include "app/Plugins/Onboarding/Authentication/Scripts/WhoAreYouController.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Events/Scripts/StudentEventChannel.h"
#include "app/Events/Scripts/TabBarEventChannel.h"
#include "app/Plugins/Analytics/Scripts/LogEvent.h"
#include "app/Plugins/Database/Scripts/ClassroomFetcher.h"
#include "app/Plugins/Database/Scripts/CloudClassroomData.h"
#include "app/Plugins/Database/Scripts/CloudTeacherData.h"
#include "app/Plugins/Database/Scripts/DatabaseConverter.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Onboarding/Authentication/Scripts/WhoAreYouSubview.h"
#include "app/Plugins/Onboarding/Sign/Scripts/SignState.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/ClassroomFactory.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/TeacherFactory.h"
#include "app/Scripts/Constants.h"
#include "engine/Core/Backoff.h"
#include "engine/Core/Component.h"
#include "engine/Core/Guard.h"
#include "engine/Platform/Settings.h"

namespace Sprout {

namespace {

constexpr float SeparatorHeight = 15;
// Each student entry of the class list with the space under it, and how many show at once: a
// longer class scrolls inside the list, so that its buttons stay on a phone's screen.
constexpr float StudentRowHeight = 135;
// Three students make a list 405 high; five or more stop at 675 and scroll.
constexpr std::size_t VisibleStudents = 5;

AnalyticsPlugin::Content::AuthenticationStateEvents Events() { return AnalyticsPlugin::LogEvent::AuthenticationState(); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

} // namespace

// The backoff starts from one second and is capped at MaximumWaitSeconds; the result is in
// seconds, as a float for the timer.
float WhoAreYouController::WaitAfterFailures(int failures)
{
    constexpr Engine::Backoff wrongCodes{std::chrono::seconds(1), std::chrono::seconds(static_cast<int>(MaximumWaitSeconds))};
    return std::chrono::duration<float>(wrongCodes.After(failures)).count();
}

// Blanks go from both ends only, so " ab c " becomes "AB C"; a text of blanks alone becomes empty.
std::string WhoAreYouController::NormalizedCode(const std::string& typed)
{
    std::size_t begin = 0;
    std::size_t end = typed.size();
    while (begin < end && IsBlank(typed[begin]))
        ++begin;
    while (end > begin && IsBlank(typed[end - 1]))
        --end;
    std::string code = typed.substr(begin, end - begin);
    // Codes are plain ASCII: other letters are left as they are and make the code unknown.
    std::transform(code.begin(), code.end(), code.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
    return code;
}

// View and the channels must be set before this call. The subscriptions are kept as members so
// that they last beyond it.
void WhoAreYouController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "WhoAreYouController", "no role choice to drive"))
        return;
    _subscriptions.push_back(View->OnTeacherSelected.Subscribe([this] { WhoAreYouSubview_OnTeacherSelected(); }));
    _subscriptions.push_back(View->OnStudentSelected.Subscribe([this] { WhoAreYouSubview_OnStudentSelected(); }));
    View->Toggle(true);
}

void WhoAreYouController::WhoAreYouSubview_OnTeacherSelected()
{
    Events().TeacherSelected();
    if (Engine::Guard::Refuses(!StateEventChannel, "WhoAreYouController", "no state channel"))
        return;
    StateEventChannel->SetState<SignState>(Animation::Classic);
}

// Also the way back from the error popups. The last code typed is offered again, so a mistake can
// be corrected without retyping it all.
void WhoAreYouController::WhoAreYouSubview_OnStudentSelected()
{
    Events().StudentSelected();
    A::Popup()
        ->WithTitle(Localization::GetString("authentication_classroom_id_title"))
        .WithSeparator(SeparatorHeight)
        .WithInputField(Localization::GetString("authentication_classroom_id_placeholder"),
                        [this](const std::string& text) { _classroomID = NormalizedCode(text); },
                        _classroomID.value_or(""))
        .WithSeparator(SeparatorHeight)
        .WithButton(Localization::GetStringToUpper("validate"), [this] { Validate(); })
        .WithBackButton([] {
            Events().ClassCodeDismissed();
            A::Popup()->Dismiss();
        })
        .Request();
}

void WhoAreYouController::Validate()
{
    // _classroomID is unset when nothing was typed yet, which counts as an empty code. An empty
    // code shows the error but does not raise the count of failures.
    const std::string code = NormalizedCode(_classroomID.value_or(""));
    if (code.empty())
        return InvalidClassroomID();
    // A text that cannot be a code is not looked up (a slash would even name another document),
    // but it counts as a wrong guess like any other.
    const bool wellFormed = code.size() == CodeLength &&
                            std::all_of(code.begin(), code.end(), [](char c) { return std::strchr(CodeAlphabet, c) && c; });
    // The extra test on c in the check above is needed because strchr also finds the zero that
    // ends the alphabet, which would let a zero character pass.
    if (!wellFormed) {
        Events().ClassCodeAttempt(code);
        ++_failuresInARow;
        return InvalidClassroomID();
    }
    LoadClassroom(code);
}

void WhoAreYouController::LoadClassroom(const std::string& code)
{
    Events().ClassCodeAttempt(code);
    A::Popup()->WithLoading().Request();
    // Taking a new number cancels whatever is still pending: if lookup 1 is waiting when lookup 2
    // starts, the timer of 1 finds _lookup at 2 and fetches nothing.
    const int lookup = ++_lookup;
    // Codes are the only key to a class: wrong guesses in a row make each next lookup wait longer.
    const float wait = WaitAfterFailures(_failuresInARow);
    // Without a wait or without a timer the fetch starts at once. The loading popup is already
    // showing in both cases.
    if (wait > 0 && Timer) {
        Timer->Invoke([this, lookup, code] {
            if (lookup == _lookup)
                FetchClassroom(code);
        }, wait);
        return;
    }
    FetchClassroom(code);
}

void WhoAreYouController::FetchClassroom(const std::string& code)
{
    // Subscriptions to the previous fetcher are dropped first, so only the newest one is listened
    // to.
    _fetcherSubscriptions.clear();
    const int lookup = _lookup;
    auto fetcher = std::make_shared<ClassroomsFetcher>(FetchProgress::Silent);
    _fetcherSubscriptions.push_back(fetcher->OnClassroomsLoaded.Subscribe(
        [this, lookup](const ClassroomsFetcher::Records& records) {
            if (lookup == _lookup)
                OnClassroomLoaded(records);
        }));
    // The classroom exists but its students could not all be read: the child may try again.
    _fetcherSubscriptions.push_back(fetcher->OnFetchFailed.Subscribe([this, lookup](const std::string&) {
        if (lookup == _lookup)
            OnClassroomFailed();
    }));
    // Asked only after both subscriptions are in place, so an immediate answer is not missed.
    fetcher->FetchClassroom(code);
}

void WhoAreYouController::OnClassroomLoaded(const std::vector<std::shared_ptr<CloudClassroomData>>& records)
{
    ++_lookup; // answered: a late second answer of the same fetcher is ignored
    // An answer without a class means the code is unknown, which counts as a wrong guess; a failed
    // fetch does not, as it says nothing about the code.
    if (records.empty() || !records.front()) {
        ++_failuresInARow;
        return InvalidClassroomID();
    }
    // A right code ends the run, so the next lookup is not delayed by earlier mistakes.
    _failuresInARow = 0;
    Events().ClassCodeValidated();
    const std::shared_ptr<CloudClassroomData>& record = records.front();
    // The class's teacher, enough to hang the classroom on; their own document is not read here.
    const std::string teacherID = DatabaseConverter(*record).GetString(Constants::Database::TEACHER_ID, "");
    // Built from the ID alone with an empty map of fields, so nothing else about the teacher is
    // known here.
    _teacher = TeacherFactory::Create(std::make_shared<CloudTeacherData>(teacherID, Cloud::Map{}));
    std::shared_ptr<Classroom> classroom = ClassroomFactory::Create(record, _teacher);
    ShowStudentsList(classroom->Students);
}

void WhoAreYouController::OnClassroomFailed()
{
    // Moving the number on makes a later answer of the same fetch go unheard, so it cannot replace
    // this popup.
    ++_lookup;
    A::Popup()
        ->WithTitle(Localization::GetString("authentication_classroom_load_failed"))
        .WithBackButton([this] { WhoAreYouSubview_OnStudentSelected(); })
        .Request();
}

// Common end for empty, malformed and unknown codes. Callers raise the failure count themselves,
// since an empty code does not count.
void WhoAreYouController::InvalidClassroomID()
{
    Events().ClassCodeFailed();
    A::Popup()
        ->WithTitle(Localization::GetString("authentication_classroom_id_invalid"))
        .WithBackButton([this] { WhoAreYouSubview_OnStudentSelected(); })
        .Request();
}

void WhoAreYouController::ShowStudentsList(const std::vector<std::shared_ptr<Student>>& students)
{
    if (students.empty()) {
        Events().ClassEmpty();
        A::Popup()->WithTitle("").WithBackButton([] { A::Popup()->Dismiss(); }).Request();
        return;
    }
    auto popup = A::Popup();
    popup->WithTitle(Localization::GetString("authentication_who_are_you"))
        .WithSeparator(SeparatorHeight)
        .StartScroll(StudentRowHeight * static_cast<float>(std::min(students.size(), VisibleStudents)));
    for (std::size_t i = 0; i < students.size(); ++i) {
        const std::shared_ptr<Student>& student = students[i];
        const int position = static_cast<int>(i);
        // The callback holds its own pointer to the student, as the tap comes after this method
        // has returned and the list may be gone.
        popup->WithStudent(student->Fullname(), position, [this, student, position] { OnStudentSelected(student, position); });
    }
    // The code for the refresh is taken from the class on show, not from the typed text. The list
    // is not empty here, so front() is valid.
    const std::shared_ptr<Classroom> classroom = students.front()->Classroom();
    const std::string code = classroom ? classroom->ID : std::string();
    popup->EndScroll()
        .WithSeparator(SeparatorHeight)
        .WithButton(Localization::GetStringToUpper("refresh"), [this, code] {
            Events().ChooseStudentRefreshed();
            LoadClassroom(code);
        })
        .WithBackButton([] {
            Events().ChooseStudentDismissed();
            A::Popup()->Dismiss();
        })
        .Request();
}

// Nothing is stored yet: the choice takes effect only on "yes". Going back shows the list again
// from the student's classroom, without a new lookup.
void WhoAreYouController::OnStudentSelected(const std::shared_ptr<Student>& student, int position)
{
    Events().ChooseStudentSelected(student->ID);
    A::Popup()
        ->WithTitle(Localization::GetString("authentication_student_confirmation"))
        .WithSeparator(SeparatorHeight)
        .WithStudent(student->Fullname(), position, {})
        .WithSeparator(SeparatorHeight)
        .WithButton(Localization::GetStringToUpper("yes"), [this, student] { OnStudentValidated(student); })
        .WithBackButton([this, student] {
            if (const std::shared_ptr<Classroom> classroom = student->Classroom())
                ShowStudentsList(classroom->Students);
        })
        .Request();
}

void WhoAreYouController::OnStudentValidated(const std::shared_ptr<Student>& student)
{
    Events().ChooseStudentValidated();
    const std::shared_ptr<Classroom> classroom = student->Classroom();
    // Both IDs are written before anything is announced, so a listener that reads the settings
    // finds the new student. Without a classroom its ID is stored empty, replacing any earlier
    // one.
    Engine::Settings::SetString(Constants::StoredSettings::STUDENT_ID, student->ID);
    Engine::Settings::SetString(Constants::StoredSettings::CLASSROOM_ID, classroom ? classroom->ID : std::string());
    // Closed before the home opens: the home may ask for a popup of its own (the missing avatar)
    // as it appears, and closing this one afterwards would take that one away.
    A::Popup()->Dismiss();
    // The student is announced before their first tab is requested, so the home does not open on
    // the previous one. A missing channel skips its own step only.
    if (StudentEventChannel)
        StudentEventChannel->StudentChanged(student);
    if (TabBarEventChannel)
        TabBarEventChannel->RequestStudentTab1(Animation::None);
}

} // namespace Sprout
