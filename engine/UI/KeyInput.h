#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Keys the engine tells apart. Letter keys are named "A" to "Z"; any other key arrives only as
// the text it types.
enum class Key {
    None,
    Backspace, Delete, Enter, Escape, Tab,
    Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

// A key's name as written in authored data and logs: "Backspace", "Enter", "A"...
std::string_view KeyName(Key key);
// The key of that name (exact case), or none.
std::optional<Key> KeyFromName(std::string_view name);

// One key press or one piece of typed text as a host reports it. A press of a printable key
// carries the text it types; text from an input method or a paste comes with no key.
struct KeyInput {
    Key key = Key::None;
    // UTF-8.
    std::string text;
    bool shift = false;
    bool control = false;
};

} // namespace Engine
