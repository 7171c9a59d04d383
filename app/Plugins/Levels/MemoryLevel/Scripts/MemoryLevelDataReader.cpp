/*
 * Turns the catalogue's fields into a MemoryLevelData, with one QuestionInfo for each entry of the
 * game list, in list order. Only the authored part is filled in; the text-key templates stay empty
 * until the screen receives the data. Values that would leave a game or the level unplayable are
 * reported through Refuse, on the game or on the level they belong to.
 */
#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelDataReader.h"

#include "app/Plugins/Levels/MemoryLevel/Scripts/MemoryLevelData.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/Sprite.h"

namespace Sprout::Levels::MemoryLevelSpace {

namespace {
constexpr const char* DefaultBack = "Pictures/MemoryLevel/Back.svg";
}

std::shared_ptr<Sprout::LevelData> MemoryLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<MemoryLevelData>();
    for (Sprout::ContentFields& game : fields.List("_questionList", true)) {
        // The reference holds for this pass only, since the next emplace_back may move the games.
        MemoryLevelData::QuestionInfo& added = data->_questionList.emplace_back();
        added._imageList = game.OptionalAssetReferences("_imageList");
        // A game without faces could never be finished.
        if (added._imageList.empty())
            game.Refuse("_imageList", "a game needs at least one picture");
        added.CardCopyCount = game.RequiredInt("CardCopyCount");
        // No copies would lay out no card, and the game would wait for good.
        if (added.CardCopyCount < 1)
            game.Refuse("CardCopyCount", "a picture needs at least one card");
        added.HasExplanation = game.OptionalBool("HasExplanation", false);
        added.BackSprite = game.OptionalPicture("BackSprite");
        if (!added.BackSprite)
            added.BackSprite = Engine::Sprite::Load(DefaultBack);
    }
    if (data->_questionList.empty())
        fields.Refuse("_questionList", "a level needs at least one game");
    return data;
}

} // namespace Sprout::Levels::MemoryLevelSpace
