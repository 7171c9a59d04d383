/*
 * Connects the popup channel to the shared panel and the loading spinner. Awake publishes the
 * channel for builders and starts listening; each request then clears what is on show, fills the
 * panel or turns on the spinner, and activates the canvas. A dismissal only deactivates the
 * canvas, so the old rows stay until the next popup is built.
 */
#include "app/Plugins/Popup/Scripts/PopupController.h"

#include "app/Events/Scripts/PopupEventChannel.h"
#include "app/Plugins/Popup/Scripts/ModularPopup.h"
#include "app/Plugins/Popup/Scripts/PopupRequestor.h"
#include "app/Plugins/Utilities/UtilitiesClass.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Log.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/CanvasGroup.h"

namespace Sprout {

void PopupController::Awake()
{
    // Without all four parts nothing is published or listened to, and a builder's Request finds no
    // channel.
    if (Engine::Guard::Refuses(!_popupEventChannel || !_popupCanvas || !_modularPopup || !_loadingSpinner, *this,
                               "missing its channel, canvas, panel or spinner"))
        return;
    PopupRequestor::PopupEvenChannel = _popupEventChannel;
    Listen(_popupEventChannel->OnPopupRequested, [this](const std::shared_ptr<PopupRequestor>& builder) { OnPopupRequested(builder); });
    Listen(_popupEventChannel->OnDismissRequested, [this] { OnDismissRequested(); });
    // The canvas starts hidden, whatever state the scene was saved in.
    OnDismissRequested();
}

void PopupController::OnDestroy()
{
    // Builders made after the scene is gone must not reach its channel.
    if (PopupRequestor::PopupEvenChannel == _popupEventChannel)
        PopupRequestor::PopupEvenChannel = nullptr;
}

void PopupController::OnPopupRequested(const std::shared_ptr<PopupRequestor>& builder)
{
    if (Engine::Guard::Refuses(!builder, *this, "a popup was requested without a builder"))
        return;
    // CreateModularPopup stops the fade too, but a loading request never gets there.
    _modularPopup->StopFadeOut();
    // Building a popup turns the group on again; the loading branch does not.
    if (_modularPopup->_canvasGroup)
        Utilities::UtilitiesClass::ToggleCanvasGroup(*_modularPopup->_canvasGroup, false);
    _loadingSpinner->SetActive(false);
    Engine::Log::Info("args : " + builder->ToString());
    if (builder->IsLoadingPopup)
        _loadingSpinner->SetActive(true);
    else
        _modularPopup->CreateModularPopup(builder);
    _popupCanvas->SetActive(true);
}

void PopupController::OnDismissRequested() { _popupCanvas->SetActive(false); }

} // namespace Sprout
