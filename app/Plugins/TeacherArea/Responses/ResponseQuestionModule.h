#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace Engine {
class Label;
}

namespace Sprout::TeacherArea::Responses {

class MCQResponseRow;
class QuizResponseRow;

// One question of a level with the class's answers under its title, in the order added.
class ResponseQuestionModule : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* txtTitle = nullptr;
    Engine::Template _mcqRowTemplate;
    Engine::Template _quizRowTemplate;

    static Engine::Template Template();

    void SetTitle(const std::string& text);
    MCQResponseRow* AddMCQRow(const std::string& option, const std::string& count, float ratio);
    QuizResponseRow* AddQuizRow(const std::string& text);
};

} // namespace Sprout::TeacherArea::Responses
