/*
 * Places the entrance, exit and collectibles on numbered path squares, and picks a path square's
 * picture from its open sides. The two functions are independent and keep no state of their own.
 * Placing draws random numbers, so equal arguments can give different results, while the picture
 * depends on its arguments alone.
 */
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeHelper.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/Plugins/Levels/MazeLevel/Scripts/MazePathStyle.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"

namespace Sprout::Levels::MazeLevelSpace {

std::map<int, CellType> MazeHelper::GenerateObjectsIndexes(int collectiblesAmount, int pathsAmount, int exitIndex, int playerIndex)
{
    std::map<int, CellType> objects;
    // The map keeps the first entry for a square, so with equal indexes the square stays the
    // entrance and no exit is added.
    objects.emplace(playerIndex, CellType::Entrance);
    objects.emplace(exitIndex, CellType::Exit);
    std::vector<int> free;
    // With 6 squares, the entrance on 0 and the exit on 4, the free squares are 1, 2 and 3; square
    // 5 is not a candidate.
    for (int square = 0; square < pathsAmount - 1; ++square) {
        if (!objects.contains(square))
            free.push_back(square);
    }
    const int placed = std::min<int>(collectiblesAmount, static_cast<int>(free.size()));
    if (placed < collectiblesAmount)
        Engine::Log::Warning("The maze has room for " + std::to_string(placed) + " of its " + std::to_string(collectiblesAmount) +
                             " collectibles; the others are left out");
    // A partial shuffle: each collectible takes one of the squares not taken yet.
    for (int i = 0; i < placed; ++i) {
        // Positions before i hold squares already taken, so the draw starts at i. The swap moves
        // the chosen square to the front part, where later draws cannot reach it.
        const int drawn = Engine::Random::Range(i, static_cast<int>(free.size()));
        std::swap(free[static_cast<std::size_t>(i)], free[static_cast<std::size_t>(drawn)]);
        objects.emplace(free[static_cast<std::size_t>(i)], CellType::Collectible);
    }
    return objects;
}

std::shared_ptr<Engine::Sprite> MazeHelper::GetPathSprite(const MazePathStyle& style, char rightCell, char leftCell, char upCell,
                                                          char downCell)
{
    // Any character other than 'E' counts as a wall.
    const bool right = rightCell == 'E';
    const bool left = leftCell == 'E';
    const bool up = upCell == 'E';
    const bool down = downCell == 'E';
    // One bit per open side: right 8, left 4, up 2, down 1.
    switch ((right ? 8 : 0) | (left ? 4 : 0) | (up ? 2 : 0) | (down ? 1 : 0)) {
    // Right and left open give 8 + 4 = 12, a horizontal piece. With only the right side open the
    // value is 8: the path starts here and runs right, so it takes the left end.
    case 0b1100: return style.HorizontalSprite;
    case 0b1000: return style.HorizontalLeftEndSprite;
    case 0b0100: return style.HorizontalRightEndSprite;
    case 0b0011: return style.VerticalSprite;
    case 0b0001: return style.VerticalTopEndSprite;
    case 0b0010: return style.VerticalBottomEndSprite;
    case 0b0101: return style.Corner1Sprite;
    case 0b0110: return style.Corner2Sprite;
    case 0b1010: return style.Corner3Sprite;
    case 0b1001: return style.Corner4Sprite;
    case 0b1101: return style.Intersection1Sprite;
    case 0b0111: return style.Intersection2Sprite;
    case 0b1110: return style.Intersection3Sprite;
    case 0b1011: return style.Intersection4Sprite;
    case 0b1111: return style.CrossroadsSprite;
    default: return nullptr;
    }
}

} // namespace Sprout::Levels::MazeLevelSpace
