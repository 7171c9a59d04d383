#pragma once

#include <memory>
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
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
