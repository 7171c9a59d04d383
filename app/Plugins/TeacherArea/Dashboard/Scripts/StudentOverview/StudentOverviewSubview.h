#pragma once

#include <memory>
#include <vector>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Label;
class Scene;
class SceneObject;
}

namespace Sprout {

class Module;
class Programme;
class SproutButton;
class SproutSegmentedControl;
class Student;

// One student for the teacher: the full name, an edit button, and either one block per programme
// with the modules coloured by progress, or the key to those colours.
class StudentOverviewSubview : public Subview {
public:
    // The chip width and theme header width of the programme blocks.
    static constexpr float MODULE_WIDTH = 400;

    // Set by the template:
    Engine::Label* _studentName = nullptr;
    SproutButton* _editStudent = nullptr;
    SproutSegmentedControl* _segmentedControl = nullptr;
    Engine::SceneObject* _programmesView = nullptr;
    Engine::SceneObject* _programmesContent = nullptr;
    Engine::Template _programmeContainerTemplate;
    Engine::SceneObject* _diagrammeView = nullptr;
    // The diagram page's captions: its title and one per chip colour.
    Engine::Label* _diagrammeTitle = nullptr;
    Engine::Label* _doneCaption = nullptr;
    Engine::Label* _inProgressCaption = nullptr;
    Engine::Label* _notDoneCaption = nullptr;

    Engine::Event<std::shared_ptr<Module>> OnModuleSelected;
    Engine::Event<> OnEditStudentSelected;

    // The subview filling its parent.
    static StudentOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    // 0 shows the programmes, 1 the diagram page; any other index changes nothing.
    void OnSegmentSelected(int index);
    void SetDefaultTexts() override;
    void SetStudent(const std::shared_ptr<Student>& student);
    void SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes);
    void ClearProgrammes();

protected:
    void Awake() override;
};

} // namespace Sprout
