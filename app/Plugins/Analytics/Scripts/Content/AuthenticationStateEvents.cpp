/*
 * Turns the steps of signing in into calls to Send, each with a sentence for the debug line and a
 * tag for the event. The methods that take an id build it into the sentence alone, so attempts
 * with different codes, or choices of different students, carry the same tag.
 */
#include "app/Plugins/Analytics/Scripts/Content/AuthenticationStateEvents.h"

#include "app/Scripts/Constants.h"

namespace Sprout::AnalyticsPlugin::Content {

using Tags = Constants::Tags;

void AuthenticationStateEvents::TeacherSelected() const { Send("Teacher selected", Tags::AuthenticationState::TEACHER); }
void AuthenticationStateEvents::StudentSelected() const { Send("Student selected", Tags::AuthenticationState::STUDENT); }
// Sentence and tag may be worded differently: "Classroom loaded" belongs to CLASS_CODE_SUCCESS, so
// look an event up by its tag.
void AuthenticationStateEvents::ClassCodeValidated() const { Send("Classroom loaded", Tags::AuthenticationState::CLASS_CODE_SUCCESS); }
void AuthenticationStateEvents::ClassCodeFailed() const { Send("Classroom code failed", Tags::AuthenticationState::CLASS_CODE_FAILURE); }
void AuthenticationStateEvents::ClassCodeDismissed() const { Send("Classroom code dismissed", Tags::AuthenticationState::CLASS_CODE_BACK); }
void AuthenticationStateEvents::ClassEmpty() const { Send("No students found in classroom", Tags::AuthenticationState::CLASS_EMPTY); }
void AuthenticationStateEvents::ChooseStudentValidated() const { Send("Student validated", Tags::AuthenticationState::CHOOSE_STUDENT_SUCCESS); }
void AuthenticationStateEvents::ChooseStudentRefreshed() const { Send("Students list refreshed", Tags::AuthenticationState::CHOOSE_STUDENT_REFRESH); }
void AuthenticationStateEvents::ChooseStudentDismissed() const { Send("Students list dismissed", Tags::AuthenticationState::CHOOSE_STUDENT_BACK); }

void AuthenticationStateEvents::ClassCodeAttempt(const std::string& classroomID) const
{
    // For the code ABC the line reads "Classroom ABC load attempt", while the event has the tag
    // and no property. The outcome is not logged here; it needs its own call to ClassCodeValidated
    // or ClassCodeFailed.
    Send("Classroom " + classroomID + " load attempt", Tags::AuthenticationState::CLASS_CODE_ATTEMPT);
}

void AuthenticationStateEvents::ChooseStudentSelected(const std::string& studentID) const
{
    // Adding studentID as a property, as the dashboard events do with content ids, would put it
    // into the event.
    Send("Student " + studentID + " selected", Tags::AuthenticationState::CHOOSE_STUDENT_SELECTION);
}

} // namespace Sprout::AnalyticsPlugin::Content
