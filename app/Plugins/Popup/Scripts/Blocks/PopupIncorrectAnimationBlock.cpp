/*
 * Makes the animated mark's row, then requests the fade-out whether or not the row could be made.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupIncorrectAnimationBlock.h"

#include "app/Plugins/UI/Scripts/ImageAnimator.h"

namespace Sprout {

void PopupIncorrectAnimationBlock::CreateBlock(Engine::SceneObject& parent)
{
    CreateFromTemplate<ImageAnimator>(Template, parent, "PopupIncorrectAnimationBlock");
    RequestFadeOut(FadeOutTime);
}

} // namespace Sprout
