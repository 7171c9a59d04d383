#pragma once

#include "app/Plugins/UI/Scripts/ContinuePage.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class GridLayoutGroup;
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::VoteLevelSpace {

class Card;

// The pictures to vote for, in a grid that fits the screen, and the continue button.
class GameSubview : public Sprout::ContinuePage {
public:
    // The cells' height before the grid shrinks them to fit the screen.
    static constexpr float CellHeight = 750;

    // Set by the template:
    Engine::SceneObject* _cardsContainer = nullptr;
    Engine::GridLayoutGroup* _grid = nullptr;
    Engine::Template _cardTemplate;

    // Raised by the continue button.
    Engine::Event<> OnCompleted;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);
    static Engine::Template CardTemplate();

    void ClearCards() { ClearChildren(_cardsContainer); }
    // A new card from the template, last in the grid.
    Card* InstantiateCard();
    // Every cell takes the average shape of the pictures.
    void UpdateGridSize(float averageWidth, float averageHeight);
    void SetContinueButtonInteractable(bool value);

protected:
    Engine::Event<>& ContinueEvent() override { return OnCompleted; }
};

} // namespace Sprout::Levels::VoteLevelSpace
