/*
 * Paints the selection band and the caret from a shape and colours handed in by setters. A setter
 * that changes something only marks the graphic dirty; Paint later reads the stored values.
 * DrawnArea must cover just what Paint fills, so a change to the geometry of one has to be made in
 * both.
 */
#include "engine/UI/InputFieldCaret.h"

#include <algorithm>

#include "engine/Render/PainterImpl.h"

namespace Engine {

namespace {
QColor ToQColor(const Color& color, float alpha)
{
    // Clamped because setRgbF expects channels from 0 to 1, while an engine colour may lie outside
    // that range.
    QColor q;
    q.setRgbF(std::clamp(color.r, 0.0f, 1.0f), std::clamp(color.g, 0.0f, 1.0f), std::clamp(color.b, 0.0f, 1.0f),
              std::clamp(color.a * alpha, 0.0f, 1.0f));
    return q;
}
} // namespace

// The primary colour, light enough for the text to stay readable on it.
InputFieldCaret::InputFieldCaret() : _selectionColor(Color::FromHex("#3F7CEB55"))
{
    SetColor(Color::FromHex("#2E3440"));
    SetRaycastTarget(false);
}

void InputFieldCaret::SetShape(const Shape& shape)
{
    if (_shape == shape)
        return;
    _shape = shape;
    SetVerticesDirty();
}

void InputFieldCaret::SetSelectionColor(const Color& color)
{
    if (_selectionColor == color)
        return;
    _selectionColor = color;
    SetVerticesDirty();
}

Engine::Rect InputFieldCaret::DrawnArea() const
{
    // The two ends may come in either order, so they are sorted first; equal ends mean no
    // selection.
    const float from = std::min(_shape.selectionFrom, _shape.selectionTo);
    const float to = std::max(_shape.selectionFrom, _shape.selectionTo);
    float left = to > from ? from : _shape.caretX;
    float right = to > from ? to : _shape.caretX;
    if (_shape.caretVisible) {
        // With a selection from 10 to 50 and a visible caret 4 wide at 50, the area runs from 10
        // to 52.
        left = std::min(left, _shape.caretX - _caretWidth / 2);
        right = std::max(right, _shape.caretX + _caretWidth / 2);
    } else if (to <= from) {
        return {};
    }
    return {left, _shape.top, right - left, _shape.height};
}

void InputFieldCaret::Paint(Painter& painter)
{
    Painter::Impl& p = painter.GetImpl();
    QPainter& q = *p.painter;
    const float from = std::min(_shape.selectionFrom, _shape.selectionTo);
    const float to = std::max(_shape.selectionFrom, _shape.selectionTo);
    if (to > from)
        q.fillRect(QRectF(from, _shape.top, to - from, _shape.height), ToQColor(_selectionColor, p.alpha));
    // Filled after the band, so the caret stays visible on top of it.
    if (_shape.caretVisible) {
        q.fillRect(QRectF(_shape.caretX - _caretWidth / 2, _shape.top, _caretWidth, _shape.height),
                   ToQColor(DisplayColor(), p.alpha));
    }
}

} // namespace Engine
