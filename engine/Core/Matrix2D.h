/*
 * Composes, applies and inverts affine transforms held as six floats. The default value is the
 * identity. Products act right to left, so the right-hand matrix reaches a point first.
 */
#pragma once

#include <cmath>

#include "engine/Core/Rect.h"
#include "engine/Core/Vector2.h"

namespace Engine {

// A 2-D affine transform: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix2D Translation(Vector2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Matrix2D Scaling(Vector2 factor) { return {factor.x, 0, 0, factor.y, 0, 0}; }
    // Counter-clockwise, in degrees, with y pointing up.
    static Matrix2D Rotation(float degrees)
    {
        const float radians = degrees * 3.14159265358979f / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        // Rotation(90) maps (1, 0) to about (0, 1).
        return {cosine, sine, -sine, cosine, 0, 0};
    }

    bool operator==(const Matrix2D&) const = default;
    Matrix2D operator*(const Matrix2D& o) const
    {
        // Order matters: Translation({10, 0}) * Scaling({2, 2}) maps (1, 1) to (12, 2), while the
        // reverse order gives (22, 2).
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Map(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    bool IsInvertible() const { return std::fabs(Determinant()) > 1e-12f; }
    Matrix2D Inverted() const
    {
        const float det = Determinant();
        // A matrix that flattens the plane has no inverse; the result is then the identity, so
        // callers who must tell the difference check IsInvertible first.
        if (std::fabs(det) <= 1e-12f)
            return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The axis-aligned bounds of a mapped rectangle.
    Rect MapBounds(const Rect& r) const
    {
        // All four corners are needed, since rotation can make any of them an extreme: a unit
        // square turned by 45 degrees gives about {-0.71, 0, 1.41, 1.41}.
        const Vector2 p[4] = {Map({r.x, r.y}), Map({r.x + r.width, r.y}), Map({r.x, r.y + r.height}),
                              Map({r.x + r.width, r.y + r.height})};
        float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
        for (const Vector2& q : p) {
            minX = std::fmin(minX, q.x); maxX = std::fmax(maxX, q.x);
            minY = std::fmin(minY, q.y); maxY = std::fmax(maxY, q.y);
        }
        return {minX, minY, maxX - minX, maxY - minY};
    }
};

} // namespace Engine
