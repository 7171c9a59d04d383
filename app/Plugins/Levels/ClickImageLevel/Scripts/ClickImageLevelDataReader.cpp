/*
 * Turns the content fields of a level into its data, walking from pictures to targets to
 * positions. Absent settings get the same defaults as the structs in the header, and content that
 * could not be played is refused at the field that causes it. The checks on lists run after their
 * entries are read, so a list that is there but empty is refused as well.
 */
#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelDataReader.h"

#include "app/Plugins/Levels/ClickImageLevel/Scripts/ClickImageLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::ClickImageLevelSpace {

std::shared_ptr<Sprout::LevelData> ClickImageLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<ClickImageLevelData>();
    for (Sprout::ContentFields& picture : fields.List("_questionList", true)) {
        // The reference stays valid for the whole pass, because the outer list grows again only
        // when the next picture begins.
        ClickImageLevelData::QuestionInfo& added = data->_questionList.emplace_back();
        added.BackgroundImage = picture.OptionalAssetReference("BackgroundImage");
        if (added.BackgroundImage.Key().empty())
            picture.Refuse("BackgroundImage", "a picture to tap on is needed");
        added.MarkerImage = picture.OptionalAssetReference("MarkerImage");
        added.OrderedClick = picture.OptionalBool("OrderedClick", false);
        added.ClickableRadiusRatio = picture.OptionalFloat("ClickableRadiusRatio", 0.05f);
        // A radius of 0 would leave only a tap on the exact pixel as a hit.
        if (added.ClickableRadiusRatio <= 0)
            picture.Refuse("ClickableRadiusRatio", "a target needs a radius above 0");
        added.MarkerScale = picture.OptionalFloat("MarkerScale", 1);
        added.HelpButtonTimein = picture.OptionalFloat("HelpButtonTimein", 60);
        for (Sprout::ContentFields& target : picture.List("ClickList", false)) {
            ClickImageLevelData::ClickInfo& click = added.ClickList.emplace_back();
            click.HasExplanation = target.OptionalBool("HasExplanation", false);
            for (Sprout::ContentFields& position : target.List("PositionList", false))
                click.PositionList.push_back({position.OptionalFloat("x", 0), position.OptionalFloat("y", 0)});
            // A target nowhere could never be found, and its picture would never end.
            if (click.PositionList.empty())
                target.Refuse("PositionList", "a target needs at least one position");
        }
        if (added.ClickList.empty())
            picture.Refuse("ClickList", "a picture needs at least one target");
    }
    if (data->_questionList.empty())
        fields.Refuse("_questionList", "a level needs at least one picture");
    return data;
}

} // namespace Sprout::Levels::ClickImageLevelSpace
