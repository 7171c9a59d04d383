#pragma once

#include <memory>

#include "engine/Assets/Sprite.h"
#include "engine/Platform/Device.h"

namespace Sprout {

// A picture drawn for one language (a language number, as the localisation numbers them).
struct SpriteLocalized {
    int Language = Engine::SystemLanguage::Unknown;
    std::shared_ptr<Engine::Sprite> Sprite;
};

} // namespace Sprout
