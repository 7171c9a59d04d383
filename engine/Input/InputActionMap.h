#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input/InputAction.h"

namespace Engine {

// A named group of actions enabled and disabled together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name, std::string id = {});

    const std::string& Name() const { return _name; }
    const std::string& Id() const { return _id; }
    InputAction& AddAction(std::string name, InputAction::Type type, std::string id = {},
                           std::string expectedControlType = {}, bool initialStateCheck = false);
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    // By name, whatever the letter case; null when absent.
    InputAction* FindAction(std::string_view name) const;

    void Enable();
    void Disable();

    // Names of maps and actions compare without letter case.
    static bool SameName(std::string_view a, std::string_view b);

private:
    std::string _name;
    std::string _id;
    std::vector<std::unique_ptr<InputAction>> _actions;
};

} // namespace Engine
