#pragma once

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Sprout::Levels::YNLevelSpace {

// One question of a yes/no level: the authored part, then what the level fills in when it loads
// and what the child answered.
class QuestionData {
public:
    // True/false mode: the statement is true, so Yes is the correct answer.
    bool IsTrue = false;
    bool CustomCorrectText = false;
    bool CustomIncorrectText = false;
    std::shared_ptr<Engine::Sprite> Sprite;
    bool HasExplanation = false;
    std::string VideoUrlRemote;

    std::string Text;
    std::string VideoUrlLocal;
    std::string CorrectPopupDescriptionWhenYesSelected;
    std::string CorrectPopupDescriptionWhenNoSelected;
    std::string IncorrectPopupDescriptionWhenYesSelected;
    std::string IncorrectPopupDescriptionWhenNoSelected;
    std::string ExplanationPopupText;
    // -1 while unanswered, 1 after Yes, 0 after No.
    int SelectedOption = -1;
};

} // namespace Sprout::Levels::YNLevelSpace
