#pragma once

#include "app/Plugins/UI/Scripts/ContinuePage.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::ActivityLevelSpace {

class CorrectionCard;

// The correction list: every activity with its answer and explanation, in a scrolling column, and
// the continue button.
class CorrectionSubview : public Sprout::ContinuePage {
public:
    // Set by the template:
    Engine::SceneObject* _correctionContainer = nullptr;
    Engine::Template _correctionPrefab;

    // Raised by the continue button.
    Engine::Event<> OnContinued;

    // Builds the subview, wired, under the screen's root.
    static CorrectionSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);
    static Engine::Template CorrectionPrefab();

    void Clear() { ClearChildren(_correctionContainer); }
    // A new row from the template, last in the list.
    CorrectionCard* InstantiateCard();

protected:
    Engine::Event<>& ContinueEvent() override { return OnContinued; }
};

} // namespace Sprout::Levels::ActivityLevelSpace
