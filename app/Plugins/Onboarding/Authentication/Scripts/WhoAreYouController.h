#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Handle.h"

namespace Engine {
class Component;
}

namespace Sprout {

class CloudClassroomData;
class StateEventChannel;
class Student;
class StudentEventChannel;
class TabBarEventChannel;
class Teacher;
class WhoAreYouSubview;

// The role choice and the student's way in: the classroom code, the class list and the
// confirmation, each in a popup over the role choice. The confirmed student's ids are stored on
// the device, so that the next launch opens their home.
class WhoAreYouController {
public:
    WhoAreYouSubview* View = nullptr;
    Sprout::StateEventChannel* StateEventChannel = nullptr;
    Sprout::StudentEventChannel* StudentEventChannel = nullptr;
    Sprout::TabBarEventChannel* TabBarEventChannel = nullptr;
    // Runs the waits between wrong codes; the screen's own component.
    Engine::Handle<Engine::Component> Timer;

    // The wait, in seconds, before the lookup that follows this many wrong codes in a row: none
    // before a wrong code, a second after the first, doubling up to MaximumWaitSeconds.
    static float WaitAfterFailures(int failures);
    static constexpr float MaximumWaitSeconds = 16;
    // What a classroom code is made of.
    static constexpr const char* CodeAlphabet = "ABCDEFGHJKMNPQRSTUVWXYZ123456789";
    static constexpr std::size_t CodeLength = 5;
    // The typed text as a code: blanks around it dropped, letters upper-cased.
    static std::string NormalizedCode(const std::string& typed);

    void Initialize();

private:
    void WhoAreYouSubview_OnTeacherSelected();
    void WhoAreYouSubview_OnStudentSelected();
    void Validate();
    void LoadClassroom(const std::string& code);
    void FetchClassroom(const std::string& code);
    void OnClassroomLoaded(const std::vector<std::shared_ptr<CloudClassroomData>>& records);
    void OnClassroomFailed();
    void InvalidClassroomID();
    void ShowStudentsList(const std::vector<std::shared_ptr<Student>>& students);
    void OnStudentSelected(const std::shared_ptr<Student>& student, int position);
    void OnStudentValidated(const std::shared_ptr<Student>& student);

    // The code typed last, upper-cased; none until something is typed.
    std::optional<std::string> _classroomID;
    // The class of the last lookup hangs on it; the list and the confirmation show its students.
    std::shared_ptr<Teacher> _teacher;
    int _failuresInARow = 0;
    // The lookup in progress: only its answer counts.
    int _lookup = 0;
    std::vector<Engine::Subscription> _subscriptions;
    std::vector<Engine::Subscription> _fetcherSubscriptions;
};

} // namespace Sprout
