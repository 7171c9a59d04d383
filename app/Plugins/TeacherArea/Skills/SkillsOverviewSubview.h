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
class ModuleData;
class Programme;
}

namespace Sprout::TeacherArea::Skills {

// The programmes taught to the classroom: each with its description behind an information
// button, its themes and one chip per module, which opens what the module works on.
class SkillsOverviewSubview : public Sprout::Subview {
public:
    static constexpr float MODULE_WIDTH = 400;

    // Set by the template:
    Engine::SceneObject* _programmesContent = nullptr;
    Engine::Template _programmeContainerTemplate;
    // Said in place of the programmes while no classroom is chosen.
    Engine::Label* _noClassroomText = nullptr;

    Engine::Event<std::shared_ptr<ModuleData>> OnModuleSelected;

    // The subview filling its parent.
    static SkillsOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    void SetDefaultTexts() override;
    void SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes);
    // Without a classroom there are no programmes to show, and the overview says why.
    void ToggleNoClassroom(bool value);

private:
    // The chips hold their modules weakly: the programmes on show are kept here.
    std::vector<std::shared_ptr<Programme>> _programmes;
};

} // namespace Sprout::TeacherArea::Skills
