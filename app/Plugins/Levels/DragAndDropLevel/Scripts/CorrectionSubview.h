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

namespace Sprout::Levels::DragAndDropLevelSpace {

class Solution;

// A game's correction: a scrolling list of every question with its answer, and continue.
class CorrectionSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _solutionsContainer = nullptr;
    Engine::Template _solutionTemplate;
    Sprout::SproutButton* _continueButton = nullptr;

    Engine::Event<> OnContinued;

    static CorrectionSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void SetDefaultTexts() override;
    void AddListeners() override;
    // Destroys every line on show.
    void Clear();
    Solution* InstantiateSolution();
};

} // namespace Sprout::Levels::DragAndDropLevelSpace
