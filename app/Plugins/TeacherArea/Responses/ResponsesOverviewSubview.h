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
class Classroom;
class ModuleData;
class Programme;
}

namespace Sprout::TeacherArea::Responses {

// The classroom's programmes, each with its themes and one chip per module; the chips of the
// modules whose levels keep answers to read can be chosen.
class ResponsesOverviewSubview : public Sprout::Subview {
public:
    static constexpr float MODULE_WIDTH = 400;

    // Set by the template:
    Engine::SceneObject* _programmesContent = nullptr;
    Engine::Template _programmeContainerTemplate;
    // Said in place of the programmes while no classroom is chosen.
    Engine::Label* _noClassroomText = nullptr;

    Engine::Event<std::shared_ptr<ModuleData>, std::shared_ptr<Sprout::Classroom>> OnModuleSelected;

    // The subview filling its parent.
    static ResponsesOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    void SetDefaultTexts() override;
    // Without a classroom the overview is emptied and says so.
    void SetProgrammes(const std::vector<std::shared_ptr<Programme>>& programmes, const std::shared_ptr<Sprout::Classroom>& classroom);

private:
    // The chips hold their modules weakly: the programmes on show are kept here.
    std::vector<std::shared_ptr<Programme>> _programmes;
};

} // namespace Sprout::TeacherArea::Responses
