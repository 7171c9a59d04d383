#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input/InputActionMap.h"

namespace Engine {

// A set of action maps read from a JSON description compiled into the program:
//   {"name": ..., "maps": [{"name": ..., "id": ...,
//       "actions": [{"name": ..., "type": "Button" | "Value", "id": ..., "expectedControlType": ...,
//                    "initialStateCheck": bool}],
//       "bindings": [{"path": "<Mouse>/leftButton", "action": ..., "id": ...}]}],
//    "controlSchemes": []}
// Interactions, processors and composite bindings are not supported: they are logged and left
// out.
class InputActionAsset {
public:
    explicit InputActionAsset(std::string name);

    // Null, with the reason logged, when the description cannot be read.
    static std::unique_ptr<InputActionAsset> FromJson(std::string_view json);

    const std::string& Name() const { return _name; }
    InputActionMap& AddActionMap(std::string name, std::string id = {});
    const std::vector<std::unique_ptr<InputActionMap>>& ActionMaps() const { return _maps; }
    InputActionMap* FindActionMap(std::string_view name) const;
    // "Map/Action", or an action's name looked up in every map; null when absent.
    InputAction* FindAction(std::string_view nameOrPath) const;

    void Enable();
    void Disable();

private:
    std::string _name;
    std::vector<std::unique_ptr<InputActionMap>> _maps;
};

} // namespace Engine
