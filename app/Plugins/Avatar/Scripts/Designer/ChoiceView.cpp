/*
 * Shows one picture choice as a button and passes its presses on as OnChoiceSelected, leaving it
 * to the row to know which picture was meant.
 */
#include "app/Plugins/Avatar/Scripts/Designer/ChoiceView.h"

#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Sprout::Avatar {

void ChoiceView::Awake()
{
    if (Engine::Guard::Refuses(!_button || !_icon || !_outline, *this, "no button, icon or outline"))
        return;
    Listen(_button->OnClick, [this] { OnChoiceSelected.Raise(); });
    // A new button starts without its outline, whatever the template left active.
    ToggleOutline(false);
}

void ChoiceView::SetIcon(const ZoomedSpriteData& spriteData)
{
    if (_icon)
        _icon->SetSprite(spriteData.PreviewSprite);
    // The button shows the preview, while the avatar's own picture is kept here for others to
    // read.
    Icon = spriteData.NormalSprite;
}

void ChoiceView::SetColor(Engine::Color32 color)
{
    if (_icon)
        _icon->SetColor(color.ToColor());
}

void ChoiceView::ToggleOutline(bool value)
{
    if (_outline)
        _outline->Object().SetActive(value);
}

bool ChoiceView::IsOutlined() const { return _outline && _outline->Object().ActiveSelf(); }

} // namespace Sprout::Avatar
