#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Vector2.h"
#include "engine/Input/InputSystem.h"

namespace Engine {

// One binding of an action to a device control, by its control path.
struct InputBinding {
    std::string path;
    std::string id;
    // None when the path names no control the engine knows.
    std::optional<InputControl> control;
};

// A named input that any of its bound controls drives. A button action is performed when a bound
// control is pressed and canceled when every one is released. A value action is performed at
// every change of a bound control to a value other than zero (each move of a bound position)
// and canceled when the control that drives it goes back to zero. With the initial state check,
// enabling a value action performs it at the next input step with what its controls show
// already (where the mouse is). Only enabled actions hear their controls; disabling an action in
// progress cancels it.
class InputAction {
public:
    enum class Type { Button, Value };

    InputAction(std::string name, Type type, std::string id = {}, std::string expectedControlType = {},
                bool initialStateCheck = false);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    Type GetType() const { return _type; }
    const std::string& ExpectedControlType() const { return _expectedControlType; }
    bool InitialStateCheck() const { return _initialStateCheck; }
    // A path that names no known control is kept, logged, and drives nothing.
    void AddBinding(const std::string& path, std::string id = {});
    const std::vector<InputBinding>& Bindings() const { return _bindings; }

    void Enable();
    void Disable();
    bool Enabled() const { return _enabled; }

    Event<const InputAction&> Performed;
    Event<const InputAction&> Canceled;

    // The value of the control that last drove the action: float for a button (1 pressed,
    // 0 released), Vector2 for a position. Reading a type the control does not give logs an
    // error and gives the type's zero.
    template <class T>
    T ReadValue() const;

private:
    friend class InputSystem;
    bool IsBound(InputControl control) const;
    void ControlChanged(InputControl control);
    void CheckInitialState();
    void Drive(InputControl control);

    std::string _name;
    Type _type;
    std::string _id;
    std::string _expectedControlType;
    bool _initialStateCheck;
    std::vector<InputBinding> _bindings;
    bool _enabled = false;
    bool _pendingInitialCheck = false;
    bool _performed = false;
    Vector2 _value;
    std::optional<InputControl> _driver;
};

template <>
float InputAction::ReadValue<float>() const;
template <>
Vector2 InputAction::ReadValue<Vector2>() const;

} // namespace Engine
