/*
 * Holds the screen size and an optional safe area in one static record, which starts as a 1080 by
 * 1920 portrait screen. While no safe area is set, SafeArea builds one from the current size, so
 * it follows every SetSize.
 */
#include "engine/Platform/Screen.h"

#include <optional>

namespace Engine {

namespace {
struct ScreenState {
    int width = 1080;
    int height = 1920;
    std::optional<Rect> safeArea;
};
ScreenState& Current()
{
    static ScreenState state;
    return state;
}
} // namespace

int Screen::Width() { return Current().width; }
int Screen::Height() { return Current().height; }

void Screen::SetSize(int width, int height)
{
    Current().width = width;
    Current().height = height;
}

Rect Screen::SafeArea()
{
    const ScreenState& state = Current();
    return state.safeArea.value_or(Rect{0, 0, static_cast<float>(state.width), static_cast<float>(state.height)});
}

void Screen::SetSafeArea(const Rect& area) { Current().safeArea = area; }
void Screen::ClearSafeArea() { Current().safeArea.reset(); }

} // namespace Engine
