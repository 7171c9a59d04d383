/*
 * Fills the designer's row with one button per picture and turns their presses into a single event
 * carrying the picture's record and place. The map from place to button serves tinting and
 * outlining, and is rebuilt at each fill.
 */
#include "app/Plugins/Avatar/Scripts/Designer/ChoicesView.h"

#include <string>

#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"
#include "app/Plugins/Avatar/Scripts/Designer/ChoiceView.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout::Avatar {

void ChoicesView::Awake()
{
    ClearChoices();
    if (_contentLayoutElement)
        _contentLayoutElement->SetMinWidth(CanvasController::CanvasWidth);
}

void ChoicesView::ClearChoices()
{
    // The map is emptied along with the objects, so it holds no pointers to destroyed buttons.
    _choices.clear();
    if (_content)
        GetScene().DestroyChildren(_content);
}

void ChoicesView::SetChoices(const std::vector<ZoomedSpriteData>& spritesData)
{
    if (Engine::Guard::Refuses(!_content || !_choiceTemplate || !_canvasGroup, *this, "no content, button template or group"))
        return;
    // Hidden before the old buttons go, so the row is not seen half filled.
    _fadeIn.Hide(*_canvasGroup);
    ClearChoices();
    for (std::size_t position = 0; position < spritesData.size(); ++position) {
        const int i = static_cast<int>(position);
        auto* choice = GetScene().InstantiateWith<ChoiceView>(_choiceTemplate, _content);
        // A failed button is skipped without renumbering: if place 1 fails, places 0 and 2 keep
        // their numbers.
        if (Engine::Guard::Refuses(!choice, *this, "the button template makes no choice button"))
            continue;
        // This refers into the caller's vector; the press handler below captures a copy, so it
        // does not need that vector later.
        const ZoomedSpriteData& record = spritesData[position];
        choice->Index = i;
        choice->SetIcon(record);
        // The button's own subscription goes with it at the next fill.
        choice->Listen(choice->OnChoiceSelected, [this, record, i] { OnChoiceSelected.Raise(record, i); });
        choice->CanBeTinted = record.CanBeTinted;
        // SetChoicesColor passes these buttons over, so the colour given here stays.
        if (!choice->CanBeTinted)
            choice->SetColor(Engine::Color32{});
        _choices[i] = choice;
    }
    _fadeIn.Start(*this, *_canvasGroup, _content->Rect(), [] { return Engine::Vector2{0, 0}; });
}

// Reaches only the buttons present now; a later fill does not reapply the stored colour, so call
// this after SetChoices.
void ChoicesView::SetChoicesColor(Engine::Color32 color)
{
    ChoiceViewColor = color;
    for (const auto& [index, choice] : _choices) {
        if (choice->CanBeTinted)
            choice->SetColor(color);
    }
}

void ChoicesView::ToggleOutlines(bool value)
{
    for (const auto& [index, choice] : _choices)
        choice->ToggleOutline(value);
}

void ChoicesView::ToggleOutline(int index, bool value)
{
    const auto found = _choices.find(index);
    if (found == _choices.end()) {
        Engine::Log::Warning("The avatar designer has no choice " + std::to_string(index) + " to outline among " +
                             std::to_string(_choices.size()));
        return;
    }
    found->second->ToggleOutline(value);
}

} // namespace Sprout::Avatar
