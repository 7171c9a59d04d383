/*
 * Turns the text of a crossword into squares and hints in passes that depend on their order. The
 * text is first split into lines of UTF-8 characters, then each character is classified into a
 * grid padded to the widest line, then each hint's word is walked over the finished squares, and
 * last every letter is checked to lie in some word. A refusal at any stage sets the error and
 * returns an empty grid, so a caller tells failure by a non-empty error.
 */
#include "app/Plugins/Levels/CrosswordLevel/Scripts/CrosswordGrid.h"

#include <algorithm>

#include "engine/Core/Text.h"

namespace Sprout::Levels::CrosswordLevelSpace {

namespace {

// The text's characters (code points, each as its own UTF-8 text), or empty for bytes that are
// not UTF-8.
std::optional<std::vector<std::string>> Characters(const std::string& line)
{
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        // The lead byte's high bits give the sequence length: "É" is C3 89, and C3 >> 5 is 6,
        // hence two bytes. A stray continuation byte matches no pattern and gives 0, which also
        // keeps the loop from standing still.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > line.size())
            return std::nullopt;
        // Each following byte must have the form 10xxxxxx, otherwise the next character would be
        // swallowed.
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(line[i + k]) >> 6) != 0x2)
                return std::nullopt;
        }
        characters.push_back(line.substr(i, length));
        i += length;
    }
    return characters;
}

// Used only to trim line ends, where "\r" goes too; a tab inside a line is still refused by Parse.
bool IsBlank(const std::string& character) { return character == " " || character == "\t" || character == "\r"; }

bool IsHintDigit(const std::string& character) { return character.size() == 1 && character[0] >= '1' && character[0] <= '9'; }

// A character with an upper and a lower case: Latin letters with or without accents, and those
// of other alphabets.
bool IsLetter(const std::string& character)
{
    // Digits, punctuation and characters of scripts without case are the same both ways, so they
    // do not count as letters.
    return Engine::Text::ToUpper(character) != Engine::Text::ToLower(character);
}

std::string Where(int line, int column)
{
    return "line " + std::to_string(line + 1) + ", column " + std::to_string(column + 1) + ": ";
}

} // namespace

CrosswordGrid CrosswordGrid::Parse(const std::string& text, int pictureCount, std::string& error)
{
    error.clear();
    std::string body = text;
    // Some editors open a file with a byte-order mark.
    if (body.starts_with("\xEF\xBB\xBF"))
        body.erase(0, 3);

    std::vector<std::vector<std::string>> lines;
    std::size_t start = 0;
    // With <=, a body ending in a break yields one last empty line, trimmed below. Without a
    // further break, end is the body's size, so start passes it and the loop stops.
    while (start <= body.size()) {
        const std::size_t end = std::min(body.find('\n', start), body.size());
        auto characters = Characters(body.substr(start, end - start));
        if (!characters) {
            error = Where(static_cast<int>(lines.size()), 0) + "the text is not UTF-8";
            return {};
        }
        while (!characters->empty() && IsBlank(characters->back()))
            characters->pop_back();
        lines.push_back(std::move(*characters));
        start = end + 1;
    }
    // A final line break, or blank lines after the grid, add no row.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();

    CrosswordGrid grid;
    grid.Height = static_cast<int>(lines.size());
    for (const auto& line : lines)
        grid.Width = std::max(grid.Width, static_cast<int>(line.size()));
    if (grid.Width == 0) {
        error = "the grid draws no square";
        return {};
    }

    // Squares start out as Empty, so shorter lines need no filling.
    grid.Rows.assign(lines.size(), std::vector<Cell>(static_cast<std::size_t>(grid.Width)));
    for (int r = 0; r < grid.Height; ++r) {
        const auto& line = lines[static_cast<std::size_t>(r)];
        for (int c = 0; c < static_cast<int>(line.size()); ++c) {
            const std::string& character = line[static_cast<std::size_t>(c)];
            Cell& cell = grid.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (character == " ")
                continue;
            if (IsHintDigit(character)) {
                cell.Kind = CellKind::Hint;
                cell.HintNo = character[0] - '0';
                if (cell.HintNo > pictureCount) {
                    error = Where(r, c) + "hint " + character + " has no picture (there are " + std::to_string(pictureCount) + ")";
                    return {};
                }
                // In "1CAT" the digit is followed by C, so the word runs right; a digit followed
                // by a space, another digit or the line's end runs down.
                const bool rightward = c + 1 < static_cast<int>(line.size()) && IsLetter(line[static_cast<std::size_t>(c + 1)]);
                if (!rightward && r + 1 == grid.Height) {
                    error = Where(r, c) + "hint " + character + " runs down from the last line";
                    return {};
                }
                // The word stays empty for now, because a downward one needs rows not yet
                // classified.
                grid.Hints.push_back({cell.HintNo, {r, c}, !rightward, {}});
                continue;
            }
            if (!IsLetter(character)) {
                error = Where(r, c) + "\"" + character + "\" is not a letter, a hint digit from 1 to 9 or a space: its row would be of another width";
                return {};
            }
            cell.Kind = CellKind::Letter;
            cell.Letter = Engine::Text::ToUpper(character);
        }
    }

    // Stable, so that two hints with the same digit stay in reading order.
    std::stable_sort(grid.Hints.begin(), grid.Hints.end(), [](const Hint& a, const Hint& b) { return a.HintNo < b.HintNo; });
    std::vector<std::vector<bool>> inWord(lines.size(), std::vector<bool>(static_cast<std::size_t>(grid.Width), false));
    for (Hint& hint : grid.Hints) {
        Position next = hint.Pos;
        for (;;) {
            (hint.RunsDown ? next.Line : next.Column) += 1;
            // The bounds come first because At does not check them. For "1CAT" alone, columns 1 to
            // 3 are taken and column 4 equals the width, ending the word.
            if (next.Line >= grid.Height || next.Column >= grid.Width || grid.At(next).Kind != CellKind::Letter)
                break;
            hint.Word.push_back(next);
            // A square where two words cross is simply marked twice.
            inWord[static_cast<std::size_t>(next.Line)][static_cast<std::size_t>(next.Column)] = true;
        }
    }
    for (int r = 0; r < grid.Height; ++r) {
        for (int c = 0; c < grid.Width; ++c) {
            const Cell& cell = grid.Rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (cell.Kind == CellKind::Letter && !inWord[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]) {
                error = Where(r, c) + "the letter " + cell.Letter + " belongs to no word";
                return {};
            }
        }
    }
    return grid;
}

} // namespace Sprout::Levels::CrosswordLevelSpace
