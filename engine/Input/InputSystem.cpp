/*
 * Keeps the current state of the mouse, the primary touch and the arrow keys, and turns queued
 * reports into notices for enabled actions. Queue only stores a report; Dispatch lets the enabled
 * actions check their initial state, then applies the reports in order and announces each changed
 * control before it takes the next report. An action that calls ControlValue during a notice thus
 * sees the devices as that report left them. Everything shares the one Devices object behind
 * State, which has no lock, so calls must not overlap between threads.
 */
#include "engine/Input/InputSystem.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/Input/InputAction.h"
#include "engine/UI/KeyInput.h"

namespace Engine {

namespace {

struct Devices {
    std::vector<DeviceInput> queued;
    // These pointers do not own the actions, so an action has to be unregistered before it is
    // destroyed.
    std::vector<InputAction*> enabled;
    bool mouseLeft = false;
    Vector2 mousePosition;
    // The id of the finger being followed; whether it is set is also the value of TouchPress.
    std::optional<int> primaryTouch;
    Vector2 touchPosition;
    std::vector<InputControl> keysDown;
};

Devices& State()
{
    static Devices devices;
    return devices;
}

std::optional<InputControl> ControlOf(Key key)
{
    switch (key) {
    case Key::Left: return InputControl::KeyboardLeftArrow;
    case Key::Right: return InputControl::KeyboardRightArrow;
    case Key::Up: return InputControl::KeyboardUpArrow;
    case Key::Down: return InputControl::KeyboardDownArrow;
    default: return std::nullopt;
    }
}

bool IsKey(InputControl control)
{
    return control == InputControl::KeyboardLeftArrow || control == InputControl::KeyboardRightArrow ||
           control == InputControl::KeyboardUpArrow || control == InputControl::KeyboardDownArrow;
}

bool IsDown(InputControl key)
{
    const auto& down = State().keysDown;
    return std::find(down.begin(), down.end(), key) != down.end();
}

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Applies one report to the devices; the controls it changed, positions before presses so that
// a press is heard with the position it happened at.
std::vector<InputControl> Apply(const DeviceInput& input)
{
    Devices& d = State();
    std::vector<InputControl> changed;
    // A control is listed only when its value differs, so a report that repeats the known position
    // causes no notice.
    auto moveTo = [&](Vector2& position, InputControl control) {
        if (position != input.position) {
            position = input.position;
            changed.push_back(control);
        }
    };
    auto press = [&](bool& pressed, bool now, InputControl control) {
        if (pressed != now) {
            pressed = now;
            changed.push_back(control);
        }
    };
    if (input.device == DeviceInput::Device::Keyboard) {
        const std::optional<InputControl> key = ControlOf(input.key);
        // The last test drops reports that change nothing: a Down for a held key or an Up for a
        // released one. It also guarantees that the erase below finds its key.
        if (!key || input.phase == DeviceInput::Phase::Move || IsDown(*key) == (input.phase == DeviceInput::Phase::Down))
            return changed;
        if (input.phase == DeviceInput::Phase::Down)
            d.keysDown.push_back(*key);
        else
            d.keysDown.erase(std::find(d.keysDown.begin(), d.keysDown.end(), *key));
        changed.push_back(*key);
        return changed;
    }
    if (input.device == DeviceInput::Device::Mouse) {
        moveTo(d.mousePosition, InputControl::MousePosition);
        // A Down at a new place gives MousePosition and then MouseLeftButton, while a Move gives
        // MousePosition at most.
        if (input.phase != DeviceInput::Phase::Move)
            press(d.mouseLeft, input.phase == DeviceInput::Phase::Down, InputControl::MouseLeftButton);
        return changed;
    }
    // Only a Down can claim the primary touch. If finger 1 lifts while finger 2 is still held,
    // finger 2 is not taken over; the next finger down is.
    if (input.phase == DeviceInput::Phase::Down && !d.primaryTouch) {
        d.primaryTouch = input.touchId;
        moveTo(d.touchPosition, InputControl::TouchPosition);
        changed.push_back(InputControl::TouchPress);
        return changed;
    }
    // An empty optional equals no id, so this drops moves and lifts when no finger is followed, as
    // well as reports from other fingers.
    if (d.primaryTouch != input.touchId)
        return changed;
    moveTo(d.touchPosition, InputControl::TouchPosition);
    if (input.phase == DeviceInput::Phase::Up) {
        // Only the press ends here: TouchPosition goes on reading the place where the finger
        // lifted.
        d.primaryTouch.reset();
        changed.push_back(InputControl::TouchPress);
    }
    return changed;
}

// Calls each action enabled now that is still enabled when its turn comes.
template <class Call>
void ForEnabled(Call call)
{
    // A copy is walked because a call may enable or disable actions and so change the list.
    // Looking in the live list before each call keeps a removed action from being used, and one
    // added meanwhile waits for the next round.
    const std::vector<InputAction*> snapshot = State().enabled;
    for (InputAction* action : snapshot) {
        const auto& live = State().enabled;
        if (std::find(live.begin(), live.end(), action) != live.end())
            call(*action);
    }
}

} // namespace

void InputSystem::Queue(const DeviceInput& input) { State().queued.push_back(input); }

void InputSystem::Dispatch()
{
    ForEnabled([](InputAction& action) { action.CheckInitialState(); });
    std::vector<DeviceInput> queued;
    // Swapping empties the shared queue before any report is handled, so input queued by an action
    // during this step waits for the next Dispatch and cannot disturb the loop.
    queued.swap(State().queued);
    for (const DeviceInput& input : queued) {
        // Apply finishes the whole report before the first notice, so an action hearing
        // MousePosition already reads the new button state too.
        for (InputControl control : Apply(input))
            ForEnabled([control](InputAction& action) { action.ControlChanged(control); });
    }
}

void InputSystem::Reset()
{
    // The enabled list is left alone, so actions stay registered, and they get no notice that the
    // controls went back to their defaults.
    Devices& d = State();
    d.queued.clear();
    d.mouseLeft = false;
    d.mousePosition = {};
    d.primaryTouch.reset();
    d.touchPosition = {};
    d.keysDown.clear();
}

std::optional<InputControl> InputSystem::ControlFromPath(std::string_view path)
{
    const std::string lower = Lower(path);
    // Paths are compared in lower case, so the literals here must be written in lower case to
    // match.
    if (lower == "<mouse>/leftbutton")
        return InputControl::MouseLeftButton;
    if (lower == "<mouse>/position")
        return InputControl::MousePosition;
    if (lower == "<touchscreen>/press" || lower == "<touchscreen>/primarytouch/press")
        return InputControl::TouchPress;
    if (lower == "<touchscreen>/position" || lower == "<touchscreen>/primarytouch/position")
        return InputControl::TouchPosition;
    if (lower == "<keyboard>/leftarrow")
        return InputControl::KeyboardLeftArrow;
    if (lower == "<keyboard>/rightarrow")
        return InputControl::KeyboardRightArrow;
    if (lower == "<keyboard>/uparrow")
        return InputControl::KeyboardUpArrow;
    if (lower == "<keyboard>/downarrow")
        return InputControl::KeyboardDownArrow;
    return std::nullopt;
}

Vector2 InputSystem::ControlValue(InputControl control)
{
    const Devices& d = State();
    switch (control) {
    case InputControl::MouseLeftButton: return {d.mouseLeft ? 1.0f : 0.0f, 0};
    case InputControl::MousePosition: return d.mousePosition;
    case InputControl::TouchPress: return {d.primaryTouch ? 1.0f : 0.0f, 0};
    case InputControl::TouchPosition: return d.touchPosition;
    case InputControl::KeyboardLeftArrow:
    case InputControl::KeyboardRightArrow:
    case InputControl::KeyboardUpArrow:
    case InputControl::KeyboardDownArrow: return {IsDown(control) ? 1.0f : 0.0f, 0};
    }
    return {};
}

bool InputSystem::IsButton(InputControl control)
{
    return control == InputControl::MouseLeftButton || control == InputControl::TouchPress || IsKey(control);
}

void InputSystem::Register(InputAction* action)
{
    auto& enabled = State().enabled;
    // An action is listed once however often it registers, so it hears each change once.
    if (std::find(enabled.begin(), enabled.end(), action) == enabled.end())
        enabled.push_back(action);
}

void InputSystem::Unregister(InputAction* action)
{
    auto& enabled = State().enabled;
    // Removing an action that is not listed does nothing.
    enabled.erase(std::remove(enabled.begin(), enabled.end(), action), enabled.end());
}

} // namespace Engine
