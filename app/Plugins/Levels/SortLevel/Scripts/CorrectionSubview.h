#pragma once

#include "app/Plugins/UI/Scripts/ContinuePage.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout::Levels::SortLevelSpace {

class DraggableCard;

// A game's correction: its cards in the right order, numbered and read-only, and continue.
class CorrectionSubview : public Sprout::ContinuePage {
public:
    // Set by the template:
    Engine::SceneObject* _cardsContainer = nullptr;
    Engine::Template _cardTemplate;

    Engine::Event<> OnContinued;

    static CorrectionSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void ClearCards() { ClearChildren(_cardsContainer); }
    DraggableCard* InstantiateCard();

protected:
    Engine::Event<>& ContinueEvent() override { return OnContinued; }
};

} // namespace Sprout::Levels::SortLevelSpace
