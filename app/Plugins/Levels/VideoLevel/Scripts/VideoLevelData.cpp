/*
 * Makes the playable level from its data and picks the video that fits the player's language. The
 * level shares this data object, so the data must itself be owned by a shared_ptr when GetLevel is
 * called.
 */
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelData.h"

#include <algorithm>

#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevel.h"
#include "app/Plugins/Localization/Scripts/Localization.h"

namespace Sprout::Levels::VideoLevelSpace {

std::shared_ptr<Sprout::Level> VideoLevelData::GetLevel()
{
    auto level = std::make_shared<VideoLevel>();
    level->Data = std::static_pointer_cast<VideoLevelData>(shared_from_this());
    return level;
}

std::string VideoLevelData::GetLocalizedVideo() const
{
    if (VideoList.empty())
        return {};
    const int language = Sprout::Localization::PlayerLanguage();
    // The first match wins if a language is listed twice; without a match the first entry stands
    // in.
    const auto found = std::find_if(VideoList.begin(), VideoList.end(),
                                    [language](const VideoLocalized& video) { return video.VideoLocalization == language; });
    return found != VideoList.end() ? found->VideoUrl : VideoList.front().VideoUrl;
}

} // namespace Sprout::Levels::VideoLevelSpace
