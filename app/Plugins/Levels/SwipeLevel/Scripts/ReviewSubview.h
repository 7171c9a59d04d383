#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Plugins/Levels/SwipeLevel/Scripts/CardData.h"
#include "app/Scripts/Subview.h"
#include "engine/Core/Color.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Scene;
class SceneObject;
class Sprite;
} // namespace Engine

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::SwipeLevelSpace {

class ReviewCard;

// The review of the cards the child kept, two to a row, after the cell through which they add
// cards of their own, and the continue button.
class ReviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::SceneObject* _content = nullptr;
    Engine::Template _reviewCardTemplate;
    // The picture of the cards the child adds, tinted with _addCardColor.
    std::shared_ptr<Engine::Sprite> _addCardSprite;
    Engine::Color _addCardColor;
    Sprout::SproutButton* _continueButton = nullptr;

    Engine::Event<> OnContinueSelected;
    // Raised with the reviewed cards and the one the child just added after them.
    Engine::Event<const Cards&> OnCardsAdded;

    // Builds the subview, wired, under the screen's root.
    static ReviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void SetDefaultTexts() override;
    void AddListeners() override;

    // Shows the add cell, then these cards in their order. The cards the child adds are numbered
    // above the level's authoredCards, and above every card listed.
    void SetCards(const Cards& cards, const std::string& gamePrefixTitle, bool hasInfo, int authoredCards);
    // Destroys every cell, the last first.
    void Clear();
    // The cells on show, in order.
    std::vector<ReviewCard*> Cells() const;

private:
    ReviewCard* CreateCell();
    void AddCard(const std::string& text);

    Cards _cards;
    int _authoredCards = 0;
};

} // namespace Sprout::Levels::SwipeLevelSpace
