/*
 * Makes the spacer row from its template and sets its minimum height, unless no row was made.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupSeparatorBlock.h"

#include "engine/UI/LayoutElement.h"

namespace Sprout {

void PopupSeparatorBlock::CreateBlock(Engine::SceneObject& parent)
{
    if (auto* spacer = CreateFromTemplate<Engine::LayoutElement>(Template, parent, "PopupSeparatorBlock"))
        spacer->SetMinHeight(Height);
}

} // namespace Sprout
