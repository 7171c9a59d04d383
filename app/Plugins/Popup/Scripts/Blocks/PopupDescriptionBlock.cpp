/*
 * Makes a text row and gives its label the block's text and alignment, or stops if there is no
 * label.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupDescriptionBlock.h"

#include "engine/UI/Label.h"

namespace Sprout {

void PopupDescriptionBlock::CreateBlock(Engine::SceneObject& parent)
{
    Engine::Label* label = CreateFromTemplate<Engine::Label>(Template, parent, "PopupDescriptionBlock");
    if (!label)
        return;
    label->SetText(Text);
    label->SetAlignment(Alignment);
}

} // namespace Sprout
