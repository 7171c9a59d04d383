/*
 * Answers a load request on the scene channel by creating the second scene a frame later and
 * announcing it on the same channel.
 */
#include "app/Scripts/SceneLoader.h"

#include "app/Events/Scripts/SceneManagementEventChannel.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Scene.h"

namespace Sprout {

void SceneLoader::Awake()
{
    if (Engine::Guard::Refuses(!_sceneManagementEventChannel, *this, "no scene channel"))
        return;
    Listen(_sceneManagementEventChannel->OnGameSceneLoadRequested, [this] { OnGameSceneLoadRequested(); });
}

void SceneLoader::OnDestroy() { _gameScene.reset(); }

void SceneLoader::OnGameSceneLoadRequested()
{
    if (_sceneLoading || _gameScene)
        return;
    // Raised before the routine starts, so a request arriving during the frame of waiting returns
    // early instead of starting a second load.
    _sceneLoading = true;
    StartRoutine(LoadGameScene());
}

Engine::Routine SceneLoader::LoadGameScene()
{
    // Loaded beside the persistent scene, in a later frame; it holds nothing authored yet.
    co_await Engine::NextFrame{};
    _gameScene = std::make_unique<Engine::Scene>("GameScene");
    _sceneLoading = false;
    _sceneManagementEventChannel->GameSceneLoaded();
}

} // namespace Sprout
