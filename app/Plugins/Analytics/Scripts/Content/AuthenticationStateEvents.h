#pragma once

#include <string>

#include "app/Plugins/Analytics/Scripts/Content/EventLogger.h"

namespace Sprout::AnalyticsPlugin::Content {

// The role choice, the classroom code and the student choice.
class AuthenticationStateEvents : public EventLogger {
public:
    using EventLogger::EventLogger;

    void TeacherSelected() const;
    void StudentSelected() const;
    void ClassCodeValidated() const;
    void ClassCodeFailed() const;
    void ClassCodeDismissed() const;
    void ClassEmpty() const;
    void ChooseStudentValidated() const;
    void ChooseStudentRefreshed() const;
    void ChooseStudentDismissed() const;
    // The code and the student id go to the debug line only, never into the event.
    void ClassCodeAttempt(const std::string& classroomID) const;
    void ChooseStudentSelected(const std::string& studentID) const;
};

} // namespace Sprout::AnalyticsPlugin::Content
