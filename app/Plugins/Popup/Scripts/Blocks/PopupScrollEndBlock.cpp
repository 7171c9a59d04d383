/*
 * Makes no row; it sizes and closes the scroll area an earlier block opened.
 */
#include "app/Plugins/Popup/Scripts/Blocks/PopupScrollEndBlock.h"

#include "app/Plugins/Popup/Scripts/Blocks/PopupScrollStartBlock.h"

namespace Sprout {

void PopupScrollEndBlock::CreateBlock(Engine::SceneObject&) { PopupScrollStartBlock::EndScrollArea(); }

} // namespace Sprout
