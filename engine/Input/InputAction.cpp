/*
 * Turns changes of device controls into Performed and Canceled events. Enable registers the action
 * with InputSystem, which can then reach ControlChanged and CheckInitialState; both lead to Drive,
 * which reads the control and decides which event to raise. The _performed flag links the two
 * events: Canceled is raised only after a Performed that has not been canceled yet.
 */
#include "engine/Input/InputAction.h"

#include <algorithm>

#include "engine/Core/Log.h"

namespace Engine {

namespace {
// How far a control is from rest: pressed or not for a button, off the origin for a position.
float Actuation(InputControl control)
{
    const Vector2 value = InputSystem::ControlValue(control);
    return InputSystem::IsButton(control) ? value.x : value.Length();
}

// The actuation from which a button action counts as pressed; exactly 0.5 is enough.
constexpr float PressPoint = 0.5f;
} // namespace

InputAction::InputAction(std::string name, Type type, std::string id, std::string expectedControlType,
                         bool initialStateCheck)
    : _name(std::move(name)), _type(type), _id(std::move(id)), _expectedControlType(std::move(expectedControlType)),
      _initialStateCheck(initialStateCheck)
{
}

// InputSystem holds a plain pointer to the action, which must not outlive it. No Canceled is
// raised here.
InputAction::~InputAction() { InputSystem::Unregister(this); }

void InputAction::AddBinding(const std::string& path, std::string id)
{
    InputBinding binding{path, std::move(id), InputSystem::ControlFromPath(path)};
    if (!binding.control)
        Log::Warning("Input action " + _name + ": the binding " + path + " names no known control; it drives nothing");
    _bindings.push_back(std::move(binding));
}

bool InputAction::IsBound(InputControl control) const
{
    return std::any_of(_bindings.begin(), _bindings.end(),
                       [control](const InputBinding& binding) { return binding.control == control; });
}

void InputAction::Enable()
{
    if (_enabled)
        return;
    _enabled = true;
    _pendingInitialCheck = _initialStateCheck;
    InputSystem::Register(this);
}

void InputAction::Disable()
{
    if (!_enabled)
        return;
    _enabled = false;
    _pendingInitialCheck = false;
    InputSystem::Unregister(this);
    // The state is cleared before the event, so a handler that reads the action sees it at rest.
    if (_performed) {
        _performed = false;
        _value = {};
        Canceled.Raise(*this);
    }
}

void InputAction::CheckInitialState()
{
    if (!_pendingInitialCheck)
        return;
    // Cleared first, so one Enable leads to one check. The first binding away from rest drives the
    // action and the others are not tried.
    _pendingInitialCheck = false;
    for (const InputBinding& binding : _bindings) {
        if (binding.control && Actuation(*binding.control) > 0) {
            Drive(*binding.control);
            return;
        }
    }
}

void InputAction::ControlChanged(InputControl control)
{
    if (IsBound(control))
        Drive(control);
}

void InputAction::Drive(InputControl control)
{
    if (_type == Type::Button) {
        // Pressed while any bound control is.
        float actuation = 0;
        // The strongest control counts, not the one that changed. With two keys held, releasing
        // one leaves the maximum at 1 and raises nothing; releasing the second gives 0 and raises
        // Canceled.
        for (const InputBinding& binding : _bindings) {
            if (binding.control)
                actuation = std::max(actuation, Actuation(*binding.control));
        }
        _driver = control;
        _value = {actuation, 0};
        if (!_performed && actuation >= PressPoint) {
            _performed = true;
            Performed.Raise(*this);
        } else if (_performed && actuation < PressPoint) {
            _performed = false;
            Canceled.Raise(*this);
        }
        return;
    }
    _driver = control;
    _value = InputSystem::ControlValue(control);
    // Unlike a button, this raises Performed again at each change away from zero. A position
    // exactly at the origin counts as rest.
    if (Actuation(control) > 0) {
        _performed = true;
        Performed.Raise(*this);
    } else if (_performed) {
        _performed = false;
        Canceled.Raise(*this);
    }
}

template <>
float InputAction::ReadValue<float>() const
{
    // The kind of value is known from the driving control, so before anything has driven the
    // action this gives 0 without an error.
    if (_driver && !InputSystem::IsButton(*_driver) && _type == Type::Value) {
        Log::Error("Input action " + _name + " gives a position, not a number");
        return 0;
    }
    return _value.x;
}

template <>
Vector2 InputAction::ReadValue<Vector2>() const
{
    // A button action is refused whatever drives it, since Drive stores its actuation in x alone.
    if (_type == Type::Button || (_driver && InputSystem::IsButton(*_driver))) {
        Log::Error("Input action " + _name + " gives a number, not a position");
        return {};
    }
    return _value;
}

} // namespace Engine
