#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/UI/KeyInput.h"

namespace Engine {
class Sprite;
}

namespace Sprout {

// One entry of the letter table: the letter's key and its badge picture.
struct LetterToSprite {
    Engine::Key KeyCode = Engine::Key::None;
    std::shared_ptr<Engine::Sprite> Sprite;
};

// The pictures of the initial-letter badges, one per letter key, with a picture for any other
// first character (an accented letter, a digit, nothing at all).
class LettersToSpriteData {
public:
    std::vector<LetterToSprite> List;
    std::shared_ptr<Engine::Sprite> Fallback;

    // The picture of the first entry whose key is named `letter` ("A" to "Z"), else Fallback.
    std::shared_ptr<Engine::Sprite> GetSprite(const std::string& letter) const;
};

} // namespace Sprout
