#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/TeacherArea/Dashboard/Scripts/ClassOverview/StudentUI.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout {

class LettersToSpriteData;
class Student;
class StudentsLettersColors;

// The class grid: one row per student, a name cell with the initial-letter badge.
class ProgrammeOverview : public Engine::Component {
public:
    // Set by the template:
    std::shared_ptr<const LettersToSpriteData> _lettersToSpriteData;
    std::shared_ptr<const StudentsLettersColors> _studentsNamesColors;
    // Where the name cells go, one under the other.
    Engine::SceneObject* _studentsContent = nullptr;

    Engine::Event<std::shared_ptr<Student>> OnStudentSelected;

    // A scrolling grid that fills the rest of its parent's column.
    static ProgrammeOverview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    // The rows, in the order given; each badge takes the colour of its row's place.
    void CreateStudents(const std::vector<std::shared_ptr<Student>>& students);
    void ClearStudents();

    const std::vector<StudentUI>& StudentUIs() const { return _studentUIs; }

private:
    std::vector<StudentUI> _studentUIs;
};

} // namespace Sprout
