#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/MazeLevel/Scripts/CellType.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/CollectibleData.h"
#include "app/Scripts/SubviewController.h"
#include "engine/Core/Event.h"
#include "engine/Core/Handle.h"
#include "engine/Core/Subscription.h"

namespace Sprout::Avatar {
class AvatarChoices;
}

namespace Sprout::Levels::MazeLevelSpace {

namespace MazeGeneration {
class Maze;
}

class CollectibleCell;
class GameSubview;
class MazeStyle;
class PathCell;
class PlayerCell;

// Builds a maze for the board's size at every appearance of the screen and plays it: the
// avatar starts in the bottom-left cell, the collectibles wait on squares drawn among the path,
// each revealing the next one of the level's list with its popup, and the exit in the top-right
// cell, locked until every collectible is found, completes the level.
class GameController : public Sprout::SubviewController {
public:
    // A square's side is the board's longer side over this many squares.
    static constexpr int SquaresAlongTheLongerSide = 25;

    explicit GameController(GameSubview* view);
    ~GameController() override;

    GameSubview* View;

    // Raised when the avatar reaches the open exit.
    Engine::Event<> OnCompleted;

    void Initialize() override;
    // Kept for the next maze.
    void Setup(std::shared_ptr<MazeStyle> mazeStyle, std::vector<CollectibleData> collectibles,
               std::shared_ptr<Sprout::Avatar::AvatarChoices> avatarChoices);
    // Clears the last maze and builds a new one, nothing found yet.
    void CreateMaze();

    // Read by tests: the maze as text lines, where things are and what was found.
    const std::vector<std::string>& MazeRows() const { return _mazeRows; }
    float CellWidth() const { return _cellWidth; }
    PlayerCell* Player() const { return _playerCell.Get(); }
    CollectibleCell* ExitCell() const { return _exitCell.Get(); }
    PathCell* PathAt(std::size_t row, std::size_t column) const;
    int CollectiblesCollected() const { return _collectiblesCollected; }
    // The collectibles the maze had room for.
    int CollectiblesPlaced() const { return _collectiblesPlaced; }

private:
    void GenerateMaze();
    std::map<int, CellType> GenerateObjectsIndexes() const;
    void CreateGrid(const std::map<int, CellType>& objectsIndexes);
    void SetPathSprites();
    void OnCollectibleEntered(CollectibleCell& cell);
    void OnExitEntered(CollectibleCell& cell);
    void ShowCollectiblePopup(std::size_t collectible);
    void ShowDefinitionPopup(std::size_t collectible);
    bool IsExitOpen() const { return _collectiblesCollected >= _collectiblesPlaced; }
    void SetMovementDisabled(bool disabled);

    std::shared_ptr<MazeStyle> _mazeStyle;
    std::unique_ptr<MazeGeneration::Maze> _maze;
    // One row per line of the maze's text, the path square of each open character.
    std::vector<std::vector<PathCell*>> _mazePathsGrid;
    int _cellPathAmount = 0;
    // The maze's text split at its line feeds: its lines, then an empty piece.
    std::vector<std::string> _mazeRows;
    float _cellWidth = 0;
    std::vector<CollectibleData> _collectibles;
    int _collectiblesCollected = 0;
    int _collectiblesPlaced = 0;
    Engine::Handle<PlayerCell> _playerCell;
    Engine::Handle<CollectibleCell> _exitCell;
    std::shared_ptr<Sprout::Avatar::AvatarChoices> _avatarChoices;
    std::vector<Engine::Subscription> _cellSubscriptions;
};

} // namespace Sprout::Levels::MazeLevelSpace
