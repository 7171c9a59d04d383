/*
 * Plays a level through one selected square, _selectedCell, whose Word is the current word. Setup
 * starts the first game; taps and typed letters move the selection or fill the square, and
 * GetCoveredCell picks the next one. When it finds none, ManageNextGame gives the points and
 * either starts the next game or, after the last, raises OnCompleted. A null selection means there
 * is nothing to fill, and the square and letter handlers then ignore input.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameController.h"

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordCell.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGame.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLetter.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordLevelData.h"
#include "app/Plugins/Levels/CrosswordLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/PointsPopup.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Scripts/ActionMaker.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Text.h"

namespace Sprout::Levels::CrosswordLevelSpace {

void GameController::Initialize()
{
    if (Engine::Guard::Refuses(!View, "The crossword has no subview"))
        return;
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<CrosswordLevelData> data)
{
    if (Engine::Guard::Refuses(!View || !data || data->Games().empty(), "The crossword level has no crossword"))
        return;
    _data = std::move(data);
    _gameIndex = 0;
    SetupNextGame();
}

// Valid only while _gameIndex is below the number of games; ManageNextGame leaves it equal to that
// number after the last one.
GameData& GameController::CurrentGameData() const { return _data->Games()[static_cast<std::size_t>(_gameIndex)]; }

CrosswordWord* GameController::CurrentWord() const { return _selectedCell ? _selectedCell->Word : nullptr; }

// A lone crossword uses the level's prefix unchanged; among several, the one at index 1 gets the
// prefix plus "_game2".
std::string GameController::KeyPrefix() const
{
    if (_data->Games().size() < 2)
        return _data->Prefix();
    return _data->Prefix() + Engine::Text::Format("_game{0}", {_gameIndex + 1});
}

void GameController::SetupNextGame()
{
    if (!_data || _gameIndex >= static_cast<int>(_data->Games().size()))
        return;
    // The old game goes before the new one is built, and the selection is cleared with it because
    // it points to a square that game owns.
    if (CrosswordGame* previous = _game.Get())
        previous->GetScene().Destroy(&previous->Object());
    _game = nullptr;
    _selectedCell = nullptr;

    GameData& gameData = CurrentGameData();
    OnNavigationTitleRequested.Raise(gameData.TitleKey);
    CrosswordGame* game = View->InstantiateGame(gameData, KeyPrefix());
    if (!game)
        return;
    _game = game;
    game->Listen(game->OnCellTapped, [this](CrosswordCell* cell) { OnCellTapped(cell); });
    game->Listen(game->OnHintTapped, [this](const std::string& text, std::shared_ptr<Engine::Sprite> picture) { OnHintTapped(text, std::move(picture)); });
    game->Listen(game->OnLetterTyped, [this](const std::string& letter) { OnLetterTyped(letter); });
    game->Initialize();
    // Has to follow InstantiateGame, since building the grid is what fills gameData.Hints.
    game->SetHints(gameData.Hints);
    // Random letters are uncovered before the first square is chosen, so the selection lands on
    // one that is still covered.
    game->ShowLetterRandomly(gameData.GetLocalizedGame().OpenedLetterRatio());

    // The actions queued below run later, when this game may already be replaced or destroyed; the
    // handle then makes them do nothing.
    const Engine::Handle<CrosswordGame> shown(game);
    _selectedCell = GetCoveredCell(nullptr);
    if (_selectedCell && CurrentWord()) {
        CurrentWord()->Highlight();
        _selectedCell->SelectCell();
        Sprout::ActionMaker::ActionsForEndOfFrame.push_back([this, shown] {
            if (shown)
                CreateLetters();
        });
    } else {
        // Everything is uncovered already (a reveal of every letter): the crossword is done
        // once it shows.
        Sprout::ActionMaker::ActionsForEndOfFrame.push_back([this, shown] {
            if (shown && !_selectedCell)
                ManageNextGame();
        });
    }
    Sprout::ActionMaker::ActionsForEndOf2Frames.push_back([shown] {
        if (CrosswordGame* laidOut = shown.Get())
            laidOut->SetGridLayout();
    });
}

CrosswordCell* GameController::GetCoveredCell(CrosswordWord* currentWord) const
{
    // Stays in the current word while it has gaps and only then goes through the words in the
    // game's order, so a crossing does not pull the player out of a half-filled word.
    if (currentWord && !currentWord->IsCompleted())
        return currentWord->GetNextCell();
    if (CrosswordGame* game = _game.Get()) {
        for (const auto& word : game->Words()) {
            if (!word->IsCompleted())
                return word->GetNextCell();
        }
    }
    return nullptr;
}

void GameController::OnCellTapped(CrosswordCell* cell)
{
    // After the last letter nothing is selected: the grid waits for its points popup.
    if (!cell || !_selectedCell || !cell->Word)
        return;
    // Remembered first, because the swap below changes what CurrentWord returns.
    CrosswordWord* previous = CurrentWord();
    if (previous)
        previous->Unselect();
    // A second tap on the selected square at a crossing changes direction: with across in Word and
    // down in Word2 the two trade places, and another tap trades them back. previous still holds
    // the old Word.
    if (cell == _selectedCell && cell->Word2) {
        cell->Word = cell->Word2;
        cell->Word2 = previous;
    }
    _selectedCell = cell;
    CurrentWord()->Highlight();
    cell->SelectCell();
    // Within the same word the buttons are left alone, so the letters already used stay hidden.
    if (CurrentWord() != previous)
        CreateLetters();
}

void GameController::OnLetterTapped(CrosswordLetter* letter)
{
    if (!letter || !_selectedCell)
        return;
    // A wrong letter leaves the square, the selection and the button as they were.
    if (_selectedCell->IsUncovered || _selectedCell->Letter() != letter->Letter()) {
        A::Popup()->WithIncorrectAnimation().Request();
        return;
    }
    // The square must be uncovered before GetCoveredCell runs, or the search would return this
    // same square again.
    _selectedCell->ToggleText(true);
    _selectedCell->Correct();
    letter->Hide();
    // Taken before the selection moves, because CurrentWord follows _selectedCell.
    CrosswordWord* filled = CurrentWord();
    _selectedCell = GetCoveredCell(filled);
    if (!_selectedCell) {
        ManageNextGame();
        return;
    }
    // At a crossing the next square may have the other word as its Word; the swap makes filled the
    // current word again, so play goes on in the same direction. Once filled is complete, the
    // square's own Word takes over and gets new buttons.
    if (filled && !filled->IsCompleted() && _selectedCell->Word != filled) {
        _selectedCell->Word2 = _selectedCell->Word;
        _selectedCell->Word = filled;
    }
    CurrentWord()->Highlight();
    _selectedCell->SelectCell();
    if (CurrentWord() != filled)
        CreateLetters();
}

void GameController::OnLetterTyped(const std::string& letter)
{
    CrosswordGame* game = _game.Get();
    if (!game || !_selectedCell)
        return;
    // Hidden buttons are skipped, so with two O buttons a second typed O uses the one still shown.
    // A shown letter that does not fit the square is still turned down by OnLetterTapped.
    for (CrosswordLetter* button : game->Letters()) {
        if (button->IsShown() && button->Letter() == letter) {
            OnLetterTapped(button);
            return;
        }
    }
    A::Popup()->WithIncorrectAnimation().Request();
}

void GameController::OnHintTapped(const std::string& hint, std::shared_ptr<Engine::Sprite> picture)
{
    A::Popup()->WithImage(std::move(picture), 0, 0).WithDescription(hint).WithBackButton().Request();
}

void GameController::CreateLetters()
{
    CrosswordGame* game = _game.Get();
    CrosswordWord* word = CurrentWord();
    if (!game || !word)
        return;
    Engine::Log::Info("Crossword letters offered for the " + word->ToString());
    // Squares already uncovered, at the start or through a crossing word, bring no letter to the
    // offer.
    game->CreateLetters(word->GetRemainingLetters(), View->LetterTemplate(), [this](CrosswordLetter* letter) { OnLetterTapped(letter); });
}

void GameController::ManageNextGame()
{
    // With 2 games the index goes from 0 to 1 and play continues, then from 1 to 2 and the level
    // ends with 2 x 5 = 10 points. Each popup gets 5; OnCompleted carries the total.
    ++_gameIndex;
    if (_gameIndex >= static_cast<int>(_data->Games().size())) {
        const int points = static_cast<int>(_data->Games().size()) * PointsPerGame;
        // Completion waits for the popup's callback, and the handle keeps it from being raised if
        // the subview is gone by then.
        const Engine::Handle<GameSubview> view(View);
        Sprout::PointsPopup::Request(PointsPerGame, [this, view, points] {
            if (view)
                OnCompleted.Raise(points);
        });
        return;
    }
    // The next crossword is set up straight away, without waiting for the popup.
    Sprout::PointsPopup::Request(PointsPerGame, {});
    SetupNextGame();
}

} // namespace Sprout::Levels::CrosswordLevelSpace
