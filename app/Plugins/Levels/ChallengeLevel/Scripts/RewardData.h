#pragma once

#include <memory>
#include <string>

#include "engine/Assets/AssetReference.h"

namespace Engine {
class Sprite;
}

namespace Sprout {

// One card of the challenge grid.
struct RewardData {
    // The text shown.
    std::string name;
    // The card's position in the grid: the child's own challenges first, then the authored ones.
    int number = 0;
    // The child's own challenges can be deleted.
    bool canBeDeleted = false;
    // Null until it comes.
    std::shared_ptr<Engine::Sprite> sprite;
    Engine::AssetReference spriteRef;
};

} // namespace Sprout
