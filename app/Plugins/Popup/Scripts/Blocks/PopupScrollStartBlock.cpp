#include "app/Plugins/Popup/Scripts/Blocks/PopupScrollStartBlock.h"

#include "engine/Core/Log.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/ScrollRect.h"

namespace Sprout {

void PopupScrollStartBlock::CreateBlock(Engine::SceneObject& parent)
{
    Engine::ScrollRect* scroll = CreateFromTemplate<Engine::ScrollRect>(Template, parent, "PopupScrollStartBlock");
    if (!scroll)
        return;
    if (auto* element = scroll->GetComponent<Engine::LayoutElement>())
        element->SetPreferredHeight(Height);
    if (!scroll->Content())
        Engine::Log::Error("PopupScrollStartBlock's scroll area has no content");
    _openScrollContent = scroll->Content();
}

} // namespace Sprout
