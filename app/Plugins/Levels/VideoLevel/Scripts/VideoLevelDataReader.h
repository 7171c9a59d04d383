#pragma once

#include <memory>

namespace Sprout {
class ContentFields;
class LevelData;
} // namespace Sprout

namespace Sprout::Levels::VideoLevelSpace {

// Reads a video level: its "VideoList", one entry at least, each with its "VideoLocalization"
// (a supported language) and "VideoUrl" (the video's name on the server).
class VideoLevelDataReader {
public:
    static std::shared_ptr<Sprout::LevelData> Read(Sprout::ContentFields& fields);
};

} // namespace Sprout::Levels::VideoLevelSpace
