/*
 * Drives one answer row. A press is only reported through OnChoiceSelected; whoever owns the row
 * decides on the tick and calls ToggleMark. Mark and outline change together there, in a colour
 * that follows _correction, and the height is adjusted shortly after each new text.
 */
#include "app/Plugins/Levels/MultipleChoicesLevel/Scripts/ChoiceWrapper.h"

#include <algorithm>

#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::Levels::MultipleChoicesLevelSpace {

namespace {

// The label's lines are known once the layout has run.
constexpr float ResizeDelay = 0.1f;
constexpr float OutlineWidth = 6;

} // namespace

void ChoiceWrapper::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] { OnChoiceSelected.Raise(); });
    ToggleMark(false);
}

void ChoiceWrapper::SetText(const std::string& text)
{
    if (!_label)
        return;
    _label->SetText(text);
    // A text set again within the delay replaces the waiting resize, so only the latest one runs.
    if (_resize)
        _resize->Kill();
    _resize = Engine::Tweens::DelayedCall(ResizeDelay, [this] {
        // Three lines give 3 x 70 = 210 units, while a single line still gets 140.
        if (_layoutElement)
            _layoutElement->SetMinHeight(HeightPerLine * static_cast<float>(std::max(2, _label->LineCount())));
    });
    _resize->SetOwner(this);
}

void ChoiceWrapper::ToggleMark(bool value)
{
    if (_selectedMark)
        _selectedMark->SetActive(value);
    if (_background)
        _background->SetOutline(value ? OutlineWidth : 0, MarkColor());
}

bool ChoiceWrapper::IsMarkShown() const { return _selectedMark && _selectedMark->ActiveSelf(); }

Engine::Color ChoiceWrapper::MarkColor() const { return _correction ? UIStyle::Correct() : UIStyle::Primary(); }

void ChoiceWrapper::SetMarkColor(bool correction)
{
    _correction = correction;
    if (_markImage)
        _markImage->SetColor(MarkColor());
    // The outline takes its colour only in ToggleMark, so the present state is applied again to
    // recolour it.
    ToggleMark(IsMarkShown());
}

void ChoiceWrapper::SetInteractable(bool value)
{
    if (_button)
        _button->SetInteractable(value);
}

} // namespace Sprout::Levels::MultipleChoicesLevelSpace
