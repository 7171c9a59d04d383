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

namespace Sprout::Levels::SortLevelSpace {

class DraggableCard;

// A game's correction: its cards in the right order, numbered and read-only, and continue.
class CorrectionSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _cardsContainer = nullptr;
    Engine::Template _cardTemplate;
    Sprout::SproutButton* _continueButton = nullptr;

    Engine::Event<> OnContinued;

    static CorrectionSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void SetDefaultTexts() override;
    void AddListeners() override;
    void ClearCards();
    DraggableCard* InstantiateCard();
};

} // namespace Sprout::Levels::SortLevelSpace
