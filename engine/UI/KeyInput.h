#pragma once

#include <string>

namespace Engine {

// Keys the engine tells apart. Letter keys are named "A" to "Z"; any other key arrives only as
// the text it types.
enum class Key {
    None,
    Backspace, Delete, Enter, Escape, Tab,
    Left, Right, Up, Down, Home, End,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};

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
