/*
 * Makes a picture row from its template, sets the sprite and overrides the template's size where
 * the block gives one.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupSpriteBlock.h"

#include "engine/UI/Image.h"
#include "engine/UI/LayoutElement.h"

namespace Sprout {

void PopupSpriteBlock::CreateBlock(Engine::SceneObject& parent)
{
    Engine::Image* image = CreateFromTemplate<Engine::Image>(Template, parent, "PopupSpriteBlock");
    if (!image)
        return;
    image->SetSprite(Sprite);
    // The template sizes the picture through its layout element.
    auto* element = image->GetComponent<Engine::LayoutElement>();
    // The sprite is already set, so without a layout element the picture merely ignores Width and
    // Height.
    if (!element)
        return;
    if (Width != 0)
        element->SetPreferredWidth(Width);
    if (Height != 0)
        element->SetPreferredHeight(Height);
}

} // namespace Sprout
