#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::PreviewLevelSpace {

// Reads a Preview level: its title source, picture, description and white panel choices.
class PreviewLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::PreviewLevelSpace
