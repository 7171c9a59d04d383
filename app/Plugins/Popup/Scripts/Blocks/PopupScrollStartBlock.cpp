/*
 * Opens and closes the one scroll area that popup rows can be placed in. Its content and height
 * limit are static, so the closing block can size an area it did not make, and opening another
 * replaces the record of the first.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupScrollStartBlock.h"

#include "engine/Core/Log.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/ScrollRect.h"
#include "engine/UI/VerticalLayoutGroup.h"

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
    _openHeight = Height;
}

void PopupScrollStartBlock::EndScrollArea()
{
    // Read before closing, which empties the handle; closing then comes before the checks so that
    // no early return leaves the area open.
    Engine::SceneObject* content = _openScrollContent.Get();
    CloseScrollArea();
    if (!content || !content->Parent())
        return;
    const auto* rows = content->GetComponent<Engine::VerticalLayoutGroup>();
    auto* element = content->Parent()->GetComponent<Engine::LayoutElement>();
    if (rows && element)
        element->SetPreferredHeight(rows->WholeChildrenExtent(_openHeight));
}

} // namespace Sprout
