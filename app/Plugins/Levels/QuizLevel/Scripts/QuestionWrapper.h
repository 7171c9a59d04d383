#pragma once

#include "engine/Core/Component.h"

namespace Engine {
class Label;
}

namespace Sprout {
class SproutInputField;
}

namespace Sprout::Levels::QuizLevelSpace {

// One question row: its title and the field the child types the answer in.
class QuestionWrapper : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* _title = nullptr;
    Sprout::SproutInputField* _inputField = nullptr;
};

} // namespace Sprout::Levels::QuizLevelSpace
