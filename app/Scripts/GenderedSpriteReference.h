#pragma once

#include <string>
#include <utility>

#include "engine/Assets/AssetReference.h"

namespace Sprout {

// The catalogue's reference to a gendered picture; loaded and used as any picture reference.
class GenderedSpriteReference : public Engine::AssetReference {
public:
    GenderedSpriteReference() = default;
    explicit GenderedSpriteReference(std::string guid) : Engine::AssetReference(std::move(guid)) {}
};

} // namespace Sprout
