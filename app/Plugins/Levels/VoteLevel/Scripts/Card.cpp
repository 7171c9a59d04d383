/*
 * Turns a tap on the card's button into OnSelected, carrying the card itself, and draws the picked
 * state. A tap picks nothing here: the subscriber decides whether to call Select or Unselect.
 */
#include "app/Plugins/Levels/VoteLevel/Scripts/Card.h"

#include "app/Plugins/Levels/LevelPicture.h"
#include "app/Scripts/UIStyle.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"

namespace Sprout::Levels::VoteLevelSpace {

void Card::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] { OnSelected.Raise(*this); });
}

void Card::SetSprite(std::shared_ptr<Engine::Sprite> picture)
{
    if (Engine::Guard::Refuses(!_image || !_aspectRatioFitter, *this, "no picture to show"))
        return;
    Sprout::LevelPicture::Show(*_image, *_aspectRatioFitter, std::move(picture), UIStyle::Background());
}

void Card::Select() { Show(true); }
void Card::Unselect() { Show(false); }

void Card::Show(bool selected)
{
    // The flag changes even on a card without an outline, since the vote is read from it.
    IsSelected = selected;
    if (_outline)
        _outline->SetActive(selected);
}

} // namespace Sprout::Levels::VoteLevelSpace
