/*
 * Turns a page's content fields into a PreviewLevelData. The flags default to false, so a page
 * that sets none of them has neither description nor white panel. Switches and the values they
 * govern are read independently of each other, and PreviewLevel decides later which values count.
 */
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelDataReader.h"

#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Plugins/Levels/PreviewLevel/Scripts/PreviewLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::PreviewLevelSpace {

std::shared_ptr<Sprout::LevelData> PreviewLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<PreviewLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    // Any other number shows no picture.
    data->ImageType = static_cast<Sprout::BaseSpriteType>(fields.OptionalInt("ImageType", static_cast<int>(Sprout::BaseSpriteType::Custom)));
    // Read whatever ImageType is, since the two are only weighed together when
    // PreviewLevel::Picture passes them to PictureOf.
    data->Sprite = fields.OptionalPicture("Sprite");
    data->HasConditionalMessage = fields.OptionalBool("HasConditionalMessage", false);
    data->AddDescription = fields.OptionalBool("AddDescription", false);
    data->AddWhitePanel = fields.OptionalBool("AddWhitePanel", false);
    data->IsWhitePanelTitleCustom = fields.OptionalBool("IsWhitePanelTitleCustom", false);
    data->WhitePanelTitleTitleKey = fields.OptionalString("WhitePanelTitleTitleKey");
    data->AddWhitePanelSprite = fields.OptionalBool("AddWhitePanelSprite", false);
    // Kept even when AddWhitePanelSprite is off; PreviewLevel::Load then passes no picture to the
    // panel.
    data->WhitePanelSprite = fields.OptionalPicture("WhitePanelSprite");
    return data;
}

} // namespace Sprout::Levels::PreviewLevelSpace
