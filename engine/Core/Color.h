#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

struct Color32;

// A colour with float channels from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    constexpr bool operator==(const Color&) const = default;
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }

    static Color Lerp(const Color& from, const Color& to, float t);
    // "#RRGGBB" or "#RRGGBBAA"; an unreadable text gives white and reports false through ok.
    static Color FromHex(std::string_view hex, bool* ok = nullptr);
    static Color FromBytes(int red, int green, int blue, int alpha = 255);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// A colour with 8-bit channels.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color32&) const = default;
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    static Color32 FromColor(const Color& color);
};

} // namespace Engine
