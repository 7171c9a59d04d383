/*
 * Makes popup buttons and settles what depends on all of them together: a common width and the
 * keys that press them. The made buttons gather in a static list, so the order is to reset it,
 * create each button, then set widths and keys.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupButtonBlock.h"

#include <algorithm>

#include "app/Plugins/UI/Scripts/SproutButton.h"
#include "app/Scripts/ActionMaker.h"
#include "app/Scripts/UIStyle.h"

namespace Sprout {

void PopupButtonBlock::CreateBlock(Engine::SceneObject& parent)
{
    SproutButton* button = CreateFromTemplate<SproutButton>(Template, parent, "PopupButtonBlock");
    if (!button)
        return;
    button->SetText(Text);
    if (ButtonKind == Kind::Destructive)
        button->SetBackgroundColor(UIStyle::Destructive());
    if (Action)
        button->AddListener(Action);
    // Kept by handle, since a button may be destroyed before the list is used.
    _buttons->push_back({button, ButtonKind});
}

// A new list, not a cleared one: a width action still queued keeps the old popup's.
void PopupButtonBlock::ResetButtons() { _buttons = std::make_shared<Buttons>(); }

void PopupButtonBlock::SetSameButtonsWidth()
{
    // The list of this popup, even if another popup is built before the action runs.
    ActionMaker::ActionsForEndOfFrame.push_back([buttons = _buttons] {
        // Two passes, because the maximum must be known first: widths of 80 and 120 both become
        // 120.
        float width = 0;
        for (const Made& made : *buttons) {
            if (SproutButton* button = made.button.Get())
                width = std::max(width, button->GetWidth());
        }
        for (const Made& made : *buttons) {
            if (SproutButton* button = made.button.Get())
                button->SetPreferredWidth(width);
        }
    });
}

void PopupButtonBlock::SetKeyboardButtons()
{
    auto first = [](Kind kind) -> SproutButton* {
        for (const Made& made : *_buttons) {
            if (made.kind == kind && made.button)
                return made.button.Get();
        }
        return nullptr;
    };
    SproutButton* cancel = first(Kind::Back);
    if (!cancel)
        cancel = first(Kind::Dismiss);
    SproutButton* submit = first(Kind::Action);
    if (!submit)
        submit = first(Kind::Dismiss);
    // A popup with just a Back button gets here with no submit, so that button answers both Escape
    // and Enter.
    if (!submit && _buttons->size() == 1 && _buttons->front().kind != Kind::Destructive)
        submit = _buttons->front().button.Get();
    if (cancel)
        cancel->SetCancelsOnEscape(true);
    if (submit)
        submit->SetSubmitsOnEnter(true);
}

} // namespace Sprout
