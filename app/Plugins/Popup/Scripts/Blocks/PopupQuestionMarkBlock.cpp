/*
 * Makes no row: it wires and shows a button held in a static handle.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupQuestionMarkBlock.h"

#include "engine/Core/Log.h"
#include "engine/UI/Button.h"

namespace Sprout {

void PopupQuestionMarkBlock::CreateBlock(Engine::SceneObject&)
{
    Engine::Button* button = Button.Get();
    if (!button) {
        Engine::Log::Error("PopupQuestionMarkBlock has no question-mark button");
        return;
    }
    // The action is copied, so a click does not need the block to be alive.
    _listener = button->OnClick.Subscribe([action = Action] {
        if (action)
            action();
    });
    button->Object().SetActive(true);
}

} // namespace Sprout
