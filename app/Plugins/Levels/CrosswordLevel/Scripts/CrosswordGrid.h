#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Sprout::Levels::CrosswordLevelSpace {

// A crossword's grid as its text draws it, one character a square: a letter is a square to fill,
// a digit from 1 to 9 a hint in front of its word, a space (or the end of a shorter line) a blank.
// A hint's word runs to the right when a letter follows the digit, else downwards, and takes the
// letters that follow it in that direction. Lines may end in "\r\n", the last one with or without
// a break, and blanks at line ends count for nothing.
class CrosswordGrid {
public:
    enum class CellKind { Empty, Letter, Hint };

    struct Cell {
        CellKind Kind = CellKind::Empty;
        // A letter square's letter, upper-cased (UTF-8: "É" is one square).
        std::string Letter;
        // A hint's digit.
        int HintNo = 0;
    };

    struct Position {
        int Line = 0;
        int Column = 0;
        bool operator==(const Position&) const = default;
    };

    struct Hint {
        int HintNo = 0;
        Position Pos;
        bool RunsDown = false;
        // The letter squares of its word in reading direction; empty when no letter follows.
        std::vector<Position> Word;
    };

    // Every line padded to the widest one.
    int Width = 0;
    int Height = 0;
    std::vector<std::vector<Cell>> Rows;
    // Sorted by digit, equal digits in reading order.
    std::vector<Hint> Hints;

    const Cell& At(Position position) const { return Rows[position.Line][position.Column]; }

    // The grid, or the reason it is refused ("line 2, column 5: ..."): a character other than a
    // letter, a hint digit or a space (its row would lose a square and stand narrower than the
    // others), a hint digit beyond the pictures there are, a hint running down from the last line,
    // a letter that belongs to no word, a text that is not UTF-8 or draws nothing.
    static CrosswordGrid Parse(const std::string& text, int pictureCount, std::string& error);
};

} // namespace Sprout::Levels::CrosswordLevelSpace
