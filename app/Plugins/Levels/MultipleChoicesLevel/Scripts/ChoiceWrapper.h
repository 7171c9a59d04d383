#pragma once

#include <string>

#include "engine/Core/Color.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class Button;
class Image;
class Label;
class LayoutElement;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::MultipleChoicesLevelSpace {

// One answer row: its text, and the mark that shows it is ticked (or, in the correction view,
// that it is a right answer).
class ChoiceWrapper : public Engine::Component {
public:
    // A row is this many units high for each line of its text, two lines at least.
    static constexpr float HeightPerLine = 70;

    // Set by the template:
    Engine::Image* _background = nullptr;
    Engine::Label* _label = nullptr;
    Engine::Button* _button = nullptr;
    Engine::SceneObject* _selectedMark = nullptr;
    Engine::Image* _markImage = nullptr;
    Engine::LayoutElement* _layoutElement = nullptr;

    bool IsSelected = false;

    Engine::Event<> OnChoiceSelected;

    // The row grows with its text once the text is laid out.
    void SetText(const std::string& text);
    void ToggleMark(bool value);
    bool IsMarkShown() const;
    // The mark and the row's outline, in the colour of a choice, or of a right answer in the
    // correction view.
    void SetMarkColor(bool correction);
    // A row of the correction view no longer reacts.
    void SetInteractable(bool value);

protected:
    void Awake() override;

private:
    Engine::Color MarkColor() const;

    Engine::TweenPtr _resize;
    bool _correction = false;
};

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
