/*
 * Turns a swipe level's content fields into a SwipeLevelData, each missing mode flag falling back
 * to false. Once everything is read, it refuses content that has no card, or that turns the
 * shuffled pool on without a picture in it.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelDataReader.h"

#include "app/Plugins/Levels/SwipeLevel/Scripts/SwipeLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::SwipeLevelSpace {

std::shared_ptr<Sprout::LevelData> SwipeLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<SwipeLevelData>();
    data->_hasInfo = fields.OptionalBool("_hasInfo", false);
    data->_hasReviewInfo = fields.OptionalBool("_hasReviewInfo", false);
    data->_isTrueOrFalse = fields.OptionalBool("_isTrueOrFalse", false);
    data->_showTrueOrFalse = fields.OptionalBool("_showTrueOrFalse", false);
    data->_useRandomSprites = fields.OptionalBool("_useRandomSprites", false);
    data->_hasWaterPlanet = fields.OptionalBool("_hasWaterPlanet", false);
    for (Sprout::ContentFields& card : fields.List("_cards", true)) {
        // The reference is to the element just appended and holds only until the next
        // emplace_back, so it must not be kept beyond this pass.
        SwipeLevelData::CardInfo& added = data->_cards.emplace_back();
        added._spriteReference = card.OptionalAssetReference("_spriteReference");
        added._isTrue = card.OptionalBool("_isTrue", false);
    }
    data->_spritesReferences = fields.OptionalAssetReferences("_spritesReferences");
    // A level without a card could never be finished.
    if (data->_cards.empty())
        fields.Refuse("_cards", "needs at least one card");
    // An empty pool passes when _useRandomSprites is off.
    if (data->_useRandomSprites && data->_spritesReferences.empty())
        fields.Refuse("_spritesReferences", "needs at least one picture for cards that take theirs from it");
    return data;
}

} // namespace Sprout::Levels::SwipeLevelSpace
