#pragma once

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::ActivityLevelSpace {

class CorrectionCard;

// The correction list: every activity with its answer and explanation, in a scrolling column, and
// the continue button.
class CorrectionSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _correctionContainer = nullptr;
    Engine::Template _correctionPrefab;
    Sprout::SproutButton* _continueButton = nullptr;

    // Raised by the continue button.
    Engine::Event<> OnContinued;

    // Builds the subview, wired, under the screen's root.
    static CorrectionSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);
    static Engine::Template CorrectionPrefab();

    void SetDefaultTexts() override;
    void AddListeners() override;
    void Clear();
    // A new row from the template, last in the list.
    CorrectionCard* InstantiateCard();
};

} // namespace Sprout::Levels::ActivityLevelSpace
