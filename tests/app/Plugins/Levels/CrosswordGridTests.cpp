/*
 * Checks CrosswordGrid::Parse, which turns a drawn text into rows of squares and a list of hints,
 * or into an error and no rows. Drawn and Words turn the result back into short strings, so a case
 * can be read beside its input. One table holds texts that must be read, the other texts that must
 * be refused with an exact message. No screen or content folder is involved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGrid.h"

namespace {

using Sprout::Levels::CrosswordLevelSpace::CrosswordGrid;

// The grid drawn back: a letter, a hint digit or "." a square.
std::vector<std::string> Drawn(const CrosswordGrid& grid)
{
    // A letter is a string, since an accented one takes two bytes in UTF-8. A line can thus have
    // more bytes than the row has squares.
    std::vector<std::string> rows;
    for (const auto& row : grid.Rows) {
        std::string line;
        for (const auto& cell : row) {
            if (cell.Kind == CrosswordGrid::CellKind::Letter)
                line += cell.Letter;
            else if (cell.Kind == CrosswordGrid::CellKind::Hint)
                line += std::to_string(cell.HintNo);
            else
                line += ".";
        }
        rows.push_back(line);
    }
    return rows;
}

// Each hint in hint order: its digit, its direction and its word's letters.
std::vector<std::string> Words(const CrosswordGrid& grid)
{
    std::vector<std::string> words;
    for (const auto& hint : grid.Hints) {
        std::string word = std::to_string(hint.HintNo) + (hint.RunsDown ? " down " : " right ");
        // The letters are fetched from the grid by position, so this also proves that the word's
        // squares are the right ones.
        for (const auto& position : hint.Word)
            word += grid.At(position).Letter;
        words.push_back(word);
    }
    return words;
}

// A text and the two views expected of it. The name ends up in the test's name and is limited to
// letters, digits and underscores.
struct GridCase {
    const char* name;
    std::string text;
    std::vector<std::string> drawn;
    std::vector<std::string> words;
};

class CrosswordGridReadTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(CrosswordGridReadTest, ReadsTheGrid)
{
    std::string error;
    // Nine pictures cover the highest digit a hint can have, so none of these cases can fail for
    // want of a picture.
    const CrosswordGrid grid = CrosswordGrid::Parse(GetParam().text, 9, error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(Drawn(grid), GetParam().drawn);
    EXPECT_EQ(Words(grid), GetParam().words);
    // The height leaves out blank lines after the last drawn row, though a blank line between rows
    // counts.
    EXPECT_EQ(grid.Height, static_cast<int>(GetParam().drawn.size()));
}

// Short rows are filled up to the widest, four squares here. Hint 1 has a letter to its right and
// runs right; hint 2 has none and runs down through A, N and T.
const std::vector<std::string> CatDrawn{"..2.", "1CAT", "..N.", "..T."};
const std::vector<std::string> CatWords{"1 right CAT", "2 down ANT"};

// A digit runs right if a letter follows it and down otherwise, and a word ends at a blank, a hint
// or the edge. In "3AB 2" the 2 has a blank below it, so it is kept with an empty word. The two
// hints numbered 1 in that case stay in reading order, CD before EF.
INSTANTIATE_TEST_SUITE_P(
    Grids, CrosswordGridReadTest,
    ::testing::Values(
        GridCase{"TheExample", "  2 \n1CAT\n  N \n  T ", CatDrawn, CatWords},
        GridCase{"WindowsLineEndingsAndAFinalBreak", "  2 \r\n1CAT\r\n  N \r\n  T \r\n", CatDrawn, CatWords},
        GridCase{"NoBlanksAtLineEnds", "  2\n1CAT\n  N\n  T", CatDrawn, CatWords},
        GridCase{"StrayBlanksAndBlankLinesAfterTheGrid", "  2   \t\n1CAT  \n  N\n  T \n\n  \r\n", CatDrawn, CatWords},
        GridCase{"AByteOrderMark", "\xEF\xBB\xBF  2\n1CAT\n  N\n  T", CatDrawn, CatWords},
        GridCase{"LowerCaseLettersAreUpperCased", "  2\n1cat\n  n\n  t", CatDrawn, CatWords},
        GridCase{"AccentedLettersAreSquares", "  2\n1été\n  l\n  e", {"..2.", "1ÉTÉ", "..L.", "..E."}, {"1 right ÉTÉ", "2 down TLE"}},
        GridCase{"AccentAfterADigitRunsRight", "1Œuf\n2ça ", {"1ŒUF", "2ÇA."}, {"1 right ŒUF", "2 right ÇA"}},
        GridCase{"HintsSortByDigitEqualDigitsInReadingOrder", "3AB 2\n1CD  \n1EF  ", {"3AB.2", "1CD..", "1EF.."},
                 {"1 right CD", "1 right EF", "2 down ", "3 right AB"}},
        GridCase{"ADigitAtALineEndRunsDown", "1AB2\n   X\n   Y", {"1AB2", "...X", "...Y"}, {"1 right AB", "2 down XY"}},
        GridCase{"AnEmptyLineIsARowOfBlanks", "1AB\n\n2CD", {"1AB", "...", "2CD"}, {"1 right AB", "2 right CD"}},
        GridCase{"AWordEndsAtAHint", "1AB2CD", {"1AB2CD"}, {"1 right AB", "2 right CD"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    std::string text;
    // The number of pictures there are for hints, and so the highest digit the grid may use.
    int pictures;
    std::string error;
};

class CrosswordGridRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(CrosswordGridRefusalTest, RefusesTheGridSayingWhere)
{
    std::string error;
    const CrosswordGrid grid = CrosswordGrid::Parse(GetParam().text, GetParam().pictures, error);
    EXPECT_EQ(error, GetParam().error);
    // A refusal gives no partial grid, even when the lines before the mistake were fine.
    EXPECT_TRUE(grid.Rows.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Grids, CrosswordGridRefusalTest,
    ::testing::Values(
        RefusalCase{"AHintWithoutAPicture", "1AB\n3CD", 2, "line 2, column 1: hint 3 has no picture (there are 2)"},
        RefusalCase{"APunctuationMarkWouldNarrowItsRow", "1A.B", 9,
                    "line 1, column 3: \".\" is not a letter, a hint digit from 1 to 9 or a space: its row would be of another width"},
        RefusalCase{"AZeroIsNoHint", "0AB", 9,
                    "line 1, column 1: \"0\" is not a letter, a hint digit from 1 to 9 or a space: its row would be of another width"},
        RefusalCase{"ATabInsideALine", "1A\tB", 9,
                    "line 1, column 3: \"\t\" is not a letter, a hint digit from 1 to 9 or a space: its row would be of another width"},
        RefusalCase{"ALetterOutsideEveryWord", "1AB\r\n Z \r\n", 9, "line 2, column 2: the letter Z belongs to no word"},
        RefusalCase{"ALetterAfterABlank", "1AB C", 9, "line 1, column 5: the letter C belongs to no word"},
        RefusalCase{"AHintRunningDownFromTheLastLine", "1AB\n  2\n", 9, "line 2, column 3: hint 2 runs down from the last line"},
        RefusalCase{"NotUtf8", "1AB\n1C\xff", 9, "line 2, column 1: the text is not UTF-8"},
        RefusalCase{"NothingDrawn", " \r\n\n  \n", 9, "the grid draws no square"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
