/*
 * Moves the child's avatar through the maze by touch or by keys. Input callbacks mostly record
 * state: whether a press began on the maze and where the finger is. Update turns that state into a
 * step each frame, towards the finger while touched and otherwise from the key axes, and hands it
 * to the rigid body. OnEnable and OnDisable pair the use and release of the controls and forget
 * any touch. Touch points and body positions are subtracted from one another, so they must share
 * the same units.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PlayerCell.h"

#include <algorithm>
#include <cmath>

#include "app/Plugins/Avatar/Scripts/AvatarView.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/CellObject.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeControls.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Input/InputAction.h"
#include "engine/Physics2D/CircleCollider2D.h"
#include "engine/Physics2D/Rigidbody2D.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/EventSystem.h"
#include "engine/UI/KeyboardNavigation.h"
#include "engine/UI/RectTransform.h"

namespace Sprout::Levels::MazeLevelSpace {

namespace {

// The body's circle against its square: a little room on each side in a corridor one square wide.
constexpr float BodyShare = 0.85f;

// The value nearest to `from` that lies within `reach` of it on the way to `to`.
float Toward(float from, float to, float reach) { return from + std::clamp(to - from, -reach, reach); }

} // namespace

Engine::Template PlayerCell::Template(MazeControls* controls, Engine::SceneObject* touchArea)
{
    return {"PlayerCell", [controls, touchArea](Engine::Scene& scene, Engine::SceneObject* parent) {
                Engine::SceneObject* object = CellObject::Make(scene, parent, "PlayerCell");
                auto* cell = object->AddComponent<PlayerCell>();
                cell->_rect = &object->Rect();
                cell->_avatarView = Sprout::Avatar::AvatarView::Build(scene, object);
                cell->_rigidBody = object->AddComponent<Engine::Rigidbody2D>();
                cell->_playerCollider2D = object->AddComponent<Engine::CircleCollider2D>();
                cell->_controls = controls;
                cell->_touchArea = touchArea;
                return object;
            }};
}

void PlayerCell::SetSize(float size)
{
    MazeCell::SetSize(size);
    // A square of 100 gives a radius of 42.5, leaving 7.5 free on each side.
    if (_playerCollider2D)
        _playerCollider2D->SetRadius(BodyShare * size / 2);
}

void PlayerCell::OnEnable()
{
    _isTouched = false;
    _target.reset();
    // The flag keeps Use and Release in pairs and prevents double subscriptions.
    if (!_controls || _usesControls)
        return;
    _usesControls = true;
    _controls->Use();
    if (Engine::InputAction* touch = _controls->ScreenTouch()) {
        _subscriptions.push_back(touch->Performed.Subscribe([this](const Engine::InputAction&) { OnStartMovement(); }));
        _subscriptions.push_back(touch->Canceled.Subscribe([this](const Engine::InputAction&) { OnEndMovement(); }));
    }
    if (Engine::InputAction* movement = _controls->Movement())
        _subscriptions.push_back(movement->Performed.Subscribe([this](const Engine::InputAction&) { OnMovement(); }));
}

void PlayerCell::OnDisable()
{
    // The handlers capture this cell, so they are dropped before the controls are released.
    _subscriptions.clear();
    if (_usesControls) {
        _usesControls = false;
        _controls->Release();
    }
    _isTouched = false;
    _target.reset();
}

std::optional<Engine::Vector2> PlayerCell::PointerPosition() const
{
    const Engine::Canvas* canvas = Object().GetComponentInParent<Engine::Canvas>();
    if (!canvas || !_controls || !_controls->Movement())
        return std::nullopt;
    return canvas->ScreenToCanvas(_controls->Movement()->ReadValue<Engine::Vector2>());
}

bool PlayerCell::IsOnTheMaze(Engine::Vector2 canvasPoint) const
{
    // The walk goes from the object hit up through its parents, so anything inside the touch area
    // counts, while an object outside it lying on top blocks the press.
    for (const Engine::SceneObject* hit = Engine::EventSystem::Raycast(canvasPoint); hit; hit = hit->Parent()) {
        if (hit == _touchArea)
            return true;
    }
    return false;
}

void PlayerCell::OnStartMovement()
{
    // A press is heard with the position it happened at.
    const std::optional<Engine::Vector2> point = PointerPosition();
    if (!point || !IsOnTheMaze(*point))
        return;
    // A press is recorded even while movement is disabled; Update is what holds the avatar still.
    _isTouched = true;
    _target = point;
}

void PlayerCell::OnMovement()
{
    // A press that began elsewhere never steers, even if the finger slides onto the maze.
    if (IsMovementDisabled || !_isTouched)
        return;
    _target = PointerPosition();
}

void PlayerCell::OnEndMovement()
{
    if (_rigidBody)
        _rigidBody->SetVelocity({0, 0});
    _moving = false;
    _isTouched = false;
    _target.reset();
}

Engine::Vector2 PlayerCell::FingerStep(float reach) const
{
    const Engine::Vector2 way = *_target - _rigidBody->Position();
    const float length = way.Length();
    // With a reach of 10, a way of (30, 40) is 50 long and becomes (6, 8). A zero way is returned
    // before the division.
    return length <= reach ? way : way * (reach / length);
}

// Along one axis the avatar is drawn to the middle of its corridor, so that it turns into a side
// corridor when it meets one instead of catching on the corner.
Engine::Vector2 PlayerCell::KeyStep(float reach) const
{
    const float horizontal = _controls->Horizontal();
    const float vertical = _controls->Vertical();
    if (horizontal == 0 && vertical == 0)
        return {};
    // Dividing by the length keeps diagonals from being faster: a reach of 10 with both axes at 1
    // gives about 7.07 on each.
    Engine::Vector2 step = Engine::Vector2{horizontal, vertical} * (reach / std::hypot(horizontal, vertical));
    // Squares stand side by side from the content's top-left corner; their middles are half a
    // square in.
    const float side = _rect->SizeDelta().x;
    // Drawn width over the content's own width: a side of 100 drawn 50 wide gives 0.5.
    const float scale = side > 0 ? _rect->WorldRect().width / side : 0;
    if (scale <= 0)
        return step;
    const Engine::Vector2 local = _rect->AnchoredPosition();
    // With a side of 100, position 230 lies in the third square, whose middle is 250.
    auto middle = [side](float position) { return (std::floor(position / side) + 0.5f) * side; };
    // The content's y is negative downwards, hence the two signs. With side 100, scale 0.5 and
    // reach 10, y at -130 may move 20 towards -150, which is a step of -10 once drawn.
    if (vertical == 0)
        step.y = (Toward(local.y, -middle(-local.y), reach / scale) - local.y) * scale;
    if (horizontal == 0)
        step.x = (Toward(local.x, middle(local.x), reach / scale) - local.x) * scale;
    return step;
}

void PlayerCell::Update()
{
    if (!_rigidBody || !_rect)
        return;
    // Nothing under a popup: the keys then belong to it.
    const bool steers = !IsMovementDisabled && (_isTouched ? _target.has_value() : Engine::KeyboardNavigation::ActiveScope() == nullptr);
    // Scaled by drawn width and frame time, so the speed in squares stays the same at any maze
    // size or frame rate.
    const float reach = SquaresPerSecond * _rect->WorldRect().width * Engine::Time::DeltaTime();
    // A touch takes precedence over the keys. FingerStep reads _target unchecked, which holds
    // because steering by touch requires it.
    const Engine::Vector2 step = !steers ? Engine::Vector2{} : _isTouched ? FingerStep(reach) : _controls ? KeyStep(reach) : Engine::Vector2{};
    if (step == Engine::Vector2{}) {
        // The velocity is cleared once, on the first frame without a step.
        if (_moving)
            _rigidBody->SetVelocity({0, 0});
        _moving = false;
        return;
    }
    _rigidBody->MovePosition(_rigidBody->Position() + step);
    _moving = true;
}

} // namespace Sprout::Levels::MazeLevelSpace
