/*
 * Turns a click on either half into a selection: the index is stored, listeners are told, then the
 * highlight moves. The highlight's width is measured in Start's routine and used as the travel
 * distance.
 */
#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"

#include "engine/Core/Routine.h"
#include "engine/Core/SceneObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"

namespace Sprout {

void SproutSegmentedControl::Start()
{
    if (_button1)
        Listen(_button1->OnClick, [this] { Selected(0, ANIMATION_TIME); });
    if (_button2)
        Listen(_button2->OnClick, [this] { Selected(1, ANIMATION_TIME); });
    // The control's width is known once the frame is laid out.
    StartRoutine([](SproutSegmentedControl* self) -> Engine::Routine {
        co_await Engine::EndOfFrame{};
        if (!self->_rectTransform || !self->_slider)
            co_return;
        // Half the control is both the highlight's width and its shift for segment 1: a control
        // 800 wide gives 400.
        self->_sliderWidth = self->_rectTransform->Width() / 2;
        self->_slider->SetSizeDelta({self->_sliderWidth, self->_rectTransform->Height()});
    }(this));
}

void SproutSegmentedControl::SetChoice1Text(const std::string& text)
{
    if (_label1)
        _label1->SetText(text);
}

void SproutSegmentedControl::SetChoice2Text(const std::string& text)
{
    if (_label2)
        _label2->SetText(text);
}

void SproutSegmentedControl::Selected(int segment, float time)
{
    // Stored before the event is raised, so a listener that reads SelectedSegment finds the new
    // value. Choosing the same segment again raises the event again.
    SelectedSegment = segment;
    OnSegmentSelected.Raise(segment);
    if (!_slider)
        return;
    if (!IsSliderActive()) {
        // A hidden highlight appears on the chosen segment at once.
        ToggleSlider(true);
        time = 0;
    }
    if (segment != 0 && segment != 1)
        return;
    // A slide still running would pull the highlight towards its old target.
    if (_move)
        _move->Kill();
    const float target = segment == 0 ? 0.0f : _sliderWidth;
    // Zero or negative time places the highlight directly, keeping its height.
    if (time <= 0) {
        _slider->SetAnchoredPosition({target, _slider->AnchoredPosition().y});
        return;
    }
    _move = Engine::Tweens::MoveAnchoredX(*_slider, target, time);
}

void SproutSegmentedControl::ToggleSlider(bool value)
{
    if (_slider)
        _slider->Object().SetActive(value);
}

bool SproutSegmentedControl::IsSliderActive() const { return _slider && _slider->Object().ActiveSelf(); }

} // namespace Sprout
