/*
 * Fills an answer's caption, passes its button's clicks to listeners and reveals a right or wrong
 * mark. Parts that are null are skipped.
 */
#include "app/Plugins/UI/Scripts/SproutChoice.h"

#include "engine/Core/SceneObject.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout {

void SproutChoice::SetText(const std::string& text)
{
    if (_label)
        _label->SetText(text);
}

void SproutChoice::ToggleCorrection(bool value)
{
    if (_correction)
        _correction->SetActive(value);
}

void SproutChoice::AddListener(std::function<void()> action)
{
    // Without a button the action is dropped, and the caller is not told.
    if (!_button)
        return;
    _listeners.push_back(_button->OnClick.Subscribe([action = std::move(action)] {
        if (action)
            action();
    }));
}

void SproutChoice::SetButtonAsNonInteractable()
{
    if (_button)
        _button->SetInteractable(false);
}

void SproutChoice::SetCorrectImage() { ShowMark(_correctSprite); }
void SproutChoice::SetIncorrectImage() { ShowMark(_incorrectSprite); }

// The sprite is set before the mark is shown, so it does not appear with an earlier picture.
void SproutChoice::ShowMark(const std::shared_ptr<Engine::Sprite>& sprite)
{
    if (_correctionImage)
        _correctionImage->SetSprite(sprite);
    ToggleCorrection(true);
}

} // namespace Sprout
