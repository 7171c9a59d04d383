/*
 * Makes the title row from its template and, if that gives a label, sets its text and alignment.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupTitleBlock.h"

#include "engine/UI/Label.h"

namespace Sprout {

void PopupTitleBlock::CreateBlock(Engine::SceneObject& parent)
{
    Engine::Label* label = CreateFromTemplate<Engine::Label>(Template, parent, "PopupTitleBlock");
    if (!label)
        return;
    label->SetText(Text);
    label->SetAlignment(Alignment);
}

} // namespace Sprout
