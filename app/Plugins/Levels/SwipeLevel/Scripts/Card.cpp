/*
 * Turns a sideways drag into a yes or no answer. The start of a drag stores where the card rests,
 * each move works out position, tilt and scale afresh from the total offset, and the end either
 * restores the card or hides it, schedules its return and raises OnSwipeDone. While _hidden is
 * set, further moves and ends are ignored.
 */
#include "app/Plugins/Levels/SwipeLevel/Scripts/Card.h"

#include <algorithm>
#include <cmath>

#include "app/Plugins/UI/Scripts/CanvasController.h"
#include "engine/Core/Guard.h"
#include "engine/Core/SceneObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/Button.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace Sprout::Levels::SwipeLevelSpace {

void Card::Awake()
{
    if (Engine::Guard::Refuses(!_rectTransform || !_canvasGroup, *this, "the card has no rectangle or fade"))
        return;
    // Stored here as well, so that a Restore before the first drag has a place to return to.
    _initialAnchoredPosition = _rectTransform->AnchoredPosition();
    if (_previousButton)
        Listen(_previousButton->OnClick, [this] { OnPreviousButtonSelected.Raise(); });
    if (_infoButton)
        Listen(_infoButton->OnClick, [this] { OnInfoButtonSelected.Raise(); });
}

void Card::TogglePreviousButton(bool value)
{
    if (_previousButton)
        _previousButton->Object().SetActive(value);
}

void Card::ToggleInfoButton(bool value)
{
    if (_infoButton)
        _infoButton->Object().SetActive(value);
}

void Card::OnBeginDrag(Engine::PointerEventData&)
{
    if (!_rectTransform)
        return;
    _initialAnchoredPosition = _rectTransform->AnchoredPosition();
    _hasPassedLimits = false;
}

void Card::OnDrag(Engine::PointerEventData& data)
{
    if (!_rectTransform || _hidden)
        return;
    // The pointer's positions are canvas units already: the card stays under the finger.
    const float offset = data.position.x - data.pressPosition.x;
    _rectTransform->SetAnchoredPosition({_initialAnchoredPosition.x + offset, _initialAnchoredPosition.y});
    // At 200 units to the right the tilt is -26 degrees and the scale 100 / 200 = 0.5; up to 100
    // units either way the scale stays 1.
    _rectTransform->SetLocalRotation(offset * DegreesPerUnit);
    const float scale = std::abs(offset) > FullSizeDistance ? FullSizeDistance / std::abs(offset) : 1.0f;
    _rectTransform->SetLocalScale({scale, scale});
    const float limit = LimitFraction * Sprout::CanvasController::CanvasWidth;
    // Worked out again at each move, so dragging back under the limit cancels the answer. The side
    // is noted only beyond the limit.
    _hasPassedLimits = std::abs(offset) > limit;
    if (_hasPassedLimits)
        _isYes = offset > 0;
}

void Card::OnEndDrag(Engine::PointerEventData&)
{
    if (!_rectTransform || _hidden)
        return;
    if (!_hasPassedLimits) {
        Restore();
        return;
    }
    _hasPassedLimits = false;
    Show(false);
    // A delay left from an earlier swipe would otherwise show the card too early.
    if (_showAgain)
        _showAgain->Kill();
    _showAgain = Engine::Tweens::DelayedCall(HiddenTime, [this] { Restore(); });
    _showAgain->SetOwner(this);
    // Raised last, with the card hidden and its return scheduled: a listener can change the
    // picture out of sight, or call Restore to end the delay at once.
    OnSwipeDone.Raise(_isYes);
}

void Card::Restore()
{
    if (_showAgain) {
        _showAgain->Kill();
        _showAgain.reset();
    }
    _hasPassedLimits = false;
    if (_rectTransform) {
        _rectTransform->SetAnchoredPosition(_initialAnchoredPosition);
        _rectTransform->SetLocalRotation(0);
        _rectTransform->SetLocalScale({1, 1});
    }
    Show(true);
}

void Card::Show(bool value)
{
    _hidden = !value;
    if (!_canvasGroup)
        return;
    _canvasGroup->SetAlpha(value ? 1.0f : 0.0f);
    _canvasGroup->SetInteractable(value);
    _canvasGroup->SetBlocksRaycasts(value);
}

} // namespace Sprout::Levels::SwipeLevelSpace
