/*
 * Holds one question's options and keeps the choice among them exclusive. Setup creates the option
 * rows and listens to each; a tap goes through Select, which moves the mark, and is then passed on
 * as the question's own event. SelectedOption is what GameController reads to see whether the
 * question is answered.
 */
#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/QuestionWrapper.h"

#include "app/Plugins/Levels/QuestionnaireLevel/Scripts/OptionWrapper.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::QuestionnaireLevelSpace {

void QuestionWrapper::Setup(const std::string& question, const std::vector<std::string>& options, int selected)
{
    SelectedOption = selected;
    if (_questionText)
        _questionText->SetText(question);
    optionList.clear();
    for (std::size_t k = 0; k < options.size(); ++k) {
        OptionWrapper* option = CreateOption();
        if (!option)
            continue;
        option->SetText(options[k]);
        option->ToggleSelected(static_cast<int>(k) == SelectedOption);
        // Captures k by value, so each row keeps its own index after the loop has moved on.
        option->Listen(option->OnChoiceSelected, [this, k] {
            Select(static_cast<int>(k));
            // Raised after Select, because the listener in GameController reads SelectedOption at
            // once.
            OnChoiceSelected.Raise();
        });
        optionList.push_back(option);
    }
}

void QuestionWrapper::Select(int option)
{
    // The range check covers -1, where no option has to be switched off. Going from 0 to 2 clears
    // row 0 and marks row 2; choosing 2 again clears and marks the same row.
    if (SelectedOption >= 0 && SelectedOption < static_cast<int>(optionList.size()))
        optionList[static_cast<std::size_t>(SelectedOption)]->ToggleSelected(false);
    SelectedOption = option;
    if (option >= 0 && option < static_cast<int>(optionList.size()))
        optionList[static_cast<std::size_t>(option)]->ToggleSelected(true);
}

OptionWrapper* QuestionWrapper::CreateOption()
{
    if (Engine::Guard::Refuses(!_optionContainer || !_optionButton, *this, "no option container or template"))
        return nullptr;
    return GetScene().InstantiateWith<OptionWrapper>(_optionButton, _optionContainer);
}

} // namespace Sprout::Levels::QuestionnaireLevelSpace
