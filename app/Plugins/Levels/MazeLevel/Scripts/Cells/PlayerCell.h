#pragma once

#include <optional>
#include <vector>

#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/MazeCell.h"
#include "engine/Core/Subscription.h"
#include "engine/Core/Template.h"
#include "engine/Core/Vector2.h"

namespace Engine {
class CircleCollider2D;
class Rigidbody2D;
class SceneObject;
} // namespace Engine

namespace Sprout::Avatar {
class AvatarView;
}

namespace Sprout::Levels::MazeLevelSpace {

class MazeControls;

// The child's avatar in the maze: a round body that the walls stop. While a finger (or the mouse)
// is down on the maze it walks towards it; on a desktop the arrow keys walk it too, keeping it in
// the middle of its corridor. It never goes faster than a few squares a second, so it cannot jump
// a wall, and a press on anything over the maze (a popup, the navigation bar) does not move it.
class PlayerCell : public MazeCell {
public:
    // Squares walked in a second.
    static constexpr float SquaresPerSecond = 5;

    // Set by the template:
    Sprout::Avatar::AvatarView* _avatarView = nullptr;
    Engine::Rigidbody2D* _rigidBody = nullptr;
    Engine::CircleCollider2D* _playerCollider2D = nullptr;
    MazeControls* _controls = nullptr;
    // Presses inside it steer the avatar.
    Engine::SceneObject* _touchArea = nullptr;

    static Engine::Template Template(MazeControls* controls, Engine::SceneObject* touchArea);

    // Set while a popup of the maze is up.
    bool IsMovementDisabled = false;

    bool IsTouched() const { return _isTouched; }
    void SetSize(float size) override;

    void OnStartMovement();
    void OnMovement();
    void OnEndMovement();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // The canvas point the pointer is at.
    std::optional<Engine::Vector2> PointerPosition() const;
    bool IsOnTheMaze(Engine::Vector2 canvasPoint) const;
    // This frame's walk towards the finger or along the arrow keys, in canvas units.
    Engine::Vector2 FingerStep(float reach) const;
    Engine::Vector2 KeyStep(float reach) const;

    std::vector<Engine::Subscription> _subscriptions;
    bool _usesControls = false;
    bool _isTouched = false;
    std::optional<Engine::Vector2> _target;
    bool _moving = false;
};

} // namespace Sprout::Levels::MazeLevelSpace
