/*
 * Looks up the maze's input actions in an asset it owns and switches them together by counting
 * users. If the asset cannot be made, the action pointers stay null and the steering values read
 * as zero.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeControls.h"

#include "app/Plugins/Input/AppControls.h"
#include "engine/Core/Guard.h"
#include "engine/Input/InputActionAsset.h"

namespace Sprout::Levels::MazeLevelSpace {

namespace {
float Held(const Engine::InputAction* action) { return action ? action->ReadValue<float>() : 0.0f; }
} // namespace

MazeControls::MazeControls() : _asset(Sprout::AppControls::Create())
{
    if (Engine::Guard::Refuses(!_asset, "The maze has no controls: its avatar cannot move"))
        return;
    _screenTouch = _asset->FindAction("MazeControllers/ScreenTouch");
    _movement = _asset->FindAction("MazeControllers/Movement");
    _left = _asset->FindAction("MazeControllers/Left");
    _right = _asset->FindAction("MazeControllers/Right");
    _up = _asset->FindAction("MazeControllers/Up");
    _down = _asset->FindAction("MazeControllers/Down");
}

MazeControls::~MazeControls() = default;

// Opposite keys held together cancel out: 1 - 1 = 0.
float MazeControls::Horizontal() const { return Held(_right) - Held(_left); }

float MazeControls::Vertical() const { return Held(_up) - Held(_down); }

void MazeControls::Use()
{
    // Only the first user switches the actions on. When a new avatar starts before the old one
    // ends, the count goes 1, 2, 1 and nothing is switched.
    if (++_users == 1)
        SetEnabled(true);
}

void MazeControls::Release()
{
    // A release without a matching use is ignored, so the count cannot go below zero.
    if (_users > 0 && --_users == 0)
        SetEnabled(false);
}

void MazeControls::SetEnabled(bool enabled)
{
    for (Engine::InputAction* action : {_screenTouch, _movement, _left, _right, _up, _down}) {
        if (!action)
            continue;
        if (enabled)
            action->Enable();
        else
            action->Disable();
    }
}

} // namespace Sprout::Levels::MazeLevelSpace
