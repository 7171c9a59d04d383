/*
 * Builds a level's data from its catalogue fields, then refuses authored cards that share an
 * identity. The check waits until the cards are in the data, because it asks the data itself for
 * each name. The list of the child's own challenges is still empty at that point, so index j is
 * also grid position j.
 */
#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelDataReader.h"

#include <set>

#include "app/Plugins/Levels/ChallengeLevel/Scripts/ChallengeLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::ChallengeLevelSpace {

std::shared_ptr<Sprout::LevelData> ChallengeLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<ChallengeLevelData>();
    data->_hasInfo = fields.OptionalBool("_hasInfo", false);
    data->_isTrueOrFalse = fields.OptionalBool("_isTrueOrFalse", false);
    data->_useRandomSprites = fields.OptionalBool("_useRandomSprites", false);
    data->_spritesReferences = fields.OptionalAssetReferences("_spritesReferences");
    data->_defaultSpriteReference = fields.OptionalAssetReference("_defaultSpriteReference");
    std::set<std::string> identities;
    for (Sprout::ContentFields& cardFields : fields.List("_cards", false)) {
        ChallengeLevelData::CardInfo card;
        card._spriteReference = cardFields.OptionalAssetReference("_spriteReference");
        card._challengeLabel = cardFields.OptionalString("_challengeLabel");
        card._isTrue = cardFields.OptionalBool("_isTrue", false);
        // Both flags derive from level-wide settings, which therefore have to be read before this
        // loop.
        card.ShowSpriteField = !data->_useRandomSprites;
        card.ShowIsTrueField = data->_isTrueOrFalse;
        data->_cards.push_back(card);
    }
    // The module document names the chosen card by its label (or picture): two cards alike would
    // be one.
    for (int j = 0; j < static_cast<int>(data->_cards.size()); ++j) {
        // The insertion reports false when the name is already in the set. The message counts from
        // 1, so index 2 is reported as card 3.
        if (!identities.insert(data->CardIdentity(j)).second)
            fields.Refuse("_cards", "card " + std::to_string(j + 1) + " has the label of another card (or, without one, its picture)");
    }
    return data;
}

} // namespace Sprout::Levels::ChallengeLevelSpace
