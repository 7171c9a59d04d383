/*
 * Passes the button's tap on as OnThemeSelected and writes the picture, name and progression into
 * the tile's widgets. The progression has no field of its own: the filler holds it, and
 * Progression reads it back from there.
 */
#include "app/Plugins/StudentArea/Home/Scripts/ThemeWrapperBis.h"

#include <algorithm>

#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Core/Guard.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout {

void ThemeWrapperBis::Awake()
{
    if (Engine::Guard::Refuses(!_button || !_progressionFiller, *this, "no button or progression filler"))
        return;
    _button->AddListener([this] { OnThemeSelected.Raise(); });
    _progressionFiller->SetFillAmount(0);
}

void ThemeWrapperBis::SetIcon(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_icon)
        return;
    _icon->SetSprite(sprite);
    // Without a sprite the image is switched off instead of staying enabled with nothing to draw.
    _icon->SetEnabled(sprite != nullptr);
}

void ThemeWrapperBis::SetTitle(const std::string& text)
{
    if (_moduleTitle)
        _moduleTitle->SetText(text);
}

void ThemeWrapperBis::SetProgression(float value)
{
    // 1.2 is stored as 1 and -0.5 as 0.
    if (_progressionFiller)
        _progressionFiller->SetFillAmount(std::clamp(value, 0.0f, 1.0f));
}

float ThemeWrapperBis::Progression() const { return _progressionFiller ? _progressionFiller->FillAmount() : 0; }

} // namespace Sprout
