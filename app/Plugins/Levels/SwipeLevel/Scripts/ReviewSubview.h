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

// The review of the cards the child kept, two to a row, and the continue button.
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

    // Builds the subview, wired, under the screen's root.
    static ReviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void SetDefaultTexts() override;
    void AddListeners() override;

    // Shows these cards, in their order.
    void SetCards(const Cards& cards, const std::string& gamePrefixTitle, bool hasInfo);
    // Destroys every cell, the last first.
    void Clear();
    // The cells on show, in order.
    std::vector<ReviewCard*> Cells() const;

private:
    ReviewCard* CreateCell();

    Cards _cards;
};

} // namespace Sprout::Levels::SwipeLevelSpace
