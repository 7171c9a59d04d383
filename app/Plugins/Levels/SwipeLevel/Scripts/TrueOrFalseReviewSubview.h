#pragma once

#include <string>
#include <vector>

#include "app/Plugins/Levels/SwipeLevel/Scripts/CardData.h"
#include "app/Scripts/Subview.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"

namespace Engine {
class Label;
class Scene;
class SceneObject;
} // namespace Engine

namespace Sprout {
class SproutButton;
}

namespace Sprout::Levels::SwipeLevelSpace {

class ReviewCard;

// Two titled columns of cards side by side (true and false, or kept and not kept) and the
// continue button.
class TrueOrFalseReviewSubview : public Sprout::Subview {
public:
    // Set by the template:
    Engine::Label* _trueTitle = nullptr;
    Engine::Label* _falseTitle = nullptr;
    Engine::SceneObject* _trueContent = nullptr;
    Engine::SceneObject* _falseContent = nullptr;
    Engine::Template _reviewCardTemplate;
    Sprout::SproutButton* _continueButton = nullptr;

    Engine::Event<> OnContinueSelected;

    // Builds the subview, wired, under the screen's root.
    static TrueOrFalseReviewSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void SetDefaultTexts() override;
    void AddListeners() override;

    void SetTitles(const std::string& trueTitle, const std::string& falseTitle);
    void SetTrueOrFalseCards(const Cards& trueCards, const Cards& falseCards, bool hasInfo);
    // Destroys every cell, the last first, of the true column and then of the false one.
    void Clear();
    // The cells on show in one column, in order.
    std::vector<ReviewCard*> Cells(bool trueColumn) const;

private:
    void Fill(Engine::SceneObject* column, const Cards& cards, bool hasInfo);
};

} // namespace Sprout::Levels::SwipeLevelSpace
