#pragma once

#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Label;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::QuestionnaireLevelSpace {

class OptionWrapper;

// One question on the page: its text and its options, of which one at most is chosen.
class QuestionWrapper : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* _questionText = nullptr;
    Engine::SceneObject* _optionContainer = nullptr;
    Engine::Template _optionButton;

    // One per option, in order.
    std::vector<OptionWrapper*> optionList;
    // The chosen option's index, -1 for none.
    int SelectedOption = -1;

    // Raised after every choice of an option.
    Engine::Event<> OnChoiceSelected;

    // The question's text and its options' texts, with that option chosen (-1 for none).
    void Setup(const std::string& question, const std::vector<std::string>& options, int selected);
    // Chooses that option: the one chosen before is no longer; choosing it again keeps it.
    void Select(int option);

private:
    OptionWrapper* CreateOption();
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
