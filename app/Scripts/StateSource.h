#pragma once

#include <typeindex>

namespace Engine {
class Scene;
}

namespace Sprout {

class State;

// Where the state controller gets a screen it has not made yet: the screen templates, which know
// every screen and sit above the screens' folders, seen from below them.
class StateSource {
public:
    // A new screen of exactly that type, made at the root of the scene. Throws "State doesn't
    // exist" for a type without a template.
    virtual State* GetState(std::type_index type, Engine::Scene& scene) const = 0;

protected:
    ~StateSource() = default;
};

} // namespace Sprout
