#pragma once

#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Plugins/Levels/LevelData.h"
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/QuestionData.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

// Questions answered by ticking rows: corrected one by one (correction mode) or taken as opinions.
class MultipleChoicesLevelData : public Sprout::LevelData {
public:
    // Every question is judged and corrected.
    bool ShowCorrection = false;
    // Every row counts as correct.
    bool AreAllChoicesCorrect = false;
    // The level leaves a value that a following Preview page answers.
    bool ShowConditionalFeedback = false;
    std::vector<QuestionData> Questions;

    std::shared_ptr<Sprout::Level> GetLevel() override;
    // The text keys of a question (from 0) and of one of its rows (from 0): "_title" and
    // "_choice" + the row's number, after "_question" + the question's number when there are
    // several questions.
    std::string QuestionTitleKey(std::size_t question) const;
    std::string ChoiceKey(std::size_t question, std::size_t choice) const;
    // The rows a stored answer ticks ("0,2"): each comma-separated whole number (blanks around
    // it and a sign allowed) below the row count, once however often it is listed; anything else
    // in the text is passed over.
    static std::set<std::size_t> ChosenRows(const std::string& stored, std::size_t rows);
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
