/*
 * Passes taps on a card's button on as the card's own event and applies the texts, pictures and
 * marks it is given, skipping any part the template left unset; the chosen answer and its verdict
 * are only stored.
 */
#include "app/Plugins/Levels/IdentificationLevel/Scripts/CardWrapper.h"

#include "engine/Assets/Sprite.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::IdentificationLevelSpace {

void CardWrapper::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    Listen(_button->OnClick, [this] { OnCardSelected.Raise(); });
}

void CardWrapper::SetText(const std::string& text)
{
    if (_text)
        _text->SetText(text);
}

void CardWrapper::SetSprite(std::shared_ptr<Engine::Sprite> picture)
{
    if (_image)
        _image->SetSprite(std::move(picture));
}

void CardWrapper::SetCorrectImage() { ShowCorrection(_correctSprite); }
void CardWrapper::SetIncorrectImage() { ShowCorrection(_incorrectSprite); }

// The mark is set before its object is shown, so that the card does not appear with the mark of an
// earlier game.
void CardWrapper::ShowCorrection(const std::shared_ptr<Engine::Sprite>& mark)
{
    if (_correctionImage)
        _correctionImage->SetSprite(mark);
    if (_correction)
        _correction->SetActive(true);
}

void CardWrapper::HideCorrection()
{
    if (_correction)
        _correction->SetActive(false);
}

} // namespace Sprout::Levels::IdentificationLevelSpace
