#pragma once

#include <functional>
#include <string>

namespace Engine {

class Scene;
class SceneObject;

// A registered builder of an object tree (a screen, a popup block, a row). Instantiating it runs
// the builder, then the creation steps of every component it made, in execution order.
struct Template {
    std::string name;
    std::function<SceneObject*(Scene& scene, SceneObject* parent)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

} // namespace Engine
