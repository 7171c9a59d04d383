#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionData.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

// Questions on one page, each answered with one of its options; no answer is right or wrong.
class QuestionnaireLevelData : public Sprout::LevelData {
public:
    std::vector<QuestionData> Questions;

    std::shared_ptr<Sprout::Level> GetLevel() override;
    // The text key of a question (from 0): the prefix + "_question" + its number, or the prefix
    // alone in a level of one question; and of one of its options (from 0): that key + "_option"
    // + the option's number.
    std::string QuestionKey(std::size_t question) const;
    static std::string OptionKey(const std::string& questionKey, std::size_t option);
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
