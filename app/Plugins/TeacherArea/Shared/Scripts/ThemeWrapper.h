#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace Engine {
class Label;
class LayoutElement;
}

namespace Sprout::TeacherArea {

// A header cell of the teacher screens: a theme's or a module's name over its chips.
class ThemeWrapper : public Engine::Component {
public:
    // As high as a chip, so that a header sits level with its row.
    static constexpr float Height = 120;

    // Set by the template:
    Engine::Label* _name = nullptr;
    Engine::LayoutElement* _layoutElement = nullptr;

    // The cell in the house look, that high.
    static Engine::Template Template(float height = Height);
    // The width of that many chips of that width side by side, with the gap between neighbours.
    static float WidthOf(int numberOfModules, float moduleWidth);

    const Engine::Label* NameText() const { return _name; }

    void SetName(const std::string& text);
    // The cell's preferred width.
    void SetWidth(float value);
    // Spans that many chips of that width.
    void SetWidth(int numberOfModules, float moduleWidth) { SetWidth(WidthOf(numberOfModules, moduleWidth)); }
};

} // namespace Sprout::TeacherArea
