#pragma once

#include <memory>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Handle.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::CrosswordLevelSpace {

class CrosswordCell;
class CrosswordGame;
class CrosswordLetter;
class CrosswordLevelData;
class CrosswordWord;
class GameData;
class GameSubview;

// Plays the level's crosswords one after the other: the child picks a square, gets the missing
// letters of its word as buttons (or types them) and puts the right one in; a finished crossword
// gives 5 points in a popup, and the last one ends the level.
class GameController {
public:
    static constexpr int PointsPerGame = 5;

    explicit GameController(GameSubview* view) : View(view) {}

    GameSubview* View;

    Engine::Event<int> OnCompleted;
    Engine::Event<const std::string&> OnNavigationTitleRequested;

    void Initialize();
    // Starts again at the first crossword.
    void Setup(std::shared_ptr<CrosswordLevelData> data);
    void SetupNextGame();
    // The word's next square to fill, else that of the first unfinished word; null when none.
    CrosswordCell* GetCoveredCell(CrosswordWord* currentWord) const;
    void OnCellTapped(CrosswordCell* cell);
    void OnLetterTapped(CrosswordLetter* letter);
    // A letter typed on a keyboard: as a tap on a button of that letter, else a wrong letter.
    void OnLetterTyped(const std::string& letter);
    void OnHintTapped(const std::string& hint, std::shared_ptr<Engine::Sprite> picture);
    void CreateLetters();
    void ManageNextGame();

    // Read by tests.
    CrosswordGame* Game() const { return _game.Get(); }
    CrosswordCell* SelectedCell() const { return _selectedCell; }
    int GameIndex() const { return _gameIndex; }

private:
    GameData& CurrentGameData() const;
    CrosswordWord* CurrentWord() const;
    std::string KeyPrefix() const;

    std::shared_ptr<CrosswordLevelData> _data;
    int _gameIndex = 0;
    Engine::Handle<CrosswordGame> _game;
    CrosswordCell* _selectedCell = nullptr;
};

} // namespace Sprout::Levels::CrosswordLevelSpace
