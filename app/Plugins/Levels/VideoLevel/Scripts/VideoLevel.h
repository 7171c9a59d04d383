#pragma once

#include <memory>
#include <string>

#include "app/Plugins/Levels/Level.h"

namespace Sprout::Levels::VideoLevelSpace {

class VideoLevelData;

// A video of the module in the child's language: the screen opens once the video is on the
// device, and the child watches it in the full-screen player. Nothing is saved.
class VideoLevel : public Sprout::Level {
public:
    // A video watched to its end gives these.
    static constexpr int PointsGained = 5;

    std::shared_ptr<VideoLevelData> Data;

    void Load(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation) override;

private:
    void ShowScreen(Sprout::StateEventChannel& stateEventChannel, Sprout::Animation animation, const std::string& path);

    // Each load waits for its own video; the answer to an earlier load is not shown.
    int _loads = 0;
};

} // namespace Sprout::Levels::VideoLevelSpace
