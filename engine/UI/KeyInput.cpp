/*
 * Converts between key values and their names through one table indexed by the enumeration's
 * value.
 */
#include "engine/UI/KeyInput.h"

#include <array>

namespace Engine {

namespace {

// In the order of the enumeration.
constexpr std::array<std::string_view, 38> Names = {
    "None",
    "Backspace", "Delete", "Enter", "Escape", "Tab",
    "Left", "Right", "Up", "Down", "Home", "End",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
};
// Catches a key added before Z without a table entry; it checks the count, not the order.
static_assert(static_cast<std::size_t>(Key::Z) + 1 == Names.size(), "every key has a name");

} // namespace

std::string_view KeyName(Key key)
{
    const auto index = static_cast<std::size_t>(key);
    // A value outside the enumeration gives an empty name.
    return index < Names.size() ? Names[index] : std::string_view();
}

std::optional<Key> KeyFromName(std::string_view name)
{
    // "None" is found like any other name and gives Key::None, not an empty result.
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == name)
            return static_cast<Key>(i);
    }
    return std::nullopt;
}

} // namespace Engine
