#pragma once

#include <string>

namespace Sprout::Levels::IdentificationLevelSpace {

// One answer a card offers: whether it is right (a card may have several right ones), then its
// text and whether the child chose it when the game was last continued.
class ChoiceData {
public:
    bool IsCorrect = false;

    std::string Text;
    bool IsSelected = false;
};

} // namespace Sprout::Levels::IdentificationLevelSpace
