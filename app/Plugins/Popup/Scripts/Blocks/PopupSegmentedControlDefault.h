#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Handle.h"

namespace Sprout {

class SproutSegmentedControl;

// Selects a popup segmented control's default segment, without animation, through the two-frame
// action queue. It queues the selection when the control starts rather than when the popup is
// built: the control measures its highlight at the end of its first frame, and a popup built
// after the start step of a frame only starts in the next one, so a selection queued at build
// time could come before the measurement and leave the highlight on the wrong half.
class PopupSegmentedControlDefault : public Engine::Component {
public:
    // Set by the template:
    Engine::Handle<SproutSegmentedControl> _control;
    int _segment = 0;

protected:
    void Start() override;
};

} // namespace Sprout
