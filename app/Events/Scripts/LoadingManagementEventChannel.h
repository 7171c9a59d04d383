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
    // The whole content downloaded now, its progress on the loading screen.
    Engine::Event<> OnDownloadRequested;

    void RequestLoad(const LoadingManagementEventArgs& args);
    void RequestDismiss();
    void RequestDownload();
};

} // namespace Sprout
