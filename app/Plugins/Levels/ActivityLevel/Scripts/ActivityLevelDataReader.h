#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::ActivityLevelSpace {

// Reads an activity level: its navigation title and its "Activities", one at least, each with its
// pictures of content packages ("_activitySpriteMasc", "_activitySpriteFem", "_answerSprite"), any
// of which may be left out.
class ActivityLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::ActivityLevelSpace
