/*
 * Builds an answer row, clickable only if it has an action, and sets its mark from the answer
 * type. The row is remembered by handle so that the mark can be toggled later, for instance from
 * the action, which receives this block.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupChoiceBlock.h"

#include "app/Plugins/UI/Scripts/SproutChoice.h"

namespace Sprout {

void PopupChoiceBlock::CreateBlock(Engine::SceneObject& parent)
{
    SproutChoice* choice = CreateFromTemplate<SproutChoice>(Template, parent, "PopupChoiceBlock");
    // Stored before the null check, so a failed build does not leave the handle on an older row.
    _choice = choice;
    if (!choice)
        return;
    choice->SetText(Text);
    if (Action) {
        // The click holds the block: the action may replace the popup, and with it the builder.
        auto self = std::static_pointer_cast<PopupChoiceBlock>(shared_from_this());
        choice->AddListener([self] { self->Action(*self); });
    } else {
        choice->SetButtonAsNonInteractable();
    }
    switch (Type) {
    case ChoiceType::None:
        choice->ToggleCorrection(false);
        break;
    case ChoiceType::Correct:
        choice->SetCorrectImage();
        break;
    case ChoiceType::Incorrect:
        choice->SetIncorrectImage();
        break;
    }
}

void PopupChoiceBlock::ToggleSelected(bool value)
{
    if (SproutChoice* choice = _choice.Get())
        choice->ToggleCorrection(value);
}

} // namespace Sprout
