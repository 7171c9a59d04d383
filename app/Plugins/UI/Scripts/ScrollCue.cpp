/*
 * Shows a cue at each end of a scroll area while more than Slack of its content is hidden beyond
 * that end.
 */
#include "app/Plugins/UI/Scripts/ScrollCue.h"

#include "engine/Core/SceneObject.h"
#include "engine/UI/ScrollRect.h"

namespace Sprout {

void ScrollCue::LateUpdate()
{
    if (!_scrollRect || !_startCue || !_endCue)
        return;
    const Engine::ScrollRect::Beyond beyond = _scrollRect->HiddenBeyond();
    const float start = _horizontal ? beyond.left : beyond.top;
    const float end = _horizontal ? beyond.right : beyond.bottom;
    // SetActive is called only when the state changes, not every frame.
    if (_startCue->ActiveSelf() != (start > Slack))
        _startCue->SetActive(start > Slack);
    if (_endCue->ActiveSelf() != (end > Slack))
        _endCue->SetActive(end > Slack);
}

} // namespace Sprout
