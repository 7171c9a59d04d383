/*
 * Holds a rectangle as a corner and a size, and derives its other points from them. Nothing
 * normalises a negative size.
 */
#pragma once

#include "engine/Core/Vector2.h"

namespace Engine {

// An axis-aligned rectangle: x, y is its bottom-left corner (y grows upwards).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float xValue, float yValue, float w, float h) : x(xValue), y(yValue), width(w), height(h) {}

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr bool Contains(Vector2 point) const
    {
        // All four edges count as inside, so two rectangles that touch both contain a point on the
        // shared edge. A negative width or height contains nothing.
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Engine
