/*
 * Signals the request for the game scene and the end of its loading as two independent events.
 */
#include "app/Events/Scripts/SceneManagementEventChannel.h"

#include "app/Events/Scripts/ChannelRaise.h"

namespace Sprout {

void SceneManagementEventChannel::RequestGameScene() { RaiseIfHeard(OnGameSceneLoadRequested); }
void SceneManagementEventChannel::GameSceneLoaded() { RaiseIfHeard(OnGameSceneLoaded); }

} // namespace Sprout
