#pragma once

#include <memory>

#include "engine/Core/Event.h"

namespace Sprout {

class PopupRequestor;

// The shared popup panel.
class PopupEventChannel {
public:
    Engine::Event<std::shared_ptr<PopupRequestor>> OnPopupRequested;
    Engine::Event<> OnDismissRequested;

    void Request(const std::shared_ptr<PopupRequestor>& args);
    // Shows only the loading spinner.
    void RequestLoading();
    void Dismiss();
};

} // namespace Sprout
