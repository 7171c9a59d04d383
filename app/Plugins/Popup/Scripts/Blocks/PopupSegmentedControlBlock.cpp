/*
 * Makes a two-segment control and ties each segment to its action. The starting segment is not
 * selected here but left to a component added to the control.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupSegmentedControlBlock.h"

#include "app/Plugins/Popup/Scripts/Blocks/PopupSegmentedControlDefault.h"
#include "app/Plugins/UI/Scripts/SproutSegmentedControl.h"

namespace Sprout {

void PopupSegmentedControlBlock::CreateBlock(Engine::SceneObject& parent)
{
    SproutSegmentedControl* control = CreateFromTemplate<SproutSegmentedControl>(Template, parent, "PopupSegmentedControlBlock");
    if (!control)
        return;
    control->SetChoice1Text(Choice1Text);
    control->SetChoice2Text(Choice2Text);
    // The actions are copied, so the listener does not need the block; a segment without an action
    // is ignored.
    control->Listen(control->OnSegmentSelected, [first = Choice1Action, second = Choice2Action](int segment) {
        if (segment == 0 && first)
            first();
        else if (segment == 1 && second)
            second();
    });
    auto* selection = control->Object().AddComponent<PopupSegmentedControlDefault>();
    selection->_control = control;
    selection->_segment = DefaultValue;
}

} // namespace Sprout
