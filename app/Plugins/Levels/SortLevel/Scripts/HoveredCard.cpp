/*
 * Dresses and reveals the floating copy of a dragged card. Size, picture and text can be set in
 * any order, before or after Show, since each setter works on its own component; Show and Hide
 * change only the alpha, so the object itself stays active. A part the template left null is
 * skipped.
 */
#include "app/Plugins/Levels/SortLevel/Scripts/HoveredCard.h"

#include "app/Plugins/Levels/SortLevel/Scripts/DraggableCard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "engine/UI/RectTransform.h"

namespace Sprout::Levels::SortLevelSpace {

void HoveredCard::SetSize(float width, float height)
{
    if (_rectTransform)
        _rectTransform->SetSizeDelta({width, height});
}

void HoveredCard::SetSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    // The same rule as the card's: no picture, no room for it.
    if (_horizontalLayoutGroup) {
        Engine::Padding padding = _horizontalLayoutGroup->GetPadding();
        padding.right = sprite ? DraggableCard::PictureMargin : 0;
        _horizontalLayoutGroup->SetPadding(padding);
    }
    if (_image) {
        // The null test comes before the move on the next line, which leaves this pointer empty.
        _image->Object().SetActive(sprite != nullptr);
        _image->SetSprite(std::move(sprite));
    }
}

void HoveredCard::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

void HoveredCard::Show()
{
    if (_canvasGroup)
        _canvasGroup->SetAlpha(1);
}

void HoveredCard::Hide()
{
    if (_canvasGroup)
        _canvasGroup->SetAlpha(0);
}

} // namespace Sprout::Levels::SortLevelSpace
