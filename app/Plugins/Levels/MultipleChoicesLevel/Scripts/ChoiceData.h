#pragma once

#include <string>

namespace Sprout::Levels::MultipleChoicesLevelSpace {

// One answer row of a question: the authored part, then its text and whether the child had ticked
// it when the question was submitted.
class ChoiceData {
public:
    bool IsCorrect = false;
    // Added to the module's teacher score when ticked on a question that has one; may be negative.
    int TeacherScore = 0;

    std::string Text;
    bool IsSelected = false;
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
