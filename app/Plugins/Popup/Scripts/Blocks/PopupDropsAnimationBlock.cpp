/*
 * Makes the animation's row and, unlike the answer marks, requests no fade-out of its own.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupDropsAnimationBlock.h"

#include "app/Plugins/UI/Scripts/ImageAnimator.h"

namespace Sprout {

void PopupDropsAnimationBlock::CreateBlock(Engine::SceneObject& parent)
{
    CreateFromTemplate<ImageAnimator>(Template, parent, "PopupDropsAnimationBlock");
}

} // namespace Sprout
