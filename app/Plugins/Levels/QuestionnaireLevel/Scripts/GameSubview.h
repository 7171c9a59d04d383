#pragma once

#include "app/Plugins/UI/Scripts/ContinuePage.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout {
namespace Utilities {
class ScrollViewUtilities;
}
} // namespace Sprout

namespace Sprout::Levels::QuestionnaireLevelSpace {

class QuestionWrapper;

// The page of questions, scrolling above the continue button.
class GameSubview : public Sprout::ContinuePage {
public:
    // Set by the template:
    Sprout::Utilities::ScrollViewUtilities* _scrollViewUtilities = nullptr;
    Engine::Template _prefabQuestionWrapper;
    Engine::SceneObject* _choicesContent = nullptr;

    Engine::Event<> OnContinueSelected;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);
    // One question's card, and one option of it.
    static Engine::Template QuestionTemplate();
    static Engine::Template OptionTemplate();

    // Destroys every question, the last first.
    void Clear() { ClearChildren(_choicesContent); }
    // A new question at the end of the page.
    QuestionWrapper* CreateQuestion();
    // The page shows its first question.
    void ScrollToTop();

protected:
    Engine::Event<>& ContinueEvent() override { return OnContinueSelected; }
};

} // namespace Sprout::Levels::QuestionnaireLevelSpace
