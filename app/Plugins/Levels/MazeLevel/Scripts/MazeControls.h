#pragma once

#include <memory>

namespace Engine {
class InputAction;
class InputActionAsset;
} // namespace Engine

namespace Sprout::Levels::MazeLevelSpace {

// The maze's input actions (the application's "MazeControllers"), held by the maze screen and
// shared by the avatar of each maze it builds. An avatar uses them from its activation to its
// end; they stay enabled while any avatar uses them, so a new maze's avatar keeps them whatever
// the order in which the old one ends and the new one begins.
class MazeControls {
public:
    MazeControls();
    ~MazeControls();
    MazeControls(const MazeControls&) = delete;
    MazeControls& operator=(const MazeControls&) = delete;

    // Null only when the controls' description cannot be read (logged).
    Engine::InputAction* ScreenTouch() const { return _screenTouch; }
    Engine::InputAction* Movement() const { return _movement; }
    // How the arrow keys steer, x to the right and y up, each from -1 to 1.
    float Horizontal() const;
    float Vertical() const;

    void Use();
    void Release();

private:
    void SetEnabled(bool enabled);

    std::unique_ptr<Engine::InputActionAsset> _asset;
    Engine::InputAction* _screenTouch = nullptr;
    Engine::InputAction* _movement = nullptr;
    Engine::InputAction* _left = nullptr;
    Engine::InputAction* _right = nullptr;
    Engine::InputAction* _up = nullptr;
    Engine::InputAction* _down = nullptr;
    int _users = 0;
};

} // namespace Sprout::Levels::MazeLevelSpace
