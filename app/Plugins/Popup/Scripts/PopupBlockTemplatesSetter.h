#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Template.h"

namespace Engine {
class Button;
}

namespace Sprout {

class LettersToSpriteData;
class StudentsLettersColors;

// Hands the authored row templates (and the student badge tables and the panel's question-mark
// button) to the block kinds when the scene is created.
class PopupBlockTemplatesSetter : public Engine::Component {
public:
    // Set by the template:
    std::shared_ptr<const LettersToSpriteData> _lettersToSpriteData;
    std::shared_ptr<const StudentsLettersColors> _studentsLettersColors;
    Engine::Button* _questionMarkButton = nullptr;
    Engine::Template _titleTemplate;
    Engine::Template _descriptionTemplate;
    Engine::Template _imageTemplate;
    Engine::Template _incorrectAnimationTemplate;
    Engine::Template _correctAnimationTemplate;
    Engine::Template _dropsAnimationTemplate;
    Engine::Template _buttonTemplate;
    Engine::Template _segmentedControlTemplate;
    Engine::Template _inputFieldTemplate;
    Engine::Template _separatorTemplate;
    Engine::Template _scrollTemplate;
    Engine::Template _studentWrapperTemplate;
    Engine::Template _choiceTemplate;
    Engine::Template _pickerTemplate;
    Engine::Template _dropdownTemplate;
    Engine::Template _videoPlayerTemplate;

protected:
    void Awake() override;
};

} // namespace Sprout
