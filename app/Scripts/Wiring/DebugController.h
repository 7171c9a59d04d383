#pragma once

#include "engine/Core/Component.h"

namespace Sprout {

class GameManager;

// Hands the scene's debug setting to the game manager and to the analytics loggers before any
// other component is created.
class DebugController : public Engine::Component {
public:
    bool _isDebugEnabled = false;
    GameManager* _gameManager = nullptr;

    int ExecutionOrder() const override { return -10; }

protected:
    void Awake() override;
};

} // namespace Sprout
