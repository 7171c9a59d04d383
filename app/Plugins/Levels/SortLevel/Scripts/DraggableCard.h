#pragma once

#include <memory>
#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Template.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {
class CanvasGroup;
class Draggable;
class HorizontalLayoutGroup;
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Sprout::Levels::SortLevelSpace {

class CardsContainer;
class HoveredCard;

// One card of the column. Dragged, it waits in its row, drawn as an empty outlined slot so that
// the child sees where it would land, while its floating copy follows the finger; passing over
// another card it takes that card's row, and the column reflows. Released, it shows again in the
// row it has reached. A card of the correction is read-only.
class DraggableCard : public Engine::Component, public Engine::PointerDownHandler, public Engine::PointerUpHandler,
                      public Engine::PointerEnterHandler {
public:
    // Room right of the text for the card's picture, when it has one.
    static constexpr float PictureMargin = 25;

    // Set by the template:
    Engine::HorizontalLayoutGroup* _layoutGroup = nullptr;
    Engine::Image* _background = nullptr;
    Engine::Label* _text = nullptr;
    Engine::Image* _image = nullptr;
    // The card's face, hidden while it is dragged.
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::Image* _checkImage = nullptr;
    // The outline of the empty row it would land on, shown while it is dragged.
    Engine::Image* _slot = nullptr;
    Engine::Draggable* _draggable = nullptr;
    // The column it belongs to; none in the correction.
    CardsContainer* _container = nullptr;

    // The right row of the card, from 0.
    int CorrectIndex = 0;
    // Raised when the finger leaves the card, dragged or only tapped.
    Engine::Event<> OnCardMoved;

    // A card of that height, under the parent.
    static Engine::Template Template(float height);

    bool IsPlacedCorrectly() const;
    void SetText(const std::string& text);
    void SetSprite(std::shared_ptr<Engine::Sprite> sprite);
    void ToggleCheckImage(bool shown);
    // Read-only: it takes no touch.
    void SetCorrection();
    void Hide();
    void Show();

    bool IsCorrection() const { return _isCorrection; }
    bool ShowsPicture() const;
    const std::string& Text() const;

    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerEnter(Engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void OnBeginDrag();
    void OnEndDrag();

    bool _isCorrection = false;
    std::shared_ptr<Engine::Sprite> _sprite;
};

} // namespace Sprout::Levels::SortLevelSpace
