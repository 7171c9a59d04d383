#pragma once

#include <memory>

#include "app/Scripts/Subview.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
class ScrollRect;
}

namespace Sprout {
class Classroom;
class ModuleData;
namespace Utilities {
class ScrollViewUtilities;
}
} // namespace Sprout

namespace Sprout::TeacherArea::Responses {

// The class's results in one module: a block per level that keeps answers to read, in the
// module's order.
class ResponseModuleOverviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _container = nullptr;
    Engine::Template _levelTemplate;
    Utilities::ScrollViewUtilities* _scrollViewUtilities = nullptr;
    Engine::ScrollRect* _scrollRect = nullptr;

    // The subview filling its parent.
    static ResponseModuleOverviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& parent);

    // Counts the answers anew from the classroom's students as they are now.
    void SetModule(const ModuleData& moduleData, const Sprout::Classroom& classroom);
};

} // namespace Sprout::TeacherArea::Responses
