#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Sprout {

class ProgrammeData;
class Student;
class Teacher;
class Theme;

// A programme of one student (or a template programme without a student).
class Programme {
public:
    std::shared_ptr<ProgrammeData> Data;
    std::vector<std::shared_ptr<Theme>> Themes;

    // Null in a template.
    std::shared_ptr<Sprout::Student> Student() const { return _student.lock(); }
    void SetStudent(const std::shared_ptr<Sprout::Student>& student) { _student = student; }
    std::shared_ptr<Sprout::Teacher> Teacher() const;

    // The prefix + "_title".
    std::string NameKey() const;
    std::string Name() const;

private:
    std::weak_ptr<Sprout::Student> _student;
};

} // namespace Sprout
