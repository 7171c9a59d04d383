/*
 * Passes the controller's calls on to the page's widgets, and the widgets' events back as the
 * page's own four events, so the controller deals only with the interface. A setter whose widget
 * is missing does nothing, whereas AddListeners refuses as a whole.
 */
#include "app/Plugins/Avatar/Scripts/Designer/DesignerSubview.h"

#include "app/Plugins/Avatar/Scripts/AvatarView.h"
#include "app/Plugins/Avatar/Scripts/Data/ChoiceData.h"
#include "app/Plugins/Avatar/Scripts/Designer/ChoicesView.h"
#include "app/Plugins/Avatar/Scripts/Designer/ColorChoicesView.h"
#include "app/Plugins/Localization/Scripts/Localization.h"
#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"

namespace Sprout::Avatar {

void DesignerSubview::SetDefaultTexts()
{
    // Each button is checked by itself, so one that is missing does not keep the other from
    // getting its text.
    if (_continueButton)
        _continueButton->SetText(Localization::GetStringToUpper("continue"));
    if (_backButton)
        _backButton->SetText(Localization::GetStringToUpper("back"));
}

void DesignerSubview::AddListeners()
{
    // One missing piece stops all four connections, so the page is not left half connected. The
    // drawing is not checked, as nothing here listens to it.
    if (Engine::Guard::Refuses(!_continueButton || !_backButton || !_choicesView || !_colorChoicesView, *this,
                               "no buttons or rows"))
        return;
    Listen(_continueButton->OnClicked, [this] { _onContinueSelected.Raise(); });
    Listen(_backButton->OnClicked, [this] { _onBackSelected.Raise(); });
    Listen(_choicesView->OnChoiceSelected, [this](const ZoomedSpriteData& record, int index) { _onChoiceSeleted.Raise(record, index); });
    Listen(_colorChoicesView->OnColorSelected, [this](const ColorData& record, int index) { _onColorSelected.Raise(record, index); });
}

void DesignerSubview::ToggleBackButton(bool value)
{
    if (_backButton)
        _backButton->Object().SetActive(value);
}

void DesignerSubview::SetChoices(const std::vector<ZoomedSpriteData>& spritesData)
{
    if (_choicesView)
        _choicesView->SetChoices(spritesData);
}

void DesignerSubview::SetChoicesViewColor(Engine::Color32 color)
{
    if (_choicesView)
        _choicesView->SetChoicesColor(color);
}

void DesignerSubview::ToggleColorChoicesView(bool value)
{
    // This also stops a fade-in under way, so call it before SetColorChoices, not after.
    if (_colorChoicesView)
        _colorChoicesView->Toggle(value);
}

void DesignerSubview::SetColorChoices(const std::vector<ColorData>& colors)
{
    // The row turns transparent at once and comes back only after the end of the frame.
    if (_colorChoicesView)
        _colorChoicesView->SetColors(colors);
}

void DesignerSubview::SetAvatarChoices(std::shared_ptr<AvatarChoices> avatarChoices)
{
    // The drawing is given the same object that the controller edits, not a copy.
    if (_avatarView)
        _avatarView->SetAvatar(std::move(avatarChoices));
}

void DesignerSubview::ToggleOutline(int index, bool value)
{
    if (_choicesView)
        _choicesView->ToggleOutline(index, value);
}

void DesignerSubview::ToggleOutlines(bool value)
{
    if (_choicesView)
        _choicesView->ToggleOutlines(value);
}

} // namespace Sprout::Avatar
