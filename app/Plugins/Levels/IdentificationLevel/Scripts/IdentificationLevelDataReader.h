#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::IdentificationLevelSpace {

// Reads an identification level: its "Games", one at least, each of exactly four "Cards", each
// card with its "SpriteReference" (a content package's picture), its video if any, and one
// "Choices" entry at least.
class IdentificationLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::IdentificationLevelSpace
