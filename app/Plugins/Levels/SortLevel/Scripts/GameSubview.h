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

class CardsContainer;
class DraggableCard;
class HoveredCard;
class Number;

// The game: a column of row labels (numbers, or on a ladder the pictures), beside it the column of
// cards the child reorders, and the validate button, usable once every card is right.
class GameSubview : public Sprout::Subview {
public:
    static constexpr float RowHeight = 150;
    static constexpr float RowSpacing = 30;

    // Set by the template:
    HoveredCard* _hoveredCard = nullptr;
    Engine::SceneObject* _numbersContainer = nullptr;
    Engine::Template _numberTemplate;
    CardsContainer* _cardsContainer = nullptr;
    Engine::Template _cardTemplate;
    Sprout::SproutButton* _validateButton = nullptr;
    Engine::SceneObject* _ladderImage = nullptr;

    Engine::Event<> OnValidated;

    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void SetDefaultTexts() override;
    void AddListeners() override;
    // Destroys every card of the column but the floating copy.
    void ClearCards();
    void ClearNumbers();
    DraggableCard* InstantiateCard();
    Number* InstantiateNumber();
    void SetHoveredCardAsLastSibling();
    // The ladder, shown in ladder mode, as tall as that many rows.
    void ShowLadder(bool shown, std::size_t rows);
};

} // namespace Sprout::Levels::SortLevelSpace
