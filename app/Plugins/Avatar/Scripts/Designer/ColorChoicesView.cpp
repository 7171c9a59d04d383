/*
 * Fills the row with one swatch per colour and passes each press on with the colour's record and
 * position. A fill makes the row transparent, clears the old swatches and makes the new ones, then
 * leaves placing and fading to RowFadeIn, which does both later.
 */
#include "app/Plugins/Avatar/Scripts/Designer/ColorChoicesView.h"

#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"
#include "app/Plugins/Avatar/Scripts/Designer/ColorChoiceView.h"
#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace Sprout::Avatar {

void ColorChoicesView::Awake() { ClearChoices(); }

void ColorChoicesView::ClearChoices()
{
    if (!_content)
        return;
    const std::vector<Engine::SceneObject*> children = _content->Children();
    // i is one more than the index destroyed: with three children, 2 and then 1 go and 0 stays.
    for (std::size_t i = children.size(); i > 1; --i)
        GetScene().Destroy(children[i - 1]);
}

void ColorChoicesView::Toggle(bool value)
{
    if (!_canvasGroup)
        return;
    // A fade left running would make a row that was just hidden visible again.
    _fadeIn.Stop();
    Utilities::UtilitiesClass::ToggleCanvasGroup(*_canvasGroup, value);
}

bool ColorChoicesView::IsShown() const { return _canvasGroup && _canvasGroup->Interactable(); }

void ColorChoicesView::SetColors(const std::vector<ColorData>& colors)
{
    if (Engine::Guard::Refuses(!_content || !_colorChoiceTemplate || !_canvasGroup, *this, "no content, swatch template or group"))
        return;
    _fadeIn.Hide(*_canvasGroup);
    ClearChoices();
    for (std::size_t position = 0; position < colors.size(); ++position) {
        const int i = static_cast<int>(position);
        auto* swatch = GetScene().InstantiateWith<ColorChoiceView>(_colorChoiceTemplate, _content);
        if (Engine::Guard::Refuses(!swatch, *this, "the swatch template makes no swatch"))
            continue;
        const ColorData& record = colors[position];
        swatch->Index = i;
        swatch->SetColor(record.Color);
        // The record is captured by copy, so a press does not depend on the caller's list still
        // existing.
        swatch->Listen(swatch->OnColorSelected, [this, record, i] { OnColorSelected.Raise(record, i); });
    }
    Engine::RectTransform& content = _content->Rect();
    _fadeIn.Start(*this, *_canvasGroup, content, [&content] {
        // A row 150 wider than the canvas gives (150 + 50) / 2 = 100; one at least 50 narrower
        // gives zero or less and stays at 0.
        const float x = (content.Width() + EdgeRoom - CanvasController::CanvasWidth) * 0.5f;
        return Engine::Vector2{x > 0 ? x : 0, 0};
    });
}

} // namespace Sprout::Avatar
