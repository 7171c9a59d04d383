#pragma once

namespace Sprout::Levels::YNLevelSpace {

// How each question of a yes/no level is shown.
enum class YNType {
    // A picture and a text.
    Image = 0,
    // A video.
    Video = 1,
};

} // namespace Sprout::Levels::YNLevelSpace
