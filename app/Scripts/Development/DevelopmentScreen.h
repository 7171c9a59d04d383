#pragma once

#include <string>

namespace Engine {
class Scene;
class SceneObject;
}

namespace Sprout {

// The frame of a development screen: the house background, a navigation bar with its title and a
// scrolling column for what the screen shows.
class DevelopmentScreen {
public:
    struct Parts {
        Engine::SceneObject* root;
        // Where the screen's own content goes, one block under the other.
        Engine::SceneObject* content;
    };

    // Call inside the screen's own build scope.
    static Parts Build(Engine::Scene& scene, Engine::SceneObject* parent, const std::string& name, const std::string& title);
};

} // namespace Sprout
