/*
 * Turns content fields into an identification level's data, game by game and card by card, and
 * refuses entries that its screen could not play. Texts are not read here: the level fills them
 * from its keys when it loads.
 */
#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelDataReader.h"

#include "app/Plugins/Levels/IdentificationLevel/Scripts/IdentificationLevelData.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::IdentificationLevelSpace {

namespace {

void ReadCard(Sprout::ContentFields& fields, CardAssetData& card)
{
    card.SpriteReference = Engine::AssetReference(fields.RequiredString("SpriteReference"));
    if (!card.SpriteReference.IsValid())
        fields.Refuse("SpriteReference", "\"" + card.SpriteReference.Key() + "\" names no picture of a content package (label/file)");
    card.HasVideo = fields.OptionalBool("HasVideo", false);
    card.VideoPath = fields.OptionalString("VideoPath");
    // The path is required only with HasVideo; without it, a path may be given and is kept, but
    // the level requests no video.
    if (card.HasVideo && card.VideoPath.empty())
        fields.Refuse("VideoPath", "a card with a video names it");
    // An entry without IsCorrect is a wrong choice. The order matters, since the choice's text is
    // found by its position: the first entry takes "_choice1".
    for (Sprout::ContentFields& choice : fields.List("Choices", true))
        card.Choices.emplace_back().IsCorrect = choice.OptionalBool("IsCorrect", false);
    // A card without a choice could never be answered.
    if (card.Choices.empty())
        fields.Refuse("Choices", "needs at least one choice");
}

} // namespace

std::shared_ptr<Sprout::LevelData> IdentificationLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<IdentificationLevelData>();
    for (Sprout::ContentFields& game : fields.List("Games", true)) {
        // This reference is good only until the next game is added, so it is used within this turn
        // of the loop.
        IdentificationAssetData& added = data->Games.emplace_back();
        added.GameHasTitle = game.OptionalBool("GameHasTitle", false);
        added.ShowImmediatelyExplanation = game.OptionalBool("ShowImmediatelyExplanation", false);
        added.CardsHaveTitle = game.OptionalBool("CardsHaveTitle", false);
        added.CardsHaveExplanation = game.OptionalBool("CardsHaveExplanation", false);
        // The card is added before it is read, so the count below includes every entry of the
        // list.
        for (Sprout::ContentFields& card : game.List("Cards", true))
            ReadCard(card, added.Cards.emplace_back());
        if (added.Cards.size() != IdentificationLevelData::CardsPerGame)
            game.Refuse("Cards", "needs exactly " + std::to_string(IdentificationLevelData::CardsPerGame) +
                                     " cards, as many as its screen shows, not " + std::to_string(added.Cards.size()));
    }
    // A level without a game would have nothing to show.
    if (data->Games.empty())
        fields.Refuse("Games", "needs at least one game");
    return data;
}

} // namespace Sprout::Levels::IdentificationLevelSpace
