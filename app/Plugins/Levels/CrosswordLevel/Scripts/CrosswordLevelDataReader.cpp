/*
 * Turns a level's content fields into its data: each entry of _games becomes a crossword, and each
 * entry of its _localizedGames one language of it. The grid text is loaded and parsed here too, so
 * play starts from a ready grid. Problems are passed to fields.Refuse under the name of the field
 * they concern.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelDataReader.h"

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGame.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelData.h"
#include "app/Scripts/ContentFields.h"
#include "engine/Assets/TextResources.h"

namespace Sprout::Levels::CrosswordLevelSpace {

namespace {

GameLocalized ReadLocalized(Sprout::ContentFields& fields)
{
    GameLocalized game;
    game._gameLocalization = fields.RequiredInt("_gameLocalization");
    game._gameText = fields.RequiredString("_gameText");
    game._openedLetterRatio = fields.OptionalFloat("_openedLetterRatio", 0);
    if (game._openedLetterRatio < 0 || game._openedLetterRatio > 1)
        fields.Refuse("_openedLetterRatio", "must be from 0 to 1");
    const int hintType = fields.OptionalInt("HintType", 0);
    if (hintType != 0 && hintType != 1)
        fields.Refuse("HintType", "must be 0 (the built-in pictures) or 1 (the level's own)");
    // Any value but 1 maps to Standard, so the picture count below is defined in every case.
    game.HintType = hintType == 1 ? BaseHintType::Custom : BaseHintType::Standard;
    game.HintSprites = fields.OptionalPictures("HintSprites");
    if (game._gameText.empty())
        return game;
    const std::optional<Engine::TextAsset> text = Engine::TextResources::Load(game._gameText);
    // Returning here keeps the empty optional from being dereferenced below.
    if (!text) {
        fields.Refuse("_gameText", "the grid \"" + game._gameText + "\" does not exist or cannot be read");
        return game;
    }
    // The parser is told how many pictures the hints can draw from: 3 with Custom and three
    // HintSprites, otherwise the size of the built-in set. HintType and HintSprites must therefore
    // be read before this point.
    const int pictures = game.HintType == BaseHintType::Custom ? static_cast<int>(game.HintSprites.size())
                                                                : static_cast<int>(CrosswordGame::StandardHintPictures().size());
    std::string error;
    game.Grid = CrosswordGrid::Parse(text->Text, pictures, error);
    if (!error.empty())
        fields.Refuse("_gameText", game._gameText + ", " + error);
    return game;
}

} // namespace

std::shared_ptr<Sprout::LevelData> CrosswordLevelDataReader::Read(Sprout::ContentFields& fields)
{
    auto data = std::make_shared<CrosswordLevelData>();
    for (Sprout::ContentFields& gameFields : fields.List("_games", true)) {
        GameData game;
        // Order matters: GetLocalizedGame falls back to the first entry when no language matches.
        for (Sprout::ContentFields& localized : gameFields.List("_localizedGames", true))
            game._localizedGames.push_back(ReadLocalized(localized));
        data->_games.push_back(std::move(game));
    }
    return data;
}

} // namespace Sprout::Levels::CrosswordLevelSpace
