#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout {

class ProgrammeOverview;
class SproutButton;

// The classroom on show: its students, and a button to add one.
class ClassOverviewSubview : public Subview {
public:
    // Set by the template:
    SproutButton* _addStudent = nullptr;
    Sprout::ProgrammeOverview* _programmeOverview = nullptr;

    Engine::Event<> OnAddStudentSelected;

    // The subview filling its parent.
    static ClassOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    Sprout::ProgrammeOverview* ProgrammeOverview() const { return _programmeOverview; }

    void SetDefaultTexts() override;
    void AddListeners() override;
};

} // namespace Sprout
