/*
 * Checks the maze generator by replacing its random draws with chosen or recorded ones and by
 * reading the mazes it prints. RecordedDraws hands Maze::Create a draw function and keeps each
 * bound asked for and each result given, so a test can check the order of the draws and play them
 * again. ExpectPerfect checks one maze three ways: the layout of its text, the agreement of the
 * cells' flags with that text, and a flood fill that must reach each open square. The last tests
 * cover the generator's own seeding, the order of neighbours and the sizes that are refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <queue>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/Extensions.h"
#include "app/Plugins/Levels/MazeLevel/Scripts/MazeGeneration/Maze.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Sprout::Levels::MazeLevelSpace::MazeGeneration;

// Draws that a test chooses, with the bound of every draw asked for.
struct RecordedDraws {
    // Both lists grow by one entry per draw, so bounds[i] and results[i] belong to the same draw.
    // The closures below keep a pointer to this object, which must stay alive and in place while a
    // maze is being made.
    std::vector<int> bounds;
    std::vector<int> results;

    Maze::Draw Zeros()
    {
        return [this](int n) {
            bounds.push_back(n);
            results.push_back(0);
            return 0;
        };
    }
    Maze::Draw Seeded(unsigned seed)
    {
        // The engine is shared so that copies of the closure go on through one sequence; a copied
        // engine would repeat its numbers.
        auto generator = std::make_shared<std::mt19937>(seed);
        return [this, generator](int n) {
            bounds.push_back(n);
            results.push_back(std::uniform_int_distribution<int>(0, n - 1)(*generator));
            return results.back();
        };
    }
    // Gives back the results recorded, in order.
    Maze::Draw Replay() const
    {
        // Each call starts again at the first result. The bound is ignored and nothing is
        // recorded, and at() throws if more draws are asked for than were recorded.
        auto next = std::make_shared<std::size_t>(0);
        return [this, next](int) { return results.at((*next)++); };
    }
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A final newline ends the last line and adds no empty one: "XXX\nXEX\nXXX\n" gives three
    // lines.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Each cell of the maze, in the text, reaches every other through open squares, and there are just
// enough openings for a tree: with every cell connected, width x height - 1 openings leave no
// cycle.
void ExpectPerfect(const Maze& maze)
{
    const int w = maze.Width();
    const int h = maze.Height();
    const std::string text = maze.DisplayString();
    const std::vector<std::string> lines = Lines(text);
    // Lines gives the same result with or without the final newline, so it is checked here on the
    // text itself.
    ASSERT_EQ(text.back(), '\n');
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(2 * h + 1));
    int open = 0;
    for (std::size_t r = 0; r < lines.size(); ++r) {
        ASSERT_EQ(lines[r].size(), static_cast<std::size_t>(2 * w + 1)) << "line " << r;
        for (std::size_t c = 0; c < lines[r].size(); ++c) {
            const char square = lines[r][c];
            ASSERT_TRUE(square == 'X' || square == 'E');
            open += square == 'E' ? 1 : 0;
            const bool border = r == 0 || c == 0 || r + 1 == lines.size() || c + 1 == lines[r].size();
            // Squares with both indexes even are the posts where walls meet. They stay closed like
            // the border, whichever walls are taken down.
            if (border || (r % 2 == 0 && c % 2 == 0)) {
                EXPECT_EQ(square, 'X') << "line " << r << ", column " << c;
            }
            if (r % 2 == 1 && c % 2 == 1) {
                EXPECT_EQ(square, 'E') << "cell line " << r << ", column " << c;
            }
        }
    }
    // The w x h cells are open, and a tree over them needs w x h - 1 openings. For 3 x 2 that is 6
    // + 5 = 11.
    EXPECT_EQ(open, 2 * w * h - 1);

    // The cells' own flags say the same as the text, on both sides of every wall.
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            const CellState cell = maze.Cell(x, y);
            EXPECT_TRUE(Extensions::HasFlag(cell, CellState::Visited));
            EXPECT_EQ(Extensions::HasFlag(cell, CellState::Top), y == 0 || Extensions::HasFlag(maze.Cell(x, y - 1), CellState::Bottom));
            EXPECT_EQ(Extensions::HasFlag(cell, CellState::Left), x == 0 || Extensions::HasFlag(maze.Cell(x - 1, y), CellState::Right));
            EXPECT_EQ(Extensions::HasFlag(cell, CellState::Right), lines[2 * y + 1][2 * x + 2] == 'X');
            EXPECT_EQ(Extensions::HasFlag(cell, CellState::Bottom), lines[2 * y + 2][2 * x + 1] == 'X');
        }
    }

    // The fill has no range check of its own: it starts inside and steps only from open squares,
    // relying on the closed border to stop it.
    std::vector<std::vector<bool>> reached(lines.size(), std::vector<bool>(lines[0].size(), false));
    std::queue<std::pair<int, int>> next;
    next.push({1, 1});
    reached[1][1] = true;
    int found = 0;
    while (!next.empty()) {
        const auto [r, c] = next.front();
        next.pop();
        ++found;
        for (const auto& [dr, dc] : {std::pair{0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
            const int nr = r + dr, nc = c + dc;
            if (lines[nr][nc] == 'E' && !reached[nr][nc]) {
                // Marked when queued and not when taken out, so a square reached from two sides is
                // queued once and found counts it once.
                reached[nr][nc] = true;
                next.push({nr, nc});
            }
        }
    }
    EXPECT_EQ(found, open) << "some open squares are cut off from cell (0, 0)";
}

// Each visited cell draws for its n neighbours n, n - 1 ... 1, after the start's two draws.
int ExpectedDraws(int w, int h)
{
    // The two draws choose the start cell. The loop then adds each cell's neighbours, so a wall
    // between two cells counts from both sides: 3 x 2 has 7 such walls, hence 2 + 14 = 16 draws.
    int draws = 2;
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y)
            draws += (x > 0) + (y > 0) + (x < w - 1) + (y < h - 1);
    return draws;
}

TEST(MazeGeneratorTest, DrawsOfZeroCarveTheKnownThreeByTwoMaze)
{
    RecordedDraws draws;
    std::unique_ptr<Maze> maze = Maze::Create(3, 2, draws.Zeros());
    ASSERT_NE(maze, nullptr);
    // The bounds fix the order of the walk as well as its length. After 3 and 2 for the start,
    // cell (0, 0) draws among its 2 neighbours and opens to the right; the 3 that follows belongs
    // to (1, 0), which has three.
    EXPECT_EQ(draws.bounds, (std::vector<int>{3, 2, 2, 3, 2, 3, 2, 1, 2, 2, 1, 2, 1, 1, 1, 1}));
    EXPECT_EQ(maze->DisplayString(), "XXXXXXX\nXEEEXEX\nXXXEXEX\nXEEEEEX\nXXXXXXX\n");
    // It started at (0, 0): the first cell entered opened towards its right.
    EXPECT_FALSE(Extensions::HasFlag(maze->Cell(0, 0), CellState::Right));
}

TEST(MazeGeneratorTest, TheSmallestMazesPrintWhateverTheDraws)
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        RecordedDraws draws;
        // Two cells share a single wall, and a perfect maze must open it, so the draws cannot
        // change the result.
        EXPECT_EQ(Maze::Create(2, 1, draws.Seeded(seed))->DisplayString(), "XXXXX\nXEEEX\nXXXXX\n");
    }
    RecordedDraws draws;
    EXPECT_EQ(Maze::Create(1, 1, draws.Seeded(7))->DisplayString(), "XXX\nXEX\nXXX\n");
    // A lone cell has no neighbours to draw for, which leaves just the start's column and row.
    EXPECT_EQ(draws.bounds, (std::vector<int>{1, 1}));
}

struct Size {
    int width;
    int height;
    unsigned seed;
};

class PerfectMazeTest : public testing::TestWithParam<Size> {};

TEST_P(PerfectMazeTest, EveryCellIsReachedByOnePathAndEveryDrawIsInItsPlace)
{
    const Size size = GetParam();
    RecordedDraws draws;
    std::unique_ptr<Maze> maze = Maze::Create(size.width, size.height, draws.Seeded(size.seed));
    ASSERT_NE(maze, nullptr);
    ExpectPerfect(*maze);
    // ExpectPerfect's fatal failures return from that function alone, so the test still gets here.
    // The size is asserted before the first two bounds are indexed.
    ASSERT_EQ(static_cast<int>(draws.bounds.size()), ExpectedDraws(size.width, size.height));
    EXPECT_EQ(draws.bounds[0], size.width);
    EXPECT_EQ(draws.bounds[1], size.height);
    // The same draws make the same maze.
    EXPECT_EQ(Maze::Create(size.width, size.height, draws.Replay())->DisplayString(), maze->DisplayString());
}

// The single column and the single row leave only a straight corridor. Sizes with unlike sides,
// such as 7 x 12, would show width and height exchanged, and 12 x 13 runs with two seeds.
INSTANTIATE_TEST_SUITE_P(Sizes, PerfectMazeTest,
                         testing::Values(Size{1, 7, 1}, Size{9, 1, 2}, Size{2, 2, 3}, Size{3, 2, 4}, Size{7, 12, 5},
                                         Size{11, 12, 6}, Size{12, 13, 7}, Size{12, 13, 8}, Size{40, 40, 9}));

TEST(MazeGeneratorTest, EachMazeHasAGeneratorOfItsOwnSeededAfresh)
{
    std::unique_ptr<Maze> first = Maze::Create(12, 13);
    std::unique_ptr<Maze> second = Maze::Create(12, 13);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ExpectPerfect(*first);
    ExpectPerfect(*second);
    // Equal texts would need matching choices throughout 156 cells, so a difference shows that the
    // two did not share a seed.
    EXPECT_NE(first->DisplayString(), second->DisplayString());
}

TEST(MazeGeneratorTest, TheNeighboursComeLeftTopRightBottom)
{
    std::unique_ptr<Maze> maze = Maze::Create(3, 3);
    ASSERT_NE(maze, nullptr);
    // The order counts because a draw is an index into this list: another order would turn the
    // same draws into another maze. The maze is already carved here, so visited neighbours are
    // listed too. Each entry pairs the neighbour with the wall of the asking cell that faces it.
    EXPECT_EQ(maze->GetNeighbours(Point(1, 1)),
              (std::vector<RemoveWallAction>{{Point(0, 1), CellState::Left}, {Point(1, 0), CellState::Top},
                                             {Point(2, 1), CellState::Right}, {Point(1, 2), CellState::Bottom}}));
    EXPECT_EQ(maze->GetNeighbours(Point(2, 0)),
              (std::vector<RemoveWallAction>{{Point(1, 0), CellState::Left}, {Point(2, 1), CellState::Bottom}}));
    EXPECT_EQ(Extensions::OppositeWall(CellState::Top), CellState::Bottom);
    EXPECT_EQ(Extensions::OppositeWall(CellState::Left), CellState::Right);
}

class RefusedSizeTest : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(RefusedSizeTest, SizesBelowOneAreRefused)
{
    // Must exist before Create is called, or the error would not be captured.
    Testing::LogCapture log;
    const auto [width, height] = GetParam();
    EXPECT_EQ(Maze::Create(width, height), nullptr);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Maze: a maze needs at least one column and one row, not " + std::to_string(width) +
                                                     " x " + std::to_string(height)),
              1);
}

// Zero is tried on each side alone, then a negative width, then both sides at zero, which must
// still log one error and not two.
INSTANTIATE_TEST_SUITE_P(BelowOne, RefusedSizeTest, testing::Values(std::pair{0, 3}, std::pair{3, 0}, std::pair{-2, 5}, std::pair{0, 0}));

} // namespace
