#pragma once

#include <optional>
#include <string_view>

#include "engine/Core/Vector2.h"

namespace Engine {

class InputAction;
enum class Key;

// The device controls input actions can bind to. The touch controls follow the primary touch:
// the first finger down while no other is. The arrow keys are buttons held down.
enum class InputControl {
    MouseLeftButton, MousePosition, TouchPress, TouchPosition,
    KeyboardLeftArrow, KeyboardRightArrow, KeyboardUpArrow, KeyboardDownArrow,
};

// One raw mouse, touch or key report as a host reads it from the device.
struct DeviceInput {
    enum class Device { Mouse, Touchscreen, Keyboard };
    enum class Phase { Down, Move, Up };
    Device device = Device::Mouse;
    // Tells the fingers of a touch screen apart.
    int touchId = 0;
    Phase phase = Phase::Move;
    // Screen pixels from the top-left corner, y down (Canvas::ScreenToCanvas reads them).
    Vector2 position;
    // For the keyboard: the key that went down or up (a key held down reports once).
    Key key{};

    // A key going down or up.
    static DeviceInput Keyboard(Key key, Phase phase)
    {
        DeviceInput input;
        input.device = Device::Keyboard;
        input.phase = phase;
        input.key = key;
        return input;
    }
};

// Raw device input for the input actions: hosts queue what the devices report, the frame's
// input step updates the controls and tells the enabled actions bound to the controls that
// changed.
class InputSystem {
public:
    static void Queue(const DeviceInput& input);
    // The input step of the frame loop.
    static void Dispatch();
    // Forgets queued input and the devices' state (tests start from a known state).
    static void Reset();

    // The control a binding path names, such as "<Mouse>/leftButton",
    // "<Touchscreen>/primaryTouch/position" or "<Keyboard>/leftArrow" (letter case does not
    // matter); none when unknown.
    static std::optional<InputControl> ControlFromPath(std::string_view path);
    // A button control reads 1 pressed and 0 released in x; a position control reads the
    // position.
    static Vector2 ControlValue(InputControl control);
    static bool IsButton(InputControl control);

private:
    friend class InputAction;
    static void Register(InputAction* action);
    static void Unregister(InputAction* action);
};

} // namespace Engine
