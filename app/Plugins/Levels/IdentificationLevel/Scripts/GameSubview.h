#pragma once

#include <vector>

#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::IdentificationLevelSpace {

class CardWrapper;

// The four cards of the game on show, two by two, and the continue button.
class GameSubview : public Sprout::Subview {
public:
    // Set by the template:
    CardWrapper* _card1 = nullptr;
    CardWrapper* _card2 = nullptr;
    CardWrapper* _card3 = nullptr;
    CardWrapper* _card4 = nullptr;
    Sprout::SproutButton* _continueButton = nullptr;

    Engine::Event<> OnContinueSelected;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    // The four cards, in order.
    std::vector<CardWrapper*> Cards() const { return {_card1, _card2, _card3, _card4}; }

    void SetDefaultTexts() override;
    void AddListeners() override;
    void SetContinueButtonInteractable(bool value);
};

} // namespace Sprout::Levels::IdentificationLevelSpace
