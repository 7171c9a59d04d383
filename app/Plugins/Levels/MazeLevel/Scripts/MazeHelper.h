#pragma once

#include <map>
#include <memory>

#include "app/Plugins/Levels/MazeLevel/Scripts/CellType.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::MazeLevelSpace {

class MazePathStyle;

// What the maze's build works out from its text: where things stand, and each path square's
// picture.
class MazeHelper {
public:
    // Path squares numbered 0 ... pathsAmount - 1 in reading order: the entrance on playerIndex,
    // the exit on exitIndex, and the collectibles on squares drawn among the others, the last one
    // excluded, with the engine's shared generator. Each draw takes a square still free, so the
    // draws end however full the maze gets; when fewer squares are free than there are
    // collectibles, those that find no square are left out, with a warning.
    static std::map<int, CellType> GenerateObjectsIndexes(int collectiblesAmount, int pathsAmount, int exitIndex, int playerIndex);

    // The picture of a path square whose neighbours are these squares ('E' open, 'X' a wall).
    // Null for a square closed on every side.
    static std::shared_ptr<Engine::Sprite> GetPathSprite(const MazePathStyle& mazePathStyle, char rightCell, char leftCell,
                                                         char upCell, char downCell);
};

} // namespace Sprout::Levels::MazeLevelSpace
