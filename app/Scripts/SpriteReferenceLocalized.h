#pragma once

#include "engine/Assets/AssetReference.h"
#include "engine/Platform/Device.h"

namespace Sprout {

// A picture of a content package drawn for one language, loaded when it is needed.
struct SpriteReferenceLocalized {
    int Language = Engine::SystemLanguage::Unknown;
    Engine::AssetReference Sprite;
};

} // namespace Sprout
