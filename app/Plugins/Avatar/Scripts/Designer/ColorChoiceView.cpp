/*
 * Turns a press of the button into an event without arguments and colours the image; whoever
 * listens must know which swatch it is.
 */
#include "app/Plugins/Avatar/Scripts/Designer/ColorChoiceView.h"

#include "engine/Core/Guard.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

namespace Sprout::Avatar {

void ColorChoiceView::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] { OnColorSelected.Raise(); });
}

void ColorChoiceView::SetColor(Engine::Color32 color)
{
    if (_image)
        _image->SetColor(color.ToColor());
}

} // namespace Sprout::Avatar
