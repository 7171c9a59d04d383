#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/BaseHintType.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGrid.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::CrosswordLevelSpace {

// One crossword in one language.
class GameLocalized {
public:
    // The engine's numbering (English 10, French 14).
    int _gameLocalization = 0;
    // The grid text's path under the content folder.
    std::string _gameText;
    // Share of letter squares uncovered at random when the crossword starts, 0 to 1.
    float _openedLetterRatio = 0;
    BaseHintType HintType = BaseHintType::Standard;
    // With Custom: picture i for hint digit i + 1.
    std::vector<std::shared_ptr<Engine::Sprite>> HintSprites;
    // The grid text as read and checked with the catalogue.
    CrosswordGrid Grid;

    int GameLocalization() const { return _gameLocalization; }
    float OpenedLetterRatio() const { return _openedLetterRatio; }
};

// One crossword of a level, in every language it has.
class GameData {
public:
    // At least one.
    std::vector<GameLocalized> _localizedGames;

    // Run time: the title's key, set at every load, and the hint texts in hint order, made anew
    // at every build of the grid.
    std::string TitleKey;
    std::vector<std::string> Hints;

    // The entry in the player's language, else the first.
    const GameLocalized& GetLocalizedGame() const;
};

} // namespace Sprout::Levels::CrosswordLevelSpace
