/*
 * Setting a new colour or tint takes a fresh redraw revision, which Revision then reports; setting
 * an equal value returns early and requests no redraw.
 */
#include "engine/UI/Graphic.h"

#include "engine/Core/Redraw.h"
#include "engine/UI/RectTransform.h"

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

Engine::Rect Graphic::DrawnArea() const
{
    const Vector2 size = Rect().Size();
    return {0, 0, size.x, size.y};
}

void Graphic::SetVerticesDirty() { _revision = Redraw::Request(); }

} // namespace Engine
