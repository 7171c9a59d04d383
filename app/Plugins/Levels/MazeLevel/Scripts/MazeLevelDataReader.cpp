/*
 * Turns a maze level's catalogue fields into a MazeLevelData. A problem is recorded as a refusal
 * and reading goes on, so one pass can report several. Read returns its data even then, possibly
 * with null pictures or no style, so the refusals and not the result tell whether the content is
 * usable. Collectibles get only their picture reference here; their texts are filled in when the
 * level loads.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelDataReader.h"

#include <utility>

#include "app/Plugins/Levels/MazeLevel/Scripts/MazeLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::MazeLevelSpace {

namespace {

// A picture the maze cannot be drawn without.
std::shared_ptr<Engine::Sprite> RequiredPicture(Sprout::ContentFields& fields, const char* field)
{
    // The count tells an absent picture from one that OptionalPicture has already refused. If it
    // was 2 and is still 2, the refusal is added here; if it became 3, the field has its reason
    // and gets no second one.
    const std::size_t refusals = fields.Refusals().size();
    std::shared_ptr<Engine::Sprite> picture = fields.OptionalPicture(field);
    if (!picture && fields.Refusals().size() == refusals)
        fields.Refuse(field, "is required: the maze draws it");
    return picture;
}

std::shared_ptr<MazeStyle> ReadStyle(Sprout::ContentFields& fields)
{
    auto style = std::make_shared<MazeStyle>();
    style->Background = RequiredPicture(fields, "Background");
    const std::string board = fields.RequiredString("BoardColor");
    bool isColor = false;
    // FromHex reports through isColor whether the text was a colour.
    style->BoardColor = Engine::Color::FromHex(board, &isColor);
    // Only a text that is present but not a colour is refused here; an empty one adds no refusal
    // at this point.
    if (!isColor && !board.empty())
        fields.Refuse("BoardColor", "\"" + board + "\" is not a colour (#RRGGBB)");
    style->CollectibleSprite = RequiredPicture(fields, "CollectibleSprite");
    style->EndingSprite = RequiredPicture(fields, "EndingSprite");
    style->LockedEndingSprite = RequiredPicture(fields, "LockedEndingSprite");
    std::optional<Sprout::ContentFields> path = fields.OptionalObject("MazePathStyle");
    // Without this object there are no picture fields to check one by one, so a single refusal
    // stands for all of them and the path pictures stay unset.
    if (!path) {
        fields.Refuse("MazePathStyle", "is required: every kind of path square needs its picture");
        return style;
    }
    // A reference into the style being returned, so the pointers in the table below write straight
    // into it.
    MazePathStyle& pictures = style->PathStyle;
    // Pairs each field name with the member it fills. The loop does not stop at a missing picture,
    // so each one gets its own refusal. A new kind of path square needs a row here as well as a
    // case in MazeHelper::GetPathSprite, or its picture would never be read.
    for (auto& [field, picture] : std::initializer_list<std::pair<const char*, std::shared_ptr<Engine::Sprite>*>>{
             {"HorizontalSprite", &pictures.HorizontalSprite},
             {"HorizontalLeftEndSprite", &pictures.HorizontalLeftEndSprite},
             {"HorizontalRightEndSprite", &pictures.HorizontalRightEndSprite},
             {"VerticalSprite", &pictures.VerticalSprite},
             {"VerticalBottomEndSprite", &pictures.VerticalBottomEndSprite},
             {"VerticalTopEndSprite", &pictures.VerticalTopEndSprite},
             {"Corner1Sprite", &pictures.Corner1Sprite},
             {"Corner2Sprite", &pictures.Corner2Sprite},
             {"Corner3Sprite", &pictures.Corner3Sprite},
             {"Corner4Sprite", &pictures.Corner4Sprite},
             {"Intersection1Sprite", &pictures.Intersection1Sprite},
             {"Intersection2Sprite", &pictures.Intersection2Sprite},
             {"Intersection3Sprite", &pictures.Intersection3Sprite},
             {"Intersection4Sprite", &pictures.Intersection4Sprite},
             {"CrossroadsSprite", &pictures.CrossroadsSprite}})
        *picture = RequiredPicture(*path, field);
    return style;
}

} // namespace

std::shared_ptr<Sprout::LevelData> MazeLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<MazeLevelData>();
    // Serves the same purpose as in RequiredPicture: a MazeStyle that OptionalObject has already
    // refused is not also reported as missing.
    const std::size_t refusals = fields.Refusals().size();
    if (std::optional<Sprout::ContentFields> style = fields.OptionalObject("MazeStyle"))
        data->MazeStyle = ReadStyle(*style);
    else if (fields.Refusals().size() == refusals)
        fields.Refuse("MazeStyle", "is required: it gives the maze its pictures");
    // A collectible without a picture is still found; its popup shows no picture.
    for (Sprout::ContentFields& collectible : fields.List("Collectibles", false))
        data->Collectibles.emplace_back()._spriteReference = collectible.OptionalAssetReference("_spriteReference");
    // When the field is absent this is false, and the level then looks up no definition texts.
    data->_havePopupsDefinitions = fields.OptionalBool("_havePopupsDefinitions", false);
    return data;
}

} // namespace Sprout::Levels::MazeLevelSpace
