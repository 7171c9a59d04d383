#pragma once

#include <cmath>
#include <string>

namespace Engine {

// A 2-D vector in canvas units (x to the right, y upwards).
struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    // Component-wise product.
    constexpr Vector2 Scale(Vector2 other) const { return {x * other.x, y * other.y}; }
    Vector2& operator+=(Vector2 other) { x += other.x; y += other.y; return *this; }
    Vector2& operator-=(Vector2 other) { x -= other.x; y -= other.y; return *this; }
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    static Vector2 Lerp(Vector2 from, Vector2 to, float t) { return from + (to - from) * t; }
    // The usual text form: the components in parentheses, "(1.00, 2.00)".
    std::string ToString() const;
};

} // namespace Engine
