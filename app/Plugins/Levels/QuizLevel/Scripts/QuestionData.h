#pragma once

#include <string>

namespace Sprout::Levels::QuizLevelSpace {

// One free-text question: whether it has a title (the level's numbered one, or its own key) and
// a placeholder.
class QuestionData {
public:
    bool HasTitle = false;
    bool IsTitleCustom = false;
    std::string TitleKey;
    bool HasPlaceholder = false;
};

} // namespace Sprout::Levels::QuizLevelSpace
