/*
 * Builds the tree from teacher down to module in memory, with no database or scene. Teacher makes
 * the upper two levels, and AddStudent hangs a student with one programme and one theme under a
 * classroom taken from it. Each link is made both ways, the child told its parent and the parent's
 * list given the child, so code under test can walk the tree in either direction.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Programmes/Scripts/Classroom.h"
#include "app/Plugins/Programmes/Scripts/Module.h"
#include "app/Plugins/Programmes/Scripts/ModuleData.h"
#include "app/Plugins/Programmes/Scripts/Programme.h"
#include "app/Plugins/Programmes/Scripts/ProgrammeData.h"
#include "app/Plugins/Programmes/Scripts/Student.h"
#include "app/Plugins/Programmes/Scripts/Teacher.h"
#include "app/Plugins/Programmes/Scripts/Theme.h"
#include "app/Plugins/Programmes/Scripts/ThemeData.h"

namespace Testing {

// A teacher's model as the teacher's device holds it, built by hand without a catalogue.
struct TeacherModel {
    // Makes a new object at every call, so two students with the same programme number still hold
    // separate data and a test can change one without touching the other.
    template <class Data>
    static std::shared_ptr<Data> Authored(int number)
    {
        auto data = std::make_shared<Data>();
        data->Number = number;
        return data;
    }

    // A teacher with those classrooms, without students.
    static std::shared_ptr<Sprout::Teacher> Teacher(const std::string& id, const std::vector<std::string>& classrooms)
    {
        auto teacher = std::make_shared<Sprout::Teacher>();
        teacher->ID = id;
        for (const std::string& code : classrooms) {
            // The code becomes the classroom's ID alone; a test that looks classrooms up by name
            // has to set the name itself.
            auto classroom = std::make_shared<Sprout::Classroom>();
            classroom->ID = code;
            classroom->SetTeacher(teacher);
            teacher->Classrooms.push_back(classroom);
        }
        return teacher;
    }

    // A student of the classroom with programme01 / theme01 / module01 to module`modules`.
    static std::shared_ptr<Sprout::Student> AddStudent(const std::shared_ptr<Sprout::Classroom>& classroom, const std::string& id,
                                                       int modules)
    {
        // Calling this twice with the same id adds two students, as nothing looks for one already
        // there.
        auto student = std::make_shared<Sprout::Student>();
        student->ID = id;
        student->SetClassroom(classroom);
        classroom->Students.push_back(student);
        auto programme = std::make_shared<Sprout::Programme>();
        programme->Data = Authored<Sprout::ProgrammeData>(1);
        programme->SetStudent(student);
        student->Programmes.push_back(programme);
        auto theme = std::make_shared<Sprout::Theme>();
        theme->Data = Authored<Sprout::ThemeData>(1);
        theme->SetProgramme(programme);
        programme->Themes.push_back(theme);
        // Modules are numbered from 1 in list order: with `modules` at 3 the theme holds 1, 2 and
        // 3, and with 0 it stays without modules.
        for (int number = 1; number <= modules; ++number) {
            auto module = std::make_shared<Sprout::Module>();
            module->Data = Authored<Sprout::ModuleData>(number);
            module->SetTheme(theme);
            theme->Modules.push_back(module);
        }
        return student;
    }
};

} // namespace Testing
