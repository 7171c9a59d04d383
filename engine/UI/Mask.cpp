/*
 * Setting the graphic flag, enabling or disabling the mask each asks for a redraw.
 */
#include "engine/UI/Mask.h"

#include "engine/Core/Redraw.h"

namespace Engine {

void Mask::SetShowMaskGraphic(bool show)
{
    _showMaskGraphic = show;
    Redraw::Request();
}

void Mask::OnEnable() { Redraw::Request(); }
void Mask::OnDisable() { Redraw::Request(); }

} // namespace Engine
