#pragma once

#include "engine/Core/Event.h"

namespace Sprout {

// Loading the second scene.
class SceneManagementEventChannel {
public:
    Engine::Event<> OnGameSceneLoadRequested;
    Engine::Event<> OnGameSceneLoaded;

    void RequestGameScene();
    void GameSceneLoaded();
};

} // namespace Sprout
