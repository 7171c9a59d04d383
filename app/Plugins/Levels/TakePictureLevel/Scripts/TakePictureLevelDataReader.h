#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::TakePictureLevelSpace {

// Reads a TakePicture level; it has no field of its own.
class TakePictureLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::TakePictureLevelSpace
