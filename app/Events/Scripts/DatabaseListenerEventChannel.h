/*
 * Pairs an event for each kind of data with a method that raises it, so the code that reports a
 * change need not know who handles it.
 */
#pragma once

#include <memory>

#include "engine/Core/Event.h"

namespace Sprout {

// Forward declarations suffice for the shared_ptr parameters; a handler that looks inside one of
// these objects has to include its header.
class Classroom;
class Module;
class Programme;
class Student;
class Teacher;
class Theme;

// The signed-in teacher (null when nobody is) after every load, and changes of cloud data.
class DatabaseListenerEventChannel {
public:
    // Listeners subscribe to these public events directly, while announcers go through the methods
    // below, which add the check for listeners.
    Engine::Event<std::shared_ptr<Teacher>> OnTeacherSet;
    Engine::Event<std::shared_ptr<Classroom>> OnClassroomChanged;
    Engine::Event<std::shared_ptr<Student>> OnStudentChanged;
    Engine::Event<std::shared_ptr<Student>> OnStudentAdded;
    Engine::Event<std::shared_ptr<Programme>> OnProgrammeChanged;
    Engine::Event<std::shared_ptr<Theme>> OnThemeChanged;
    Engine::Event<std::shared_ptr<Module>> OnModuleChanged;

    void TeacherSet(const std::shared_ptr<Teacher>& teacher);
    void ClassroomChanged(const std::shared_ptr<Classroom>& classroom);
    void StudentChanged(const std::shared_ptr<Student>& student);
    void StudentAdded(const std::shared_ptr<Student>& student);
    void ProgrammeChanged(const std::shared_ptr<Programme>& programme);
    void ThemeChanged(const std::shared_ptr<Theme>& theme);
    void ModuleChanged(const std::shared_ptr<Module>& module);
};

} // namespace Sprout
