/*
 * Makes the animated mark's row, then requests the fade-out even when the row could not be made.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupCorrectAnimationBlock.h"

#include "app/Plugins/UI/Scripts/ImageAnimator.h"

namespace Sprout {

void PopupCorrectAnimationBlock::CreateBlock(Engine::SceneObject& parent)
{
    CreateFromTemplate<ImageAnimator>(Template, parent, "PopupCorrectAnimationBlock");
    RequestFadeOut(FadeOutTime);
}

} // namespace Sprout
