#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::VoteLevelSpace {

// Reads a vote level: its navigation title, its "_spritesReferences" (one picture at least, each
// of a content package) and its "_maximumVote", brought between 1 and the number of pictures with
// a warning, so that the child can always continue.
class VoteLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::VoteLevelSpace
