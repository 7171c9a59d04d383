#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Routine.h"

namespace Engine {
class Scene;
}

namespace Sprout {

class SceneManagementEventChannel;

// Loads the application's second scene on top of the persistent one when asked, and says so.
class SceneLoader : public Engine::Component {
public:
    enum class Scenes { PersistentScene = 0, GameScene = 1 };

    SceneManagementEventChannel* _sceneManagementEventChannel = nullptr;

    // The second scene once loaded; null before.
    Engine::Scene* GameScene() const { return _gameScene.get(); }
    bool IsLoading() const { return _sceneLoading; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameSceneLoadRequested();
    Engine::Routine LoadGameScene();

    // The scene load under way; a second request while it runs waits for the same one.
    bool _sceneLoading = false;
    std::unique_ptr<Engine::Scene> _gameScene;
};

} // namespace Sprout
