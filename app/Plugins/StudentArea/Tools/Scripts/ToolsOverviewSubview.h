#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout::StudentArea {

class ToolCell;

// The student's tools, one card each; the homework timer is the one tool.
class ToolsOverviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    ToolCell* _homeWorkCell = nullptr;

    Engine::Event<> OnHomeworkSelected;

    // The subview filling its parent.
    static ToolsOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    void SetDefaultTexts() override;
    void AddListeners() override;
};

} // namespace Sprout::StudentArea
