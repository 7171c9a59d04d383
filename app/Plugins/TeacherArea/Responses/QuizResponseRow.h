#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace Engine {
class Label;
}

namespace Sprout::TeacherArea::Responses {

// One answer typed by a student, shown without the student's name.
class QuizResponseRow : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* txtOption = nullptr;

    static Engine::Template Template();

    void SetRow(const std::string& option);
};

} // namespace Sprout::TeacherArea::Responses
