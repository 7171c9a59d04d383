#pragma once

#include "app/Events/Scripts/AudioCueEventChannel.h"
#include "app/Events/Scripts/DatabaseListenerEventChannel.h"
#include "app/Events/Scripts/LoadingManagementEventChannel.h"
#include "app/Events/Scripts/PopupEventChannel.h"
#include "app/Events/Scripts/SceneManagementEventChannel.h"
#include "app/Events/Scripts/StateEventChannel.h"
#include "app/Events/Scripts/StudentEventChannel.h"
#include "app/Events/Scripts/TabBarEventChannel.h"
#include "app/Events/Scripts/VideoEventChannel.h"

namespace Sprout {

// The registry of the application's channels: it holds the one instance of each, for the whole
// run. Screens reach every channel through it; the serving components keep a pointer to theirs.
class EventChannels {
public:
    EventChannels() = default;
    EventChannels(const EventChannels&) = delete;
    EventChannels& operator=(const EventChannels&) = delete;

    Sprout::AudioCueEventChannel AudioCueEventChannel;
    Sprout::DatabaseListenerEventChannel DatabaseListenerEventChannel;
    Sprout::LoadingManagementEventChannel LoadingManagementEventChannel;
    Sprout::PopupEventChannel PopupEventChannel;
    Sprout::SceneManagementEventChannel SceneManagementEventChannel;
    Sprout::StateEventChannel StateEventChannel;
    Sprout::StudentEventChannel StudentEventChannel;
    Sprout::TabBarEventChannel TabBarEventChannel;
    Sprout::VideoEventChannel VideoEventChannel;
};

} // namespace Sprout
