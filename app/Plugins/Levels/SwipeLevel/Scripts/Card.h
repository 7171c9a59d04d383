#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Vector2.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/PointerHandlers.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
} // namespace Engine

namespace Sprout::Levels::SwipeLevelSpace {

// The card on show. Dragged sideways it follows the finger, tilts and shrinks; let go beyond a
// quarter of the canvas width it answers (right: yes, left: no) and hides while the next card is
// put on it; let go before that it springs back.
class Card : public Engine::Component, public Engine::BeginDragHandler, public Engine::DragHandler, public Engine::EndDragHandler {
public:
    // How long a swiped card stays hidden before it shows the next card.
    static constexpr float HiddenTime = 0.75f;
    // The part of the canvas width a card must be dragged to answer.
    static constexpr float LimitFraction = 0.25f;
    // Degrees of tilt per unit dragged (negative: clockwise to the right).
    static constexpr float DegreesPerUnit = -0.13f;
    // The card keeps its size this close to where the drag began.
    static constexpr float FullSizeDistance = 100;

    // Set by the template:
    Engine::RectTransform* _rectTransform = nullptr;
    Engine::CanvasGroup* _canvasGroup = nullptr;
    Engine::Button* _previousButton = nullptr;
    Engine::Button* _infoButton = nullptr;
    Engine::Image* _image = nullptr;
    Engine::Label* _text = nullptr;

    // True when the card was let go beyond the right limit.
    Engine::Event<bool> OnSwipeDone;
    Engine::Event<> OnPreviousButtonSelected;
    Engine::Event<> OnInfoButtonSelected;

    void TogglePreviousButton(bool value);
    void ToggleInfoButton(bool value);
    // Between a swipe and the next card: nothing may answer then.
    bool IsHidden() const { return _hidden; }
    // Back in place, upright, full size and shown, whatever it was doing.
    void Restore();

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;

protected:
    void Awake() override;

private:
    void Show(bool value);

    Engine::Vector2 _initialAnchoredPosition;
    bool _hasPassedLimits = false;
    bool _isYes = false;
    bool _hidden = false;
    Engine::TweenPtr _showAgain;
};

} // namespace Sprout::Levels::SwipeLevelSpace
