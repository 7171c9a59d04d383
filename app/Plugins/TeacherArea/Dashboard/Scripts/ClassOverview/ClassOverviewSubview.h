#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Label;
class Scene;
class SceneObject;
}

namespace Sprout {

class ProgrammeOverview;
class ProgrammesChoices;
class SproutButton;

// The classroom on show: its programmes to choose from (or a word saying there is none), the
// progress grid of the chosen one, and a button to add a student.
class ClassOverviewSubview : public Subview {
public:
    // Set by the template:
    SproutButton* _addStudent = nullptr;
    Sprout::ProgrammesChoices* _programmesChoices = nullptr;
    Sprout::ProgrammeOverview* _programmeOverview = nullptr;
    // Says that the class is offered no programme yet, and who enables them; hidden otherwise.
    Engine::Label* _noProgrammeText = nullptr;

    Engine::Event<> OnAddStudentSelected;

    // The subview filling its parent.
    static ClassOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    Sprout::ProgrammesChoices* ProgrammesChoices() const { return _programmesChoices; }
    Sprout::ProgrammeOverview* ProgrammeOverview() const { return _programmeOverview; }

    void ShowNoProgramme(bool show);

    void SetDefaultTexts() override;
    void AddListeners() override;
};

} // namespace Sprout
