#include "app/Plugins/Popup/Scripts/Blocks/PopupButtonBlock.h"

#include <algorithm>

#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ActionMaker.h"

namespace Sprout {

void PopupButtonBlock::CreateBlock(Engine::SceneObject& parent)
{
    SproutButton* button = CreateFromTemplate<SproutButton>(Template, parent, "PopupButtonBlock");
    if (!button)
        return;
    button->SetText(Text);
    if (Action)
        button->AddListener(Action);
    _buttons->emplace_back(button);
}

void PopupButtonBlock::ResetButtons() { _buttons = std::make_shared<Buttons>(); }

void PopupButtonBlock::SetSameButtonsWidth()
{
    // The list of this popup, even if another popup is built before the action runs.
    ActionMaker::ActionsForEndOfFrame.push_back([buttons = _buttons] {
        float width = 0;
        for (const auto& button : *buttons) {
            if (button)
                width = std::max(width, button->GetWidth());
        }
        for (const auto& button : *buttons) {
            if (button)
                button->SetPreferredWidth(width);
        }
    });
}

} // namespace Sprout
