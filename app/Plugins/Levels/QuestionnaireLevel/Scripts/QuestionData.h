#pragma once

#include <string>

namespace Sprout::Levels::QuestionnaireLevelSpace {

// One question of a questionnaire: how many options it offers, and its text key, set at every
// load.
class QuestionData {
public:
    int OptionCount = 0;

    std::string QuestionKey;
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
