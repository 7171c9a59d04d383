#pragma once

#include <string>

#include "engine/Core/Event.h"
#include "engine/Core/Component.h"
#include "engine/Tween/Tween.h"

namespace Engine {
class Button;
class Label;
class RectTransform;
}

namespace Sprout {

// Two segments side by side with a highlight that slides to the chosen one.
class SproutSegmentedControl : public Engine::Component {
public:
    static constexpr float ANIMATION_TIME = 0.5f;

    // Set by the template:
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::RectTransform* _slider = nullptr;
    Engine::Button* _button1 = nullptr;
    Engine::Label* _label1 = nullptr;
    Engine::Button* _button2 = nullptr;
    Engine::Label* _label2 = nullptr;

    // The chosen segment; none (-1) until the first selection.
    int SelectedSegment = -1;

    Engine::Event<int> OnSegmentSelected;

    void SetChoice1Text(const std::string& text);
    void SetChoice2Text(const std::string& text);
    void Selected(int segment, float time);
    void ToggleSlider(bool value);
    bool IsSliderActive() const;

protected:
    void Start() override;

private:
    float _sliderWidth = 0;
    Engine::TweenPtr _move;
};

} // namespace Sprout
