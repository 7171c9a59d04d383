#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout {

// A development screen showing every widget of the kit, to look at and try.
class WidgetGallery {
public:
    static Engine::SceneObject* Build(Engine::Scene& scene, Engine::SceneObject* parent);
};

} // namespace Sprout
