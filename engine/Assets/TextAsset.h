#pragma once

#include <string>

namespace Engine {

// A named text resource: a text file of the content folder, read whole.
struct TextAsset {
    std::string Name; // the file's name without its folder and extension
    std::string Text; // UTF-8

    bool operator==(const TextAsset&) const = default;
};

} // namespace Engine
