/*
 * Turns content fields into the data of an activity level, with the activities in the order of the
 * list; the pictures remain references, which the level resolves at each load.
 */
#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelDataReader.h"

#include "app/Plugins/Levels/ActivityLevel/Scripts/ActivityLevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::ActivityLevelSpace {

std::shared_ptr<Sprout::LevelData> ActivityLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<ActivityLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    for (Sprout::ContentFields& activity : fields.List("Activities", true)) {
        // This reference holds only until the next emplace_back, which may move the activities in
        // memory, so it is used within a single pass of the loop.
        ActivityData& added = data->Activities.emplace_back();
        added._activitySpriteMasc = activity.OptionalAssetReference("_activitySpriteMasc");
        added._activitySpriteFem = activity.OptionalAssetReference("_activitySpriteFem");
        added._answerSprite = activity.OptionalAssetReference("_answerSprite");
    }
    // A level without an activity would never show its screen.
    if (data->Activities.empty())
        fields.Refuse("Activities", "needs at least one activity");
    return data;
}

} // namespace Sprout::Levels::ActivityLevelSpace
