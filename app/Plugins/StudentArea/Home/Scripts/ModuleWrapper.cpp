/*
 * Puts the parts of one module entry behind small setters, each of which does nothing when its
 * part is not set, and passes a tap on the button on as OnModuleSelected.
 */
#include "app/Plugins/StudentArea/Home/Scripts/ModuleWrapper.h"

#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::StudentArea {

void ModuleWrapper::Awake()
{
    if (Engine::Guard::Refuses(!_button, *this, "no button"))
        return;
    _button->AddListener([this] { OnModuleSelected.Raise(); });
}

void ModuleWrapper::SetIcon(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_icon)
        return;
    _icon->SetSprite(sprite);
    // A null sprite also switches the image off, and the next real one switches it on again.
    _icon->SetEnabled(sprite != nullptr);
}

void ModuleWrapper::SetTitle(const std::string& text)
{
    if (_title)
        _title->SetText(text);
}

void ModuleWrapper::ToggleRedoIcon(bool value)
{
    if (_redoIcon)
        _redoIcon->SetActive(value);
}

void ModuleWrapper::ToggleLockStyle(bool locked)
{
    // Only the opacity changes: a locked entry still takes taps, which the controller answers with
    // a popup.
    if (_canvasGroup)
        _canvasGroup->SetAlpha(locked ? LockedAlpha : 1);
}

} // namespace Sprout::StudentArea
