/*
 * Converts colours between float channels, 8-bit channels and hexadecimal text, and blends them.
 * Floats are clamped to 0..1 on their way to bytes, whereas FromBytes divides by 255 without
 * checking the range.
 */
#include "engine/Core/Color.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
std::uint8_t ToByte(float channel)
{
    // Rounds to the nearest byte: 0.5 becomes 127.5 and then 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}
} // namespace

Color Color::Lerp(const Color& from, const Color& to, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color Color::FromBytes(int red, int green, int blue, int alpha)
{
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

Color Color::FromHex(std::string_view hex, bool* ok)
{
    if (!hex.empty() && hex.front() == '#')
        hex.remove_prefix(1);
    // Alpha stays 255 when only six digits are given.
    int bytes[4] = {255, 255, 255, 255};
    // Both lengths are even, so hex[i + 1] below always exists.
    bool valid = hex.size() == 6 || hex.size() == 8;
    for (std::size_t i = 0; valid && i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        valid = high >= 0 && low >= 0;
        // "80" gives 8 * 16 + 0 = 128. A bad digit leaves a meaningless value here, but the loop
        // then stops and white is returned instead.
        bytes[i / 2] = high * 16 + low;
    }
    if (ok)
        *ok = valid;
    return valid ? FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]) : White();
}

Color32 Color32::FromColor(const Color& color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

} // namespace Engine
