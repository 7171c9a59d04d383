#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Subscription.h"

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::CrosswordLevelSpace {

class CrosswordCell;
class Hint;

// A word of the grid: its hint and its squares in reading direction (possibly none). The game
// that made it owns the squares and outlives it.
class CrosswordWord {
public:
    using HintTapped = std::function<void(const std::string& text, std::shared_ptr<Engine::Sprite> picture)>;

    Hint* _hint = nullptr;
    std::vector<CrosswordCell*> _word;

    void CreateWord(Hint* hint, std::vector<CrosswordCell*> wordCell);
    // Links the squares to this word (as their word, or as their crossing word when they have
    // one already), and a tap on the hint to onHintTapped with the hint's text at the time of
    // the tap and its picture now.
    void Initialize(HintTapped onHintTapped);
    // Every square uncovered (true for a word without squares).
    bool IsCompleted() const;
    // The first square not uncovered; only for a word not completed.
    CrosswordCell* GetNextCell() const;
    // The hint blinks and the squares turn white.
    void Highlight();
    // The squares, but spaces, turn grey.
    void Unselect();
    // The upper-cased letters of the squares still to find, in order, repeats kept.
    std::vector<std::string> GetRemainingLetters() const;
    // For the log.
    std::string ToString() const;

private:
    Engine::Subscription _hintTap;
};

} // namespace Sprout::Levels::CrosswordLevelSpace
