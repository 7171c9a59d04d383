#include "app/Plugins/Levels/VoteLevel/Scripts/Card.h"

#include "app/Scripts/UIStyle.h"
#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/AspectRatioFitter.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"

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
    const bool shown = picture && picture->Width() > 0 && picture->Height() > 0;
    if (shown) {
        _aspectRatioFitter->SetAspectRatio(picture->Width() / picture->Height());
        _aspectRatioFitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::FitInParent);
        _image->SetColor(Engine::Color::White());
    } else {
        _aspectRatioFitter->SetAspectMode(Engine::AspectRatioFitter::AspectMode::None);
        _image->Rect().Stretch();
        _image->SetColor(UIStyle::Background());
    }
    _image->SetSprite(shown ? std::move(picture) : nullptr);
}

void Card::Select() { Show(true); }
void Card::Unselect() { Show(false); }

void Card::Show(bool selected)
{
    IsSelected = selected;
    if (_outline)
        _outline->SetActive(selected);
}

} // namespace Sprout::Levels::VoteLevelSpace
