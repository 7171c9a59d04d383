#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::YNLevelSpace {

// Reads a yes/no level: its presentation, mode, popups and questions ("YNType" holds how the
// questions are shown, as "Type" names the level's type).
class YNLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::YNLevelSpace
