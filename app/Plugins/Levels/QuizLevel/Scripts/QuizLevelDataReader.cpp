/*
 * Turns the content fields of a quiz level into its data: the navigation title, the picture
 * settings, then one entry per question in content order. Settings left out fall back to defaults,
 * but an empty question list is refused.
 */
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelDataReader.h"

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/QuizLevel/Scripts/QuizLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::QuizLevelSpace {

std::shared_ptr<Sprout::LevelData> QuizLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<QuizLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    // The content gives the picture type as the enum's number; without the field it is Custom.
    data->ImageType = static_cast<Sprout::BaseSpriteType>(fields.OptionalInt("ImageType", static_cast<int>(Sprout::BaseSpriteType::Custom)));
    data->Sprite = fields.OptionalPicture("Sprite");
    data->SpriteScale = fields.OptionalFloat("SpriteScale", 1);
    data->BlockRewardPopup = fields.OptionalBool("BlockRewardPopup", false);
    for (Sprout::ContentFields& question : fields.List("Questions", true)) {
        // The reference is used only within this turn, as the next emplace_back may move the
        // entries.
        QuestionData& added = data->Questions.emplace_back();
        added.HasTitle = question.OptionalBool("HasTitle", false);
        added.IsTitleCustom = question.OptionalBool("IsTitleCustom", false);
        // Read for every question, but QuestionTitleKey uses it only when HasTitle and
        // IsTitleCustom are both set.
        added.TitleKey = question.OptionalString("TitleKey");
        added.HasPlaceholder = question.OptionalBool("HasPlaceholder", false);
    }
    // A level without a question could never be finished.
    if (data->Questions.empty())
        fields.Refuse("Questions", "needs at least one question");
    return data;
}

} // namespace Sprout::Levels::QuizLevelSpace
