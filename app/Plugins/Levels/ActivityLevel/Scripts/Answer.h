#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Engine {
class Button;
class Image;
class Label;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::ActivityLevelSpace {

// One answer of the grid: a tap selects it, and its outline shows while it is selected.
class Answer : public Engine::Component {
public:
    // Set by the template:
    Engine::Image* _background = nullptr;
    Engine::Label* _text = nullptr;
    Engine::SceneObject* _outline = nullptr;
    Engine::Button* _button = nullptr;

    // The activity this answer belongs to.
    std::size_t Index = 0;

    // Raised by a tap on the answer.
    Engine::Event<Answer&> OnSelected;

    void SetText(const std::string& text);
    void Select();
    void Unselect();
    bool IsSelected() const;
    // The lines its text takes once laid out; 0 before.
    int TitleRowCount() const;

protected:
    void Awake() override;
};

} // namespace Sprout::Levels::ActivityLevelSpace
