/*
 * Keeps a group of actions in the order they were added, finds them by name and passes enabling
 * and disabling on to each. AddAction accepts a name already present, and FindAction then returns
 * the earlier action.
 */
#include "engine/Input/InputActionMap.h"

#include <algorithm>
#include <cctype>

namespace Engine {

InputActionMap::InputActionMap(std::string name, std::string id) : _name(std::move(name)), _id(std::move(id)) {}

InputAction& InputActionMap::AddAction(std::string name, InputAction::Type type, std::string id,
                                       std::string expectedControlType, bool initialStateCheck)
{
    _actions.push_back(std::make_unique<InputAction>(std::move(name), type, std::move(id),
                                                     std::move(expectedControlType), initialStateCheck));
    return *_actions.back();
}

InputAction* InputActionMap::FindAction(std::string_view name) const
{
    for (const auto& action : _actions) {
        if (SameName(action->Name(), name))
            return action.get();
    }
    return nullptr;
}

bool InputActionMap::SameName(std::string_view a, std::string_view b)
{
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    // Characters are taken as unsigned because std::tolower is undefined for negative values other
    // than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

void InputActionMap::Enable()
{
    for (const auto& action : _actions)
        action->Enable();
}

void InputActionMap::Disable()
{
    for (const auto& action : _actions)
        action->Disable();
}

} // namespace Engine
