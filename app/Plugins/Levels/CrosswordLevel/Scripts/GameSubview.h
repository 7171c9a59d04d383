#pragma once

#include <string>

#include "app/Scripts/Subview.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::CrosswordLevelSpace {

class CrosswordGame;
class GameData;

// Where a crossword plays: between the navigation bar and the screen's bottom margin.
class GameSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _body = nullptr;
    Engine::Template _letterTemplate;
    Engine::Template _crosswordGameTemplate;

    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    const Engine::Template& LetterTemplate() const { return _letterTemplate; }
    // A crossword game of that data under the body, its grid built.
    CrosswordGame* InstantiateGame(GameData& gameData, const std::string& gameKeyPrefix);
};

} // namespace Sprout::Levels::CrosswordLevelSpace
