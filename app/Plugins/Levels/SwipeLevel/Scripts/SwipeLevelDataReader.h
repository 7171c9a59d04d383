#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::SwipeLevelSpace {

// Reads a swipe level: its modes and its cards, whose pictures are content package references
// ("<label>/<file name>").
class SwipeLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::SwipeLevelSpace
