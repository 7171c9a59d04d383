#pragma once

#include <string>

namespace Sprout::Levels::VideoLevelSpace {

// One language's video of a video level.
class VideoLocalized {
public:
    // The language it is in, numbered as the device numbers languages (English 10, French 14).
    int VideoLocalization = 0;
    // Its name on the video server, without folder or extension.
    std::string VideoUrl;
};

} // namespace Sprout::Levels::VideoLevelSpace
