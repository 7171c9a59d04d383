#pragma once

#include <memory>
#include <string>

#include "engine/Assets/AssetReference.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::MazeLevelSpace {

// One thing to find in the maze: its picture in a content package, then what every load of the
// level fills in.
class CollectibleData {
public:
    Engine::AssetReference _spriteReference;

    const Engine::AssetReference& SpriteReference() const { return _spriteReference; }

    std::string Title;
    std::string Description;
    // Shown behind the popup's question mark; empty without one.
    std::string Definition;
    // Null when the picture could not be had.
    std::shared_ptr<Engine::Sprite> Sprite;
};

} // namespace Sprout::Levels::MazeLevelSpace
