#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets/AssetReference.h"
#include "engine/Core/Color.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::TrainLevelSpace {

// One category of a train level: its pictures to pick from and the tint of its station.
class CategoryData {
public:
    // Set by the catalogue:
    // The pictures of content packages, in display order; at least one.
    std::vector<Engine::AssetReference> _sprites;
    Engine::Color _categoryColors = Engine::Color::White();

    // Run time, at every load: the pictures by position (null until one has come, or for one
    // that could not be had) and the localised title.
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;
    std::string Title;

    const std::vector<Engine::AssetReference>& SpritesReferences() const { return _sprites; }
    Engine::Color Color() const { return _categoryColors; }
};

} // namespace Sprout::Levels::TrainLevelSpace
