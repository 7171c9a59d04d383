#pragma once

#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
class Image;
class Label;
class LayoutElement;
}

namespace Sprout::TeacherArea {

// Whether module chips show the module's name.
enum class ChipText { Shown, Hidden };

// One module chip of the teacher screens: a coloured tile, with or without the module's name.
class ModuleWrapper : public Engine::Component {
public:
    static constexpr float Height = 120;

    // Set by the template:
    Engine::Image* _background = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Button* _button = nullptr;
    Engine::LayoutElement* _layoutElement = nullptr;
    Engine::Color32 _doneColor;
    Engine::Color32 _inProgressColor;
    Engine::Color32 _notDoneColor;

    // Raised on every click of the chip.
    Engine::Event<> OnSelected;

    // The chip in the house look: done green, in progress amber, not done grey. Without text it
    // has no label at all (the class grid's hundreds of chips show none).
    static Engine::Template Template(ChipText text = ChipText::Shown);

    // Null for a chip made without text.
    const Engine::Label* Text() const { return _text; }

    // The chip's preferred width.
    void SetWidth(float value);
    void SetText(const std::string& text);
    void SetColor(const Engine::Color32& color);
    void SetColorAsDone() { SetColor(_doneColor); }
    void SetColorAsInProgress() { SetColor(_inProgressColor); }
    void SetColorAsNotDone() { SetColor(_notDoneColor); }

protected:
    void Awake() override;
};

} // namespace Sprout::TeacherArea
