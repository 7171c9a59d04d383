#pragma once

#include <string>

namespace Engine {

// Reads the labels' rich-text tags.
class RichText {
public:
    // The text as the HTML subset Qt's text layout reads; baseSize is the label's font size.
    static std::string ToHtml(const std::string& text, float baseSize);
    // The text with its recognised tags removed.
    static std::string ToPlain(const std::string& text);
};

} // namespace Engine
