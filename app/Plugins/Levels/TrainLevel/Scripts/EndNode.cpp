/*
 * Ends a picture's journey: its entry is passed on as an event, and the listener decides whether
 * the station was right and which mark to show. The mark hides itself after a short delay held in
 * one timer.
 */
#include "app/Plugins/Levels/TrainLevel/Scripts/EndNode.h"

#include "app/Plugins/Levels/TrainLevel/Scripts/MovingItem.h"
#include "engine/Core/SceneObject.h"
#include "engine/UI/Image.h"
#include "engine/UI/Label.h"

namespace Sprout::Levels::TrainLevelSpace {

void EndNode::Awake()
{
    if (_validationImage)
        _validationImage->Object().SetActive(false);
    if (!_houseName)
        _houseName = Object().GetComponentInChildren<Engine::Label>(true);
}

void EndNode::OnDestroy()
{
    // The timer's callback holds a plain pointer to the mark, so it mustn't outlive the station.
    if (_hideLT)
        _hideLT->Kill();
}

void EndNode::OnItemEntered(MovingItem& item) { OnEndReached.Raise(item); }

void EndNode::ShowValidationImage(std::shared_ptr<Engine::Sprite> sprite)
{
    if (!_validationImage)
        return;
    _validationImage->SetSprite(std::move(sprite));
    _validationImage->Object().SetActive(true);
    // Restarts the delay: for a second arrival 0.3 seconds after the first, the old timer would
    // hide the new mark after only 0.2 seconds.
    if (_hideLT)
        _hideLT->Kill();
    Engine::Image* mark = _validationImage;
    _hideLT = Invoke([mark] { mark->Object().SetActive(false); }, MarkSeconds);
}

bool EndNode::ShowsValidationImage() const { return _validationImage && _validationImage->Object().ActiveSelf(); }

} // namespace Sprout::Levels::TrainLevelSpace
