#pragma once

#include <array>
#include <memory>
#include <vector>

#include "app/Scripts/Subview.h"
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

namespace Sprout::Levels::CarouselLevelSpace {

class Card;

// The slideshow: the picture on show in the card area, a dot per picture under it (the current
// one larger), and the back and continue buttons. A new picture slides in from the side, by the
// canvas's width, while the one on show slides out.
class GameSubview : public Sprout::Subview {
public:
    static constexpr float SlideTime = 1;
    static constexpr float CurrentDotScale = 1.5f;

    // Set by the template:
    Engine::SceneObject* _cardsContainer = nullptr;
    Engine::Template _cardPrefab;
    Engine::SceneObject* _pointsContainer = nullptr;
    Engine::Template _pointPrefab;
    Sprout::SproutButton* _continueButton = nullptr;
    Sprout::SproutButton* _backButton = nullptr;

    Engine::Event<> OnContinue;
    Engine::Event<> OnBack;

    // Builds the subview, wired, under the screen's root.
    static GameSubview* Build(Engine::Scene& scene, Engine::SceneObject& root);

    void SetDefaultTexts() override;
    void AddListeners() override;
    // Ready for a slideshow of that many pictures: both frames hidden, a dot per picture.
    void InitCards(std::size_t count);
    // The first picture, at once.
    void ShowCard(std::shared_ptr<Engine::Sprite> sprite);
    // The picture at that index slides in, from the left or from the right.
    void ShowCardAnimated(std::shared_ptr<Engine::Sprite> sprite, bool fromLeft, std::size_t index);

    // Read by tests.
    const std::array<Card*, 2>& PreviewCards() const { return previewCards; }
    const std::vector<Engine::SceneObject*>& Dots() const { return dotList; }
    Card* CurrentCard() const { return previewCards[_currentFrameIndex]; }

private:
    void MarkDot(std::size_t index);
    void EndTransition();

    std::array<Card*, 2> previewCards{};
    std::vector<Engine::SceneObject*> dotList;
    std::size_t _currentFrameIndex = 0;
    std::size_t _cardIndex = 0;
};

} // namespace Sprout::Levels::CarouselLevelSpace
