#pragma once

#include <string>
#include <vector>

#include "app/Plugins/Levels/DragAndDropLevel/Scripts/SetData.h"

namespace Sprout::Levels::DragAndDropLevelSpace {

// One game of the level: its sets asked in order. With one answer per set, the cards are the
// answers of all the sets; with a unique answer, each set brings its own right and wrong answers.
struct GameData {
    bool _hasCustomTitle = false;
    bool _isCorrectAnswerUnique = false;
    int _numberOfIncorrectAnswers = 0;
    std::vector<SetData> _sets;

    // Run time, at every load: the title key of the game.
    std::string NavigationText;

    bool HasCustomTitle() const { return _hasCustomTitle; }
    bool IsCorrectAnswerUnique() const { return _isCorrectAnswerUnique; }
    int NumberOfIncorrectAnswers() const { return _numberOfIncorrectAnswers; }
    std::vector<SetData>& Sets() { return _sets; }
    const std::vector<SetData>& Sets() const { return _sets; }
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
