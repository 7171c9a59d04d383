/*
 * Shows one picture with its name and tick, and reports taps on it. A tap only raises the event
 * and leaves the tick alone; a listener has to call Select or Unselect. The sprite and category
 * kept here are what a travelling picture later reads.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/CategoryItem.h"

#include "app/Plugins/Levels/LevelPicture.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::TrainLevelSpace {

void CategoryItem::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] { OnSelected.Raise(); });
}

void CategoryItem::ConfigureItem(std::shared_ptr<Engine::Sprite> sprite, int category, const std::string& iconText, bool isInteractable)
{
    // Copied before the parameter is moved from below, so Sprite() still has the picture.
    _sprite = sprite;
    if (_icon && _iconFitter)
        Sprout::LevelPicture::Show(*_icon, *_iconFitter, std::move(sprite), UIStyle::Background());
    if (_button)
        _button->SetInteractable(isInteractable);
    if (_txtIconText)
        _txtIconText->SetText(iconText);
    Category = category;
    Unselect();
}

void CategoryItem::Select() { Show(true); }
void CategoryItem::Unselect() { Show(false); }

void CategoryItem::Show(bool selected)
{
    // The flag is set even without a tick image, so counting picks doesn't depend on the template.
    IsSelected = selected;
    if (_checkImage)
        _checkImage->SetActive(selected);
}

} // namespace Sprout::Levels::TrainLevelSpace
