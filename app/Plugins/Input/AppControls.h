#pragma once

#include <memory>

namespace Engine {
class InputActionAsset;
}

namespace Sprout {

// The application's raw pointer input: a tap for the video controls, and the movement and touch
// that the maze's player follows, or on a desktop its arrow keys. Touch screen and mouse drive the
// same actions.
class AppControls {
public:
    static std::unique_ptr<Engine::InputActionAsset> Create();
};

} // namespace Sprout
