#pragma once

#include <string>

#include "app/Plugins/Analytics/Scripts/Content/EventLogger.h"

namespace Sprout {
class Module;
class Programme;
class Student;
} // namespace Sprout

namespace Sprout::AnalyticsPlugin::Content {

// The teacher's dashboard.
class DashboardStateEvents : public EventLogger {
public:
    using EventLogger::EventLogger;

    void AddClassroomSelected() const;
    void AddClassroomSuccess() const;
    void AddStudentSelected() const;
    void AddStudentSuccess() const;
    void ChangeClassroomSelected() const;
    void ClassroomChanged() const;
    void ManageClassroomSelected() const;
    void ModifyStudentSelected() const;
    void ModifyStudentSaved() const;
    void StudentSelected() const;
    void StudentOverviewBackSelected() const;
    void ModuleOverviewBackSelected() const;
    // The student's and the classroom's ids go to the debug line only.
    void StudentDeleted(const Student& student) const;
    void ProgrammeSelected(const Programme& programme) const;
    // origin: Tags::Origin's "class_overview" or "student_overview".
    void ModuleSelected(const Module& module, const std::string& origin) const;
};

} // namespace Sprout::AnalyticsPlugin::Content
