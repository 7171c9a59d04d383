#pragma once

#include <cstddef>
#include <string>

namespace Sprout {

// The text keys of a level of several games (or pictures) in a row: the level's prefix, then
// "_game{0}" when there is more than one, then the key's own end. "{0}" is the game's number and
// "{1}" an item's number in it, both from 1, in every key of the level.
class GameTextKeys {
public:
    GameTextKeys(std::string prefix, std::size_t games);

    // The template of a key ending so ("_title", "_image{1}_explanation").
    std::string Of(const std::string& end) const;
    std::string Title() const { return Of("_title"); }
    // A template filled in with the game's and the item's indexes (from 0).
    static std::string Key(const std::string& keyTemplate, int gameIndex, int itemIndex = 0);

private:
    std::string _start;
};

} // namespace Sprout
