#pragma once

#include "app/Plugins/UI/Scripts/ContinuePage.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::DragAndDropLevelSpace {

class Solution;

// A game's correction: a scrolling list of every question with its answer, and continue.
class CorrectionSubview : public Sprout::ContinuePage {
public:
    // Set by the template:
    Engine::SceneObject* _solutionsContainer = nullptr;
    Engine::Template _solutionTemplate;

    Engine::Event<> OnContinued;

    static CorrectionSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    // Destroys every line on show.
    void Clear() { ClearChildren(_solutionsContainer); }
    Solution* InstantiateSolution();

protected:
    Engine::Event<>& ContinueEvent() override { return OnContinued; }
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
