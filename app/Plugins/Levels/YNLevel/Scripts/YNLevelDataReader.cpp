/*
 * Turns the content fields of a yes/no level into a YNLevelData with its questions. A field that
 * is left out gets the same value as the default in the data classes, so a changed default has to
 * be changed in both places. The texts and local video paths are not read here, as the level fills
 * them in when it loads.
 */
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelDataReader.h"

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/YNLevel/Scripts/YNLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::YNLevelSpace {

std::shared_ptr<Sprout::LevelData> YNLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<YNLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    const int type = fields.OptionalInt("YNType", static_cast<int>(YNType::Image));
    // Checked as a number before the cast, because a cast accepts values that are neither Image
    // nor Video, and the level's comparisons would then match no presentation.
    if (type != static_cast<int>(YNType::Image) && type != static_cast<int>(YNType::Video))
        fields.Refuse("YNType", "no question presentation " + std::to_string(type));
    data->Type = static_cast<YNType>(type);
    data->GlobalSprite = fields.OptionalBool("GlobalSprite", true);
    data->ImageType = static_cast<Sprout::BaseSpriteType>(fields.OptionalInt("ImageType", static_cast<int>(Sprout::BaseSpriteType::Custom)));
    // The level's picture; each question may also have its own, read below, which is used when
    // GlobalSprite is off.
    data->Sprite = fields.OptionalPicture("Sprite");
    data->SkipNextLevelIfFalse = fields.OptionalBool("SkipNextLevelIfFalse", false);
    data->ShowPopupIfFalse = fields.OptionalBool("ShowPopupIfFalse", false);
    data->FalsePopupSprite = fields.OptionalPicture("FalsePopupSprite");
    data->GainPointsWhenYesSelected = fields.OptionalBool("GainPointsWhenYesSelected", false);
    data->IsTrueOrFalse = fields.OptionalBool("IsTrueOrFalse", false);
    data->GainPointsWhenCorrectAnswer = fields.OptionalBool("GainPointsWhenCorrectAnswer", false);
    data->ShowPopupWhenIncorrectAnswer = fields.OptionalBool("ShowPopupWhenIncorrectAnswer", false);
    data->ShowPopupWhenCorrectAnswer = fields.OptionalBool("ShowPopupWhenCorrectAnswer", false);
    data->GenericPopupText = fields.OptionalBool("GenericPopupText", false);
    data->HasButtonsWithText = fields.OptionalBool("HasButtonsWithText", false);
    for (Sprout::ContentFields& question : fields.List("Questions", true)) {
        // Filled in place through the reference, which holds only until the next emplace_back;
        // each pass finishes with it before another question is added.
        QuestionData& added = data->Questions.emplace_back();
        added.IsTrue = question.OptionalBool("IsTrue", false);
        added.CustomCorrectText = question.OptionalBool("CustomCorrectText", false);
        added.CustomIncorrectText = question.OptionalBool("CustomIncorrectText", false);
        added.Sprite = question.OptionalPicture("Sprite");
        added.HasExplanation = question.OptionalBool("HasExplanation", false);
        added.VideoUrlRemote = question.OptionalString("VideoUrlRemote");
    }
    // A level without a question could never be finished.
    if (data->Questions.empty())
        fields.Refuse("Questions", "needs at least one question");
    return data;
}

} // namespace Sprout::Levels::YNLevelSpace
