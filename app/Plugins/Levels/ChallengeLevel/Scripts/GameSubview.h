#pragma once

#include "app/Scripts/Subview.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::ChallengeLevelSpace {

// The panel that holds the challenge grid and continue.
class GameSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _body = nullptr;

    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);
};

} // namespace Sprout::Levels::ChallengeLevelSpace
