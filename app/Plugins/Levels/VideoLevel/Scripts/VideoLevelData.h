#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLocalized.h"

namespace Sprout::Levels::VideoLevelSpace {

// A video of the module, in the child's language, to watch in the full-screen player.
class VideoLevelData : public Sprout::LevelData {
public:
    std::vector<VideoLocalized> VideoList;

    std::shared_ptr<Sprout::Level> GetLevel() override;
    // The name of the video in the player's language, else of the first one; empty without any.
    std::string GetLocalizedVideo() const;
};

} // namespace Sprout::Levels::VideoLevelSpace
