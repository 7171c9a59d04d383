#pragma once

#include "engine/Core/Rect.h"

namespace Engine {

// The device screen in pixels and its safe area: the part not covered by notches, rounded corners
// or system bars. Pixel rectangles have their origin at the bottom-left corner.
class Screen {
public:
    static int Width();
    static int Height();
    // Set by the host whenever the window (or the headless picture) changes size.
    static void SetSize(int width, int height);
    // The whole screen unless the device (or a test) says otherwise.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
    static void ClearSafeArea();
};

} // namespace Engine
