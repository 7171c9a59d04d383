/*
 * Turns the board's size into a playable maze and runs its rules. CreateMaze drops the last maze's
 * squares, has GenerateMaze produce rows of text, decides which open squares hold objects, lets
 * CreateGrid make the squares through the view and ends with SetPathSprites, which reads the same
 * rows. From then on the cells' events drive the game: entering a collectible raises the found
 * count and opens a popup, and that count decides whether the exit completes the level. Setup must
 * come before CreateMaze, which refuses to build without a style.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/GameController.h"

#include <algorithm>
#include <cmath>

#include "app/Plugins/Avatar/Scripts/AvatarView.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/CollectibleCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PathCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/Cells/PlayerCell.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/GameSubview.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/Maze.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeHelper.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeStyle.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/Popup/Scripts/A.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"

namespace Sprout::Levels::MazeLevelSpace {

namespace {

int OpenSquares(const std::string& line) { return static_cast<int>(std::count(line.begin(), line.end(), 'E')); }

// A maze of n cells takes 2n + 1 squares (a wall on each side of every cell): as many cells as
// that many squares hold, so that the whole maze lies inside the board.
int CellsIn(int squares) { return (squares - 1) / 2; }

} // namespace

GameController::GameController(GameSubview* view) : View(view) {}

// Defined here, where Maze is a complete type, because the header only declares it and the
// unique_ptr needs its destructor.
GameController::~GameController() = default;

void GameController::Initialize()
{
    SubviewController::Initialize();
    if (Engine::Guard::Refuses(!View, "The maze game has no subview"))
        return;
    View->Toggle(true);
}

void GameController::Setup(std::shared_ptr<MazeStyle> mazeStyle, std::vector<CollectibleData> collectibles,
                           std::shared_ptr<Sprout::Avatar::AvatarChoices> avatarChoices)
{
    _mazeStyle = std::move(mazeStyle);
    _collectibles = std::move(collectibles);
    _avatarChoices = std::move(avatarChoices);
    // Only the board's colour is applied here; no square is touched until CreateMaze runs.
    if (View && _mazeStyle)
        View->SetBoardColor(_mazeStyle->BoardColor);
}

PathCell* GameController::PathAt(std::size_t row, std::size_t column) const
{
    // The result is also null for a wall, whose slot keeps its initial null, and for the last row,
    // which has no slots at all.
    if (row >= _mazePathsGrid.size() || column >= _mazePathsGrid[row].size())
        return nullptr;
    return _mazePathsGrid[row][column];
}

void GameController::CreateMaze()
{
    if (Engine::Guard::Refuses(!View || !_mazeStyle, "The maze has no board or no style to build with"))
        return;
    View->ClearMaze();
    _cellSubscriptions.clear();
    // The grid holds plain pointers to squares that ClearMaze destroys, so it is emptied along
    // with them.
    _mazePathsGrid.clear();
    _mazeRows.clear();
    _playerCell = nullptr;
    _exitCell = nullptr;
    _collectiblesCollected = 0;
    _collectiblesPlaced = 0;
    GenerateMaze();
    // GenerateMaze reports failure by leaving the rows empty. The steps below index fixed rows and
    // would read out of bounds.
    if (_mazeRows.empty())
        return;
    CreateGrid(GenerateObjectsIndexes());
    SetPathSprites();
}

void GameController::GenerateMaze()
{
    const float width = View->MazeWidth();
    const float height = View->MazeHeight();
    _cellWidth = std::max(width, height) / static_cast<float>(SquaresAlongTheLongerSide);
    // Written as a negation so that a NaN size is refused as well as zero.
    if (Engine::Guard::Refuses(!(_cellWidth > 0), "The maze's board has no size"))
        return;
    // The longer side holds its squares exactly; a rounding error must not cost it one.
    constexpr float Tolerance = 1e-3f;
    // A board of 1000 by 600 gives squares of 40, so 25 columns and 15 rows, which hold 12 by 7
    // cells. An even count leaves one square over: 14 squares hold 6 cells, which take 13.
    const int columns = static_cast<int>(std::floor(width / _cellWidth + Tolerance));
    const int rows = static_cast<int>(std::floor(height / _cellWidth + Tolerance));
    _maze = MazeGeneration::Maze::Create(CellsIn(columns), CellsIn(rows));
    if (!_maze)
        return;
    const std::string text = _maze->DisplayString();
    _cellPathAmount = OpenSquares(text);
    std::size_t start = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        _mazeRows.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    _mazeRows.push_back(text.substr(start));
}

std::map<int, CellType> GameController::GenerateObjectsIndexes() const
{
    // The exit is the last open square of the top cell line (the top-right cell); the entrance
    // the first of the bottom cell line (the bottom-left cell), which comes before the closed
    // bottom line and the empty piece after the last line feed.
    const int exitIndex = OpenSquares(_mazeRows[1]) - 1;
    // Open squares are numbered from 0 in reading order. With 20 of them, 7 in the bottom cell
    // line, that line holds numbers 13 to 19 and the avatar starts on 20 - 7 = 13.
    const int playerIndex = _cellPathAmount - OpenSquares(_mazeRows[_mazeRows.size() - 3]);
    return MazeHelper::GenerateObjectsIndexes(static_cast<int>(_collectibles.size()), _cellPathAmount, exitIndex, playerIndex);
}

void GameController::CreateGrid(const std::map<int, CellType>& objectsIndexes)
{
    // The empty piece after the last line feed is not a line of the grid. The loop below still
    // gives it an empty row, which keeps row numbers equal in the text and in the path grid.
    const int lines = static_cast<int>(_mazeRows.size()) - 1;
    View->SetGrid(static_cast<int>(_mazeRows[0].size()), lines, _cellWidth);
    int pathNumber = 0;
    for (std::size_t r = 0; r < _mazeRows.size(); ++r) {
        const std::string& line = _mazeRows[r];
        std::vector<PathCell*>& paths = _mazePathsGrid.emplace_back(line.size(), nullptr);
        for (std::size_t c = 0; c < line.size(); ++c) {
            // The centre of the square, measured right and down from the content's top-left
            // corner: with squares of 40, column 3 lies at x = 3.5 * 40 = 140.
            const Engine::Vector2 position{(static_cast<float>(c) + 0.5f) * _cellWidth, (static_cast<float>(r) + 0.5f) * _cellWidth};
            if (line[c] == 'X') {
                View->InstantiateWallCell(position);
                continue;
            }
            paths[c] = View->InstantiatePathCell(position);
            // The number advances on every open square, with or without an object, so that it
            // matches the numbering used by GenerateObjectsIndexes.
            const auto object = objectsIndexes.find(pathNumber++);
            if (object == objectsIndexes.end())
                continue;
            switch (object->second) {
            case CellType::Exit:
                if (CollectibleCell* exit = View->InstantiateCollectibleCell(position)) {
                    exit->IsExitCell = true;
                    _exitCell = exit;
                    _cellSubscriptions.push_back(exit->OnEntered.Subscribe([this](CollectibleCell& cell) { OnExitEntered(cell); }));
                }
                break;
            case CellType::Collectible:
                if (CollectibleCell* collectible = View->InstantiateCollectibleCell(position)) {
                    // Counts only the squares really made, because the exit opens at this count
                    // and not at the length of the list.
                    ++_collectiblesPlaced;
                    collectible->SetSprite(_mazeStyle->CollectibleSprite);
                    _cellSubscriptions.push_back(
                        collectible->OnEntered.Subscribe([this](CollectibleCell& cell) { OnCollectibleEntered(cell); }));
                }
                break;
            case CellType::Entrance:
                if (PlayerCell* player = View->InstantiatePlayerCell(position)) {
                    _playerCell = player;
                    if (player->_avatarView)
                        player->_avatarView->SetAvatar(_avatarChoices);
                }
                break;
            }
        }
    }
    // The exit's picture waits until the whole grid is built. The exit sits in the top cell line,
    // so at its turn collectibles further down are not counted yet and it could look open too
    // early. When none is placed, 0 >= 0 holds and the exit is open from the start.
    if (CollectibleCell* exit = _exitCell.Get())
        exit->SetSprite(IsExitOpen() ? _mazeStyle->EndingSprite : _mazeStyle->LockedEndingSprite);
    // Drawn over every other square.
    if (PlayerCell* player = _playerCell.Get())
        player->Object().SetAsLastSibling();
}

void GameController::SetPathSprites()
{
    // An open square never lies on the border, so its four neighbours are always there.
    for (std::size_t r = 1; r + 1 < _mazeRows.size(); ++r) {
        const std::string& line = _mazeRows[r];
        for (std::size_t c = 1; c + 1 < line.size(); ++c) {
            // The loop also reaches the closed bottom line. Skipping its walls here keeps the
            // lookup below from indexing the empty piece that follows it.
            if (line[c] != 'E' || !_mazePathsGrid[r][c])
                continue;
            _mazePathsGrid[r][c]->SetSprite(
                MazeHelper::GetPathSprite(_mazeStyle->PathStyle, line[c + 1], line[c - 1], _mazeRows[r - 1][c], _mazeRows[r + 1][c]));
        }
    }
}

void GameController::SetMovementDisabled(bool disabled)
{
    if (PlayerCell* player = _playerCell.Get())
        player->IsMovementDisabled = disabled;
}

void GameController::OnCollectibleEntered(CollectibleCell& cell)
{
    // Whichever cell is found, it shows the next collectible of the list.
    if (Engine::Guard::Refuses(_collectiblesCollected >= static_cast<int>(_collectibles.size()), "The maze has no collectible left to show"))
        return;
    // Movement stays off until the continue button of the collectible's popup turns it on again.
    SetMovementDisabled(true);
    // The old count is the index of the collectible to show, and the new count is what IsExitOpen
    // reads next. With 3 placed, the third find shows index 2 and leaves the count at 3, which
    // opens the exit.
    const auto found = static_cast<std::size_t>(_collectiblesCollected++);
    cell.SetSprite(_collectibles[found].Sprite);
    if (IsExitOpen()) {
        if (CollectibleCell* exit = _exitCell.Get()) {
            exit->SetSprite(_mazeStyle->EndingSprite);
            exit->Pulse();
        }
    }
    ShowCollectiblePopup(found);
}

void GameController::OnExitEntered(CollectibleCell& cell)
{
    // A locked exit only pulses, and the avatar may walk on.
    if (!IsExitOpen()) {
        cell.Pulse();
        return;
    }
    OnCompleted.Raise();
}

void GameController::ShowCollectiblePopup(std::size_t collectible)
{
    const CollectibleData& data = _collectibles[collectible];
    auto popup = A::Popup();
    popup->WithImage(data.Sprite, 0, 0).WithTitle(data.Title).WithDescription(data.Description);
    // The handler captures the index and not the local reference, which is gone by the time the
    // button is pressed.
    if (!data.Definition.empty())
        popup->WithQuestionMark([this, collectible] { ShowDefinitionPopup(collectible); });
    popup->WithContinueButton([this] {
              SetMovementDisabled(false);
              A::Popup()->Dismiss();
          })
        .Request();
}

void GameController::ShowDefinitionPopup(std::size_t collectible)
{
    A::Popup()
        ->WithTitle(Sprout::Localization::GetString("definition"))
        .WithDescription(_collectibles[collectible].Definition)
        .WithContinueButton([this, collectible] { ShowCollectiblePopup(collectible); })
        .Request();
}

} // namespace Sprout::Levels::MazeLevelSpace
