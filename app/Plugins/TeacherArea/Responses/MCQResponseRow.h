#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace Engine {
class Image;
class Label;
}

namespace Sprout::TeacherArea::Responses {

// One choice of a multiple-choice question for the teacher: its text, how many of the class
// chose it, and that share as a bar and a percentage.
class MCQResponseRow : public Engine::Component {
public:
    // Set by the template:
    Engine::Label* txtOption = nullptr;
    Engine::Label* txtCount = nullptr;
    // A horizontal fill over a pale track.
    Engine::Image* imgProgress = nullptr;
    Engine::Label* txtPercent = nullptr;

    static Engine::Template Template();

    // The share is from 0 to 1; the percentage is its hundredths, cut to a whole number.
    void SetRow(const std::string& option, const std::string& count, float progress);
};

} // namespace Sprout::TeacherArea::Responses
