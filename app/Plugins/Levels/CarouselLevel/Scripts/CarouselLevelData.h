#pragma once

#include <memory>
#include <vector>

#include "app/Plugins/Levels/LevelDataWithNavigationTitle.h"
#include "engine/Assets/AssetReference.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::CarouselLevelSpace {

// A slideshow of pictures, browsed forwards and backwards; nothing is asked or kept.
class CarouselLevelData : public Sprout::LevelDataWithNavigationTitle {
public:
    // The pictures of content packages, in show order; at least one.
    std::vector<Engine::AssetReference> _spritesReferences;

    // Run time, at every load: the pictures by position (null for one that could not be had).
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;

    const std::vector<Engine::AssetReference>& SpriteRefList() const { return _spritesReferences; }
    std::shared_ptr<Sprout::Level> GetLevel() override;
};

} // namespace Sprout::Levels::CarouselLevelSpace
