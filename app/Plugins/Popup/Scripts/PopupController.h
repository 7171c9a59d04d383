#pragma once

#include <memory>

#include "engine/Core/Component.h"

namespace Sprout {

class ModularPopup;
class PopupEventChannel;
class PopupRequestor;

// Serves the popup channel: a request shows its builder on the shared panel (or the loading
// spinner) in place of the popup on show, a dismissal hides the popup canvas.
class PopupController : public Engine::Component {
public:
    // Set by the template:
    PopupEventChannel* _popupEventChannel = nullptr;
    // Activated to show any popup.
    Engine::SceneObject* _popupCanvas = nullptr;
    ModularPopup* _modularPopup = nullptr;
    Engine::SceneObject* _loadingSpinner = nullptr;

    void OnPopupRequested(const std::shared_ptr<PopupRequestor>& builder);
    void OnDismissRequested();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Sprout
