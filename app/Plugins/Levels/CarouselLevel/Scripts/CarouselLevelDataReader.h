#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::CarouselLevelSpace {

// Reads a carousel level: its navigation title and its "_spritesReferences", one picture at least,
// each of a content package.
class CarouselLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::CarouselLevelSpace
