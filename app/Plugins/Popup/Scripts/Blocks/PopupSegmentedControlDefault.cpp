/*
 * Queues the default segment's selection when the component starts; the queued action holds a
 * handle, so a control destroyed meanwhile is skipped.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupSegmentedControlDefault.h"

#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"
#include "app/Scripts/ActionMaker.h"

namespace Sprout {

void PopupSegmentedControlDefault::Start()
{
    ActionMaker::ActionsForEndOf2Frames.push_back([control = _control, segment = _segment] {
        if (SproutSegmentedControl* live = control.Get())
            live->Selected(segment, 0);
    });
}

} // namespace Sprout
