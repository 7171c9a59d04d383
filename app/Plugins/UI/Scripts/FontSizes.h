#pragma once

#include <vector>

namespace Engine {
class Label;
}

namespace Sprout::UI {

// Gives a set of auto-sized texts one common size.
class FontSizes {
public:
    // At the end of the frame (once they are laid out), every text's largest size becomes the
    // smallest size any of them took.
    static void SetSameSizeFor(const std::vector<Engine::Label*>& texts);
};

} // namespace Sprout::UI
