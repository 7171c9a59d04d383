#pragma once

#include <functional>

#include "app/Events/Scripts/LoadingManagementEventArgs.h"
#include "engine/Core/Event.h"

namespace Sprout {

// The loading screen.
class LoadingManagementEventChannel {
public:
    using LoadRequestedDelegate = std::function<void(const LoadingManagementEventArgs&)>;

    Engine::Event<const LoadingManagementEventArgs&> OnLoadRequested;
    Engine::Event<> OnDismissRequested;

    void RequestLoad(const LoadingManagementEventArgs& args);
    void RequestDismiss();
};

} // namespace Sprout
