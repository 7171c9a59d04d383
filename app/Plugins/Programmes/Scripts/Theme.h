#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Sprout {

class Module;
class Programme;
class Student;
class ThemeData;

// A theme of one student's programme (or of a template programme).
class Theme {
public:
    std::shared_ptr<ThemeData> Data;
    std::vector<std::shared_ptr<Module>> Modules;

    std::shared_ptr<Sprout::Programme> Programme() const { return _programme.lock(); }
    void SetProgramme(const std::shared_ptr<Sprout::Programme>& programme) { _programme = programme; }
    std::shared_ptr<Sprout::Student> Student() const;

    std::string NameKey() const;
    std::string Name() const;

    // Filters every module's levels by the classroom's cycle, drops the modules left empty,
    // numbers the others from 1 and unlocks the first (written each time).
    void FilterModules();

private:
    std::weak_ptr<Sprout::Programme> _programme;
};

} // namespace Sprout
