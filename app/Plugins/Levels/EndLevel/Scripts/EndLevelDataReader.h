#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::EndLevelSpace {

// Reads an End level; it has no field of its own.
class EndLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::EndLevelSpace
