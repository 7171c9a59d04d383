#pragma once

#include "app/Scripts/Subview.h"

namespace Engine {
class Label;
class Scene;
class SceneObject;
}

namespace Sprout {
class ModuleData;
}

namespace Sprout::TeacherArea::Skills {

// What a module works on and the tips for leading it, as the teacher prepares a session.
class ModuleOverviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::Label* _moduleName = nullptr;
    Engine::Label* _explanationText = nullptr;
    // Inside the tips block, shown only when there are tips.
    Engine::Label* _tipsText = nullptr;
    Engine::Label* _tipsTitle = nullptr;

    // The subview filling its parent.
    static ModuleOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    void SetDefaultTexts() override;
    void SetModule(const ModuleData& moduleData);
};

} // namespace Sprout::TeacherArea::Skills
