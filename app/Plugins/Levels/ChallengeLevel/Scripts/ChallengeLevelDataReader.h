#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::ChallengeLevelSpace {

// Reads a challenge level of the catalogue:
//   { "Type": "Challenge", "Number": 3, "CycleMask": 28, "_defaultSpriteReference": "P02_T03/Own.svg",
//     "_cards": [ { "_spriteReference": "P02_T03/Smile.svg", "_challengeLabel": "smile" } ] }
class ChallengeLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::ChallengeLevelSpace
