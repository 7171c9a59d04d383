#pragma once

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout {

// A development screen with one button per kind of popup, to look at each one and try it.
class PopupGallery {
public:
    static Engine::SceneObject* Build(Engine::Scene& scene, Engine::SceneObject* parent);
};

} // namespace Sprout
