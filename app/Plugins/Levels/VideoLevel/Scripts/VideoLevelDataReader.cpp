/*
 * Reads the list of videos of a video level, one entry per language, and refuses entries that
 * could not be played. List order matters, since VideoLevelData falls back to the first entry when
 * the player's language has none.
 */
#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelDataReader.h"

#include "app/Plugins/Levels/VideoLevel/Scripts/VideoLevelData.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::VideoLevelSpace {

std::shared_ptr<Sprout::LevelData> VideoLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<VideoLevelData>();
    for (Sprout::ContentFields& video : fields.List("VideoList", true)) {
        // The reference holds for this round only: the next emplace_back may move the entries.
        VideoLocalized& added = data->VideoList.emplace_back();
        added.VideoLocalization = video.RequiredInt("VideoLocalization");
        added.VideoUrl = video.OptionalString("VideoUrl");
        // Checked by number, the same form in which the player's language is compared later.
        if (!Sprout::Localization::IsSupportedLanguage(added.VideoLocalization))
            video.Refuse("VideoLocalization", "no supported language " + std::to_string(added.VideoLocalization));
        if (added.VideoUrl.empty())
            video.Refuse("VideoUrl", "names no video");
    }
    // Without a video there is nothing to play, and the screen could never be shown.
    if (data->VideoList.empty())
        fields.Refuse("VideoList", "needs at least one video");
    return data;
}

} // namespace Sprout::Levels::VideoLevelSpace
