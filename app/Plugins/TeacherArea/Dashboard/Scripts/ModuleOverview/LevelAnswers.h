#pragma once

#include <string>
#include <vector>

namespace Sprout {
class Level;
}

namespace Sprout::ModuleOverview {

// One question of a level and what the student answered, as the teacher reads it.
struct QuestionAnswer {
    // How the answer is judged: only true/false and corrected multiple-choice questions have a
    // right answer.
    enum class Mark { None, Correct, Incorrect, Missing };

    std::string Question;
    // The text typed or the caption chosen; the ticked rows of a multiple choice, one a line.
    std::string Answer;
    Mark Judgement = Mark::None;
};

// What one student answered in the levels that keep answers (yes/no, multiple choices, quiz),
// question by question, in the texts the student saw.
class LevelAnswers {
public:
    // True for the level types whose answers a teacher can read.
    static bool KeepsAnswers(const Level& level);
    // Every question of the level, answered or not; empty for a level that keeps no answers.
    static std::vector<QuestionAnswer> Of(const Level& level);
};

} // namespace Sprout::ModuleOverview
