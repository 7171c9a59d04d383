#include "engine/UI/Graphic.h"

#include "engine/Core/Redraw.h"

namespace Engine {

void Graphic::SetColor(const Color& color)
{
    if (_color == color)
        return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetTint(const Color& tint)
{
    if (_tint == tint)
        return;
    _tint = tint;
    SetVerticesDirty();
}

void Graphic::SetVerticesDirty() { Redraw::Request(); }

} // namespace Engine
