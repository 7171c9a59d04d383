#pragma once

#include <string>

namespace Sprout::Levels::SwipeLevelSpace {

// What a card's info button opens: the word "definition" over the card's text, and back.
class DefinitionPopup {
public:
    static void Show(const std::string& text);
};

} // namespace Sprout::Levels::SwipeLevelSpace
