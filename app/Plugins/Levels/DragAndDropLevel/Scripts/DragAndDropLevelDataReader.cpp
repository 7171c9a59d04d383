/*
 * Turns the catalogue's fields into a level's data, working downwards from the level to its games
 * and from each game to its sets. Absent flags default to false, and the checks after the reads
 * refuse content that the screen could not play, such as a level without games. The lists keep the
 * order in which they are read, and that is the order of play.
 */
#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelDataReader.h"

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/DragAndDropLevelData.h"
#include "app/Plugins/Levels/LevelDataReader.h"
#include "app/Scripts/ContentFields.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

namespace {

// Reads the set's own pictures and the per-language ones alike, then checks only the kind that
// _areSpritesLocalized selects. A set with neither picture flag passes without pictures.
void ReadSet(Sprout::ContentFields& fields, SetData& set)
{
    set._hasQuestion = fields.OptionalBool("_hasQuestion", false);
    set._areSpritesLocalized = fields.OptionalBool("_areSpritesLocalized", false);
    set._hasQuestionSprite = fields.OptionalBool("_hasQuestionSprite", false);
    set._questionSprite = fields.OptionalAssetReference("_questionSprite");
    set._hasAnswerSprite = fields.OptionalBool("_hasAnswerSprite", false);
    set._answerSprite = fields.OptionalAssetReference("_answerSprite");
    for (Sprout::ContentFields& entry : fields.List("_localizations", false)) {
        LocalizedOptionSprites& sprites = set._localizations.emplace_back();
        sprites._language = entry.RequiredInt("_language");
        sprites._questionSprite = entry.OptionalAssetReference("_questionSprite");
        sprites._answerSprite = entry.OptionalAssetReference("_answerSprite");
    }
    // A flagged picture with nothing to load would be counted as awaited yet never asked for.
    if (set._areSpritesLocalized) {
        if ((set._hasQuestionSprite || set._hasAnswerSprite) && set._localizations.empty())
            fields.Refuse("_localizations", "localised pictures need an entry per language");
    } else {
        if (set._hasQuestionSprite && !set._questionSprite.IsValid())
            fields.Refuse("_questionSprite", "a set flagged with a question picture names it");
        if (set._hasAnswerSprite && !set._answerSprite.IsValid())
            fields.Refuse("_answerSprite", "a set flagged with an answer picture names it");
    }
}

// A unique answer with one wrong answer gives 1 + 1 = 2 cards, even with a single set; with one
// answer per set, two sets give the 2 cards. The empty list is tested first, so a game without
// sets gets that message alone.
void ReadGame(Sprout::ContentFields& fields, GameData& game)
{
    game._hasCustomTitle = fields.OptionalBool("_hasCustomTitle", false);
    game._isCorrectAnswerUnique = fields.OptionalBool("_isCorrectAnswerUnique", false);
    // Counts only in a game with a unique answer; the other kind ignores it, so it is not checked
    // there.
    game._numberOfIncorrectAnswers = fields.OptionalInt("_numberOfIncorrectAnswers", 0);
    for (Sprout::ContentFields& set : fields.List("_sets", false))
        ReadSet(set, game._sets.emplace_back());
    // A game must offer two cards at least: its shuffle never gives the authored order back.
    if (game._sets.empty())
        fields.Refuse("_sets", "needs at least one set");
    else if (game._isCorrectAnswerUnique && game._numberOfIncorrectAnswers < 1)
        fields.Refuse("_numberOfIncorrectAnswers", "a game with a unique answer needs at least one wrong answer");
    else if (!game._isCorrectAnswerUnique && game._sets.size() < 2)
        fields.Refuse("_sets", "a game with one answer per set needs at least two sets");
}

} // namespace

std::shared_ptr<Sprout::LevelData> DragAndDropLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<DragAndDropLevelData>();
    Sprout::LevelDataReader::ReadNavigationTitle(fields, *data);
    for (Sprout::ContentFields& game : fields.List("_games", false))
        ReadGame(game, data->_games.emplace_back());
    if (data->_games.empty())
        fields.Refuse("_games", "needs at least one game");
    return data;
}

} // namespace Sprout::Levels::DragAndDropLevelSpace
