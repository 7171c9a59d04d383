#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::CrosswordLevelSpace {

// Reads a crossword level of the catalogue, each grid text read and checked with it:
//   { "Type": "Crossword", "Number": 1, "CycleMask": 28, "_games": [ { "_localizedGames": [
//       { "_gameLocalization": 10, "_gameText": "Texts/Crosswords/cat_EN.txt",
//         "_openedLetterRatio": 0.2, "HintType": 1, "HintSprites": [ "Pictures/....svg" ] } ] } ] }
class CrosswordLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::CrosswordLevelSpace
